"""Tables with their captions, legends, notes, rows and forces: parted at a page break, set
side by side with a gap, at the body size, and their column rules clear of their characters.
  - a table parted from what belongs to it (`table_faults`): its legend or note beginning a
    page while the table ends the page before (the legend names first a symbol the table
    holds); its title (a line of its own) left at a page's foot while the table begins the next
    page; a row's further line (text only right of the last column rule) beginning a page; a
    column rule through a word near its edge; two blocks side by side without a gap; a framed
    table set below the body size for an empty rightmost column; a line of the list of
    standards set in another size than the body;
  - the forces of an earth-pressure table ("Horizontaler Anteil der Erddruckkraft E_h = ...")
    beginning a page, parted from the table they follow (`parted_forces`);
  - a legend's symbol on another line than its explanation: a line beginning with an item's colon
    or ending with an item's symbols and colon (`parted_legend_symbols`);
  - a column rule through a character of a number or of a short word of a table
    (`characters_on_column_rules`).
"""
import re

from .helpers import PX, all_bold, is_mono, line_text, page_lines, symbols


def table_at_foot(doc, n, lines):
    """The table that ends page n (of its `lines`, the lowest first): the monospaced lines up from
    the lowest one, each set right under the one above (a line's leading apart), none of them
    wholly bold, with a rule among them or right above them (a table's frame); [] when the
    lowest line is no table's."""
    block = []
    for line in reversed(lines):
        if not is_mono(doc, line) or all_bold(line):
            break
        if block and block[-1]["top"] - line["bottom"] > 0.5 * line["height"]:
            break
        block.append(line)
    if not block:
        return []
    top, bottom = block[-1]["top"] / PX, block[0]["bottom"] / PX
    if not any(top - 1.5 * block[-1]["height"] / PX <= y <= bottom + 1 for (y, _, _) in doc.rules(n)):
        return []
    return list(reversed(block))


def table_words(block):
    return {w for line in block for w in re.split(r"[\s/,]+", line_text(line)) if w}


def framed_start(doc, n, lines):
    """Whether page n begins with a framed table: its first content line is monospaced and a
    rule runs right above it."""
    if not lines or not is_mono(doc, lines[0]):
        return False
    top = lines[0]["top"] / PX
    return any(top - 1.5 * lines[0]["height"] / PX <= y <= top + 1 for (y, _, _) in doc.rules(n))


def parted_legends(doc):
    """Faults: a legend (or a table's note) that begins a page while its table ends the page
    before: the first line of the page, set apart from any rule, names first a symbol that the
    table at the foot of the page before holds ("SFK: Steinfestigkeitsklasse" below the head
    "SFK MG fk ..."; the note "a 0.80 wenn ..." below the cells "a")."""
    out = []
    for n in range(2, doc.pages() + 1):
        before, lines = page_lines(doc, n - 1), page_lines(doc, n)
        table = table_at_foot(doc, n - 1, before)
        if not lines or len(table) < 2 or all_bold(lines[0]) or framed_start(doc, n, lines):
            continue
        first = lines[0]
        if not (is_mono(doc, first) or first["font"] in doc.captions):
            continue
        named = symbols(first)
        if named and named[0] in table_words(table):
            out.append(f'legend "{line_text(first)[:60]}" parted from its table: it begins page {n}, '
                       f'the table ends page {n - 1}')
    return out


def captions_at_foot(doc):
    """Faults: the title of a table (a line of its own, set apart from the text above it) left at
    the foot of a page while its table begins the next page. A line that names first a symbol of
    the table right above it is that table's legend and ends a page rightly."""
    out = []
    for n in range(1, doc.pages()):
        lines, after = page_lines(doc, n), page_lines(doc, n + 1)
        if len(lines) < 2 or not framed_start(doc, n + 1, after):
            continue
        last, above = lines[-1], lines[-2]
        text = line_text(last)
        if all_bold(last) or not re.search(r"[A-Za-z]{3}", text) or len(text) > 90:
            continue
        if not (is_mono(doc, last) or last["font"] in doc.captions):
            continue
        if last["top"] - above["bottom"] <= 4:
            continue  # the last line of a block of text, not a title of its own
        table = table_at_foot(doc, n, lines[:-1])
        named = symbols(last)
        if table and named and named[0] in table_words(table):
            continue  # the legend of the table above
        out.append(f'caption "{text[:60]}" alone at the foot of page {n}, its table begins page {n + 1}')
    return out


def parted_rows(doc):
    """Faults: a table's row parted from its further line at a page break: the first row under
    the head of a table that begins a page holds text only right of the table's last column rule
    (the meaning of an annex value that goes on from the page before)."""
    out = []
    for n in range(2, doc.pages() + 1):
        lines = page_lines(doc, n)
        if not framed_start(doc, n, lines):
            continue
        top = lines[0]["top"] / PX
        rules = sorted(y for (y, _, _) in doc.rules(n) if y >= top - 12)
        if len(rules) < 2:
            continue
        head_rule = rules[1]
        row = next((l for l in lines if l["top"] / PX >= head_rule - 1), None)
        if row is None or row["top"] / PX - head_rule > row["height"] / PX:
            continue
        mid = (row["top"] + row["bottom"]) / 2 / PX
        xs = [x for (x, y0, y1) in doc.columns(n) if y0 <= mid <= y1]
        # (a piece of the monospaced face begins with the row's blanks: its text begins a cell
        # for each of them further right)
        left, right, text = row["pieces"][0][:3]
        start = (left + (len(text) - len(text.lstrip())) * (right - left) / max(1, len(text))) / PX
        if xs and start > max(xs) + 1:
            out.append(f'row "{line_text(row)[:60]}" of a table parted from its first line: it begins page {n}')
    return out


def rules_through_word_ends(doc):
    """Faults: a column rule through a letter near a word's edge (the rule at a word's first or
    last letters; the check of the page's words sees one through its middle): a word of a table
    set one cell too far into the next column ("hochfester" right of the meaning's rule)."""
    out = []
    for n in range(1, doc.pages() + 1):
        for (a, b, c, d, t) in doc.words(n):
            if len(re.findall(r"[A-Za-zÄÖÜäöüß]", t)) < 3:
                continue
            mid = (b + d) / 2
            for (x, y0, y1) in doc.columns(n):
                inside = a + 1.0 < x < c - 1.0
                middle = a + 0.2 * (c - a) < x < c - 0.2 * (c - a)
                if inside and not middle and y0 < mid < y1:
                    out.append(f'"{t}" cut by a column rule near its edge, page {n} at '
                               f'({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                    break
    return out


def blocks_without_gap(doc):
    """Faults: two blocks set side by side with no gap between them: on one line a piece of a
    table (the monospaced face) that ends less than 8 pt (a character and a half) before the next
    begins, or begins as little after the one before, the other in another size of that face or
    in the captions' face (a table of the left column against the table or caption of the right
    one). Indices and exponents (below 0.85 of the line's height), a bold piece beside a regular
    one of the same face and size, and a drawing's labels (neither) are no other block."""
    out = []
    for n in range(1, doc.pages() + 1):
        for line in page_lines(doc, n):
            full = [p for p in line["pieces"] if p[2].strip()]
            for (p, q) in zip(full, full[1:]):
                if min(p[5], q[5]) < 0.85 * line["height"]:
                    continue
                if not (p[3] in doc.mono or q[3] in doc.mono) or not all(x[3] in doc.mono or x[3] in doc.captions for x in (p, q)):
                    continue
                same = (p[3] in doc.mono) == (q[3] in doc.mono) and abs(doc.sizes[p[3]] - doc.sizes[q[3]]) < 0.05 * doc.sizes[p[3]]
                gap = (q[0] - p[1]) / PX
                if not same and -0.5 <= gap < 8.0:
                    out.append(f'"{p[2].strip()[-20:]}" and "{q[2].strip()[:20]}" set against each other without a gap, page {n}')
                    break
    return out


def empty_column_tables(doc):
    """Faults: a framed table set below the body size for columns that hold nothing: its rightmost
    column (from its last column rule to the table's right end) is empty in every row."""
    out = []
    for n in range(1, doc.pages() + 1):
        lines = [l for l in page_lines(doc, n) if is_mono(doc, l) and l["height"] < 0.8 * doc.body]
        blocks = []
        for l in lines:
            if blocks and l["top"] - blocks[-1][-1]["bottom"] <= 2 * doc.body:
                blocks[-1].append(l)
            else:
                blocks.append([l])
        for b in blocks:
            top, bottom = b[0]["top"] / PX, b[-1]["bottom"] / PX
            spans = [(x0, x1) for (y, x0, x1) in doc.rules(n) if top - 1.5 * doc.body / PX <= y <= bottom + 1.5 * doc.body / PX]
            if not spans:
                continue
            right = max(x1 for (_, x1) in spans)
            xs = sorted({round(x, 1) for (x, y0, y1) in doc.columns(n) if y0 <= bottom and y1 >= top})
            if not xs:
                continue
            last = xs[-1]
            rows = [l for l in b if l["top"] / PX > top + 2 * doc.body / PX]  # below the head
            if rows and not any(p[1] / PX > last + 1 for l in rows for p in l["pieces"] if p[2].strip()):
                out.append(f'table set at {b[0]["height"] / doc.body:.0%} of the body size for an empty column right of '
                           f'{last / 72 * 2.54:.1f} cm (to {right / 72 * 2.54:.1f} cm), page {n}')
    return out


def reference_list_sizes(doc):
    """Faults: a line of the list of standards ("Vorschriften", up to the next heading) set in
    another size than the body (pdftohtml at eight times its zoom, as for the check points)."""
    _, _, mono_fine, body_fine = doc.fine_layout()
    out = []
    inside = False
    for n in range(1, doc.pages() + 1):
        for line in page_lines(doc, n, fine=True):
            text = line_text(line)
            if line["font"] not in mono_fine:
                if all_bold(line) and re.search(r"[A-Za-z]", text):
                    inside = text.strip() == "Vorschriften"
                continue
            if inside and re.search(r"[A-Za-z]", text) and line["height"] != body_fine:
                out.append(f'line of the list of standards set at {line["height"] / body_fine:.0%} of the body size '
                           f'("{text[:60]}"), page {n}')
    return out


def table_faults(doc):
    """Faults of tables with their captions, legends and rows, side by side, and at the body
    size (the functions above)."""
    return (parted_legends(doc) + captions_at_foot(doc) + parted_rows(doc) + rules_through_word_ends(doc) +
            blocks_without_gap(doc) + empty_column_tables(doc) + reference_list_sizes(doc))


FORCE_BLOCKS = ("Horizontaler Anteil der Erddruckkraft", "Horizontale Erddruckkraft", "Horizontale Wasserdruckkraft")


def parted_forces(doc):
    """Faults: the forces below an earth-pressure or water-pressure table (E_h, E_v, E, z_E) that
    begin a page: they follow their table (and its legend) directly, so a page they begin has
    parted them from it."""
    out = []
    for n in range(2, doc.pages() + 1):
        lines = page_lines(doc, n)
        if lines and line_text(lines[0]).startswith(FORCE_BLOCKS):
            out.append(f'forces "{line_text(lines[0])[:60]}" parted from their table: they begin page {n}, '
                       f'the table ends page {n - 1}')
    return out


def parted_legend_symbols(doc):
    """Faults: a legend's symbol set on another line than its explanation: a line that begins
    with the colon of an item (": Mindestbewehrung aus Zwang") or ends with an item's symbols and
    colon after the items before it ("..., dsi,dsa:" above "zulässiger Grenzdurchmesser")."""
    out = []
    for n in range(1, doc.pages() + 1):
        for line in page_lines(doc, n):
            text = line_text(line)
            items = re.split(r",\s+", text)
            last = re.fullmatch(r"(min )?[^\s:()]+(,[^\s:()]+)*:", items[-1])
            if re.match(r":\s", text) or (len(items) > 1 and last):
                out.append(f'legend symbol parted from its explanation: "{text[-60:]}", page {n}')
    return out


def characters_on_column_rules(doc):
    """Faults: a column rule through a character of a number (a minus, a digit, a point) or of a
    short word of a table: anywhere inside its box, not within 0.5 pt of its edges (the check of
    the page's words sees a rule through a word's middle three fifths, the one of word ends one
    near the edge of a word of three letters and more)."""
    out = []
    for n in range(1, doc.pages() + 1):
        for (a, b, c, d, t) in doc.words(n):
            if not re.search(r"[0-9\-−]", t):
                continue
            mid = (b + d) / 2
            for (x, y0, y1) in doc.columns(n):
                if a + 0.5 < x < c - 0.5 and y0 < mid < y1:
                    out.append(f'"{t}" struck by a column rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                    break
    return out
