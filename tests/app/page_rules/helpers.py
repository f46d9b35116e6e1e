"""What the page rules share: the page's geometry and units, thin lines in a page's pixels,
pdftohtml's lines of text, the rows of a table's figures and the labels of a diagram's figures."""
import functools
import html
import re
import types

DPI = 100  # the pages' pixels the rules read at first
PT = 72.0 / DPI  # points per pixel
FINE_DPI = 200  # the pixels a drawing's marks and leaders are read from
CM = 72 / 2.54  # points per cm
DARK = bytes(1 if v < 110 else 0 for v in range(256))  # a grey pixel read as dark (1) or light (0)
INKED = bytes(1 if v < 200 else 0 for v in range(256))  # a pixel dark or in a figure's colour (1), else 0
RUNS = re.compile(rb"\x01+")  # the runs of dark pixels in a row translated by DARK
NUMBER = re.compile(r"^-?\d+\.\d+$")
TEXT = r'<text top="(\d+)" left="(\d+)" width="(\d+)" height="(\d+)" font="(\d+)">(.*?)</text>'
PX = 1.5  # pdftohtml's pixels are 1.5 points
HEAD_PX = 70  # the page head above the text area (pdftohtml's pixels from the top)


def page_rule(check):
    """A rule read page by page: check(doc, n) gives page n's faults as [(key, fault)], the keys
    tuples that order the faults of several such rules on one page (the registry runs the page
    rules listed one after the other page by page, each page's faults ordered by key, faults of
    equal keys in the order of the rules); the rule itself, rule(doc), gives the faults of all
    pages."""
    def rule(doc):
        return [fault for n in range(1, doc.pages() + 1) for (_, fault) in sorted(check(doc, n), key=lambda f: f[0])]
    rule.page = check
    rule.__name__, rule.__qualname__, rule.__doc__ = check.__name__, check.__qualname__, check.__doc__
    return rule


def plain(t):
    return html.unescape(re.sub("<[^>]+>", "", t))


def letters(t):
    """The letters of a text: the body is the face's running text, not the figures of a long
    table set smaller to fit (a tall wall's tables by depth)."""
    return len(re.findall(r"[A-Za-zÄÖÜäöüß]", t))


def thin_runs(lines, length, min_cm, marks):
    """Thin dark lines: runs along each of `lines` (j from 0 to `length`) of dark pixels, at least
    min_cm long, light two pixels to either side along most of the run: (i, j0, j1). marks: the
    lines one after the other in one bytes object (a page's rows, or its columns joined), 1 where
    a pixel is dark and 0 elsewhere, read at the speed of bytes: the runs found across all lines
    at once (each the first place min_run dark pixels follow each other from where the last one
    ended, to the next light pixel), each cut where its line ends."""
    out = []
    min_run = int(min_cm / 2.54 * DPI)
    light = bytes(length)
    need = b"\x01" * max(1, min_run)
    s = marks.find(need)
    while s >= 0:
        e = marks.find(b"\x00", s)
        if e < 0:
            e = len(marks)
        end = e
        while s < e:
            i, j0 = divmod(s, length)
            j = min(length, j0 + e - s)
            s += j - j0
            if j - j0 < min_run:
                continue
            a = i * length
            above = marks[a - 2 * length + j0:a - 2 * length + j] if i >= 2 else light[j0:j]
            below = marks[a + 2 * length + j0:a + 2 * length + j] if i + 2 < lines else light[j0:j]
            either = int.from_bytes(above, "little") | int.from_bytes(below, "little")
            if either.to_bytes(j - j0, "little").count(0) >= 0.8 * (j - j0):
                out.append((i, j0, j))
        s = marks.find(need, end)
    return out


def y_of_depth(frame, depth_of):
    """The inverse of a diagram's depth scale (depth_of: the depth at y, points, linear, see
    marks.level_marks): the y on the page of a depth z, as a function."""
    top = depth_of(frame[1])
    per_cm = depth_of(frame[1] + CM) - top
    return lambda z: frame[1] + (z - top) / per_cm * CM


def page_lines(doc, n, fine=False):
    """The content lines of page n (below the page head) as pdftohtml sets them, top to bottom:
    read-only mappings with top, bottom (pixels), height (of the tallest piece), font (its font
    id), pieces ((left, right, text, font, bold, height), ...) left to right. Pieces whose heights
    overlap by more than half the smaller one form a line (indices and exponents stand beside
    their base). `fine`: read from pdftohtml's output at eight times the usual zoom (its pixels
    the zoom's). Found once for each page."""
    def find():
        scale = doc.fine_layout()[0] / PX if fine else 1.0
        lines, spans = [], []  # (spans: each line's top and bottom)
        for m in sorted(re.finditer(TEXT, doc.xml_page(n, fine)), key=lambda m: -int(m.group(4))):
            text = plain(m.group(6))
            top, hgt, left = int(m.group(1)), int(m.group(4)), int(m.group(2))
            if not text.strip() or top < HEAD_PX * scale:
                continue
            piece = (left, left + int(m.group(3)), text, m.group(5), "<b>" in m.group(6), hgt)
            bottom = top + hgt
            for k, (a, b) in enumerate(spans):
                if (b if b < bottom else bottom) - (a if a > top else top) > 0.5 * (hgt if hgt < b - a else b - a):
                    lines[k]["pieces"].append(piece)
                    break
            else:
                lines.append({"top": top, "bottom": bottom, "height": hgt, "font": m.group(5), "pieces": [piece]})
                spans.append((top, bottom))
        for line in lines:
            line["pieces"] = tuple(sorted(line["pieces"]))
        return tuple(types.MappingProxyType(line) for line in sorted(lines, key=lambda l: l["top"]))
    return doc.memo(("page_lines", n, fine), find)


def line_text(line):
    """The text of a line, a blank between pieces apart by more than two pixels (an index or
    exponent joins its base: "e" "ah" is "eah")."""
    out, end = "", None
    for (left, right, text, _, _, _) in line["pieces"]:
        if end is not None and left - end > 2 and not out.endswith(" ") and not text.startswith(" "):
            out += " "
        out += text
        end = right
    return out.strip()


def is_mono(doc, line):
    return line["font"] in doc.mono


def all_bold(line):
    """A line whose pieces with letters are all bold (a heading; a line of figures is none)."""
    worded = [p for p in line["pieces"] if re.search(r"[A-Za-z]", p[2])]
    return bool(worded) and all(p[4] for p in worded)


def symbols(line):
    """The symbols a legend line names first: its first word before a colon or an equals sign,
    split at "/" and ",": "eah/eav ..." gives eah and eav, "U = NEd / NRd: ..." gives U."""
    words = line_text(line).split()
    if not words:
        return []
    # (a word of the text, a capitalised noun such as "Nachweis" that opens a check's heading, is
    # no symbol)
    return [w for w in re.split(r"[/,]", words[0].rstrip(":")) if w and not re.fullmatch(r"[A-ZÄÖÜ][a-zäöüß]{4,}", w)]


@functools.lru_cache(maxsize=65536)
def value_texts(value, decimals):
    """The texts a diagram may write for a table's value (printed to two decimals, so rounded
    either way at a half): a frozenset, found once for each value (the rules ask for a table's
    values again and again)."""
    out = set()
    for v in (value - 0.005, value, value + 0.005):
        t = f"{v:.{decimals}f}"
        out.add("0." + "0" * decimals if _NEGATIVE_ZERO.fullmatch(t) else t)
    return frozenset(out)


_NEGATIVE_ZERO = re.compile(r"-0\.0*")


class Block(list):
    """A table's rows of figures [(depth, [value or None])], with where its first row stands
    (`start`: page, points) and the symbol its head writes over each value column (`heads`, by
    the column's index; "" where it writes none)."""
    start, heads = (0, 0.0), ()


def heading_runs(ws):
    """The words of one line (sorted by x) joined into the headings they write: a symbol and
    its subscript touch, the words of one heading ("min A" and "si") stand a space apart, less
    than half their height; the headings of two figures further: [(x0, x1, text without the
    spaces)]."""
    out = []
    for w in sorted(ws):
        if out and w[0] - out[-1][1] < max(1.0, 0.5 * out[-1][3]):
            out[-1] = (out[-1][0], w[2], out[-1][2] + w[4], max(out[-1][3], w[3] - w[1]))
        else:
            out.append((w[0], w[2], w[4], w[3] - w[1]))
    return [(a, b, t) for (a, b, t, _) in out]


def head_symbols(head, rows):
    """The symbols a table's head line (its words: "z" first, subscripts beside their letters)
    writes over the value columns of its rows (each row's words: depth first): each head word
    belongs to the column whose figures stand nearest under its middle."""
    spans = {}
    for ws in rows:
        for j, w in enumerate(ws[1:]):
            a, b = spans.get(j, (w[0], w[2]))
            spans[j] = (min(a, w[0]), max(b, w[2]))
    heads = {j: [] for j in spans}
    for w in sorted(head)[1:]:
        m = (w[0] + w[2]) / 2
        j = min(spans, key=lambda j: max(spans[j][0] - m, m - spans[j][1], 0.0), default=None)
        if j is not None:
            heads[j].append(w[4])
    return tuple("".join(heads[j]) for j in range(len(spans)))


def table_blocks(doc, page, below, until, remarks=False):
    """The rows of figures of page `page` below `below` (points) and of the pages after it (up to
    eight), before `until` (page, points): blocks of rows that begin with a depth, then numbers ("---" for none):
    [Block]. A table that goes on at the top of the next page (its head
    repeated) is one block. With `remarks`, a row that ends in a remark (words after its numbers,
    such as "nicht geführt !") is read as its numbers. A block's head is the last line above it
    on its page that begins with the depth column's "z" (with the subscripts set lower beside
    its symbols)."""
    blocks, last = [], None
    for n, top in [(page, below)] + [(page + k, 0.0) for k in range(1, 9)]:
        if n > doc.pages():
            continue
        rows = {}
        page_words = doc.words(n)
        # (the words before `until`: on the pages before its page, and above it on its page)
        end = float("inf") if n < until[0] else until[1] if n == until[0] else float("-inf")
        for w in page_words:
            if top < w[1] < end:
                rows.setdefault(round(w[1]), []).append(w)
        # (a subscript set lower, the "k" of a remark "ek > d/3", belongs to the line of its
        # letter: its middle lies in that line's height)
        # (the line before a line: the nearest above it not joined to another)
        before = None
        for key in sorted(rows):
            if before is not None:
                lo, hi = min(u[1] for u in rows[before]), max(u[3] for u in rows[before])
                if all(lo <= (w[1] + w[3]) / 2 <= hi for w in rows[key]):
                    rows[before] += rows.pop(key)
                    continue
            before = key
        found = []
        block, width, row_words, head = [], None, [], []

        def close():
            if len(block) >= 2:
                b = Block(block)
                b.start = (n, row_words[0][0][1])
                b.heads = head_symbols(head, row_words) if head else ()
                found.append(b)
        for key in sorted(rows):
            ws = sorted(rows[key])
            fields = [w[4] for w in ws]
            if fields[0] == "z" and len(fields) >= 2:
                z = ws[0]
                head = [w for w in page_words if z[1] - 1 <= (w[1] + w[3]) / 2 <= z[3] + 1]
            if remarks:
                # (a ratio beyond the table's range, "> 10", is no value there, as "--" is)
                for i in range(len(fields) - 2, 0, -1):
                    if fields[i] in (">", "&gt;") and re.fullmatch(r"\d+", fields[i + 1]):
                        fields[i:i + 2], ws[i:i + 2] = ["--"], [ws[i][:4] + ("--",)]
                numeric = [bool(NUMBER.match(f) or re.fullmatch(r"-+", f)) for f in fields]
                first = numeric.index(False) if False in numeric else len(fields)
                if first >= 2 and re.search(r"[^\W\d_]", " ".join(fields[first:])):
                    fields, ws = fields[:first], ws[:first]
            ok = len(fields) >= 2 and NUMBER.match(fields[0]) and all(NUMBER.match(f) or re.fullmatch(r"-+", f) for f in fields)
            row = (float(fields[0]), [float(f) if NUMBER.match(f) else None for f in fields[1:]]) if ok else None
            if ok and (width is None or len(fields) == width):
                block.append(row)
                row_words.append(ws)
                width = len(fields)
                continue
            close()
            block, width, row_words = ([row], len(fields), [ws]) if ok else ([], None, [])
        close()
        merged = bool(found and last is not None and len(found[0][0][1]) == len(last[1]) and found[0][0][0] >= last[0])
        if merged:
            blocks[-1] += found.pop(0)
        blocks += found
        last = blocks[-1][-1] if found or merged else None
    return blocks


def figure_labels(doc, page, frame, level_texts):
    """The value labels of a diagram's figures: numbers in its frame, apart from the level marks'
    depths, grouped by the edge they are set to (an active figure's right-aligned labels end at
    one x, a passive figure's begin at one x): [[word]] with two labels or more."""
    x0, y0, x1, y1 = frame
    ws = [w for w in doc.words(page) if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1
          and NUMBER.match(w[4]) and w not in level_texts]
    groups, left = [], list(ws)

    def aligned(edge):
        by = {}
        for w in left:
            by.setdefault(round(w[edge]), []).append(w)
        return [(len(near), edge == 2, -key, near) for key in sorted(by)
                for near in [[w for k in (key - 1, key, key + 1) for w in by.get(k, [])]] if len(near) >= 2]

    # The largest group first (a passive figure's labels of one width, "1.1" at its head and
    # foot, also end at one x: its labels are those that begin at one x, the wider extreme too);
    # of equal ones, the right-aligned one.
    while True:
        found = aligned(2) + aligned(0)
        if not found:
            break
        _, right, _, near = max(found, key=lambda g: g[:3])
        groups.append((right, near))
        left = [w for w in left if w not in near]
    # (a figure that writes one label in its column: the label alone under a symbol set to its
    # edge; it may have texts in the column beside it too)
    for w in left:
        side = next((right for (right, edge) in ((True, w[2]), (False, w[0]))
                     if figure_symbol(doc, page, frame, [w], right, edge)), None)
        groups.append((side, [w]))
    figures = beside_columns(groups)
    for labels in figures:
        labels.symbol = figure_symbol(doc, page, frame, labels, labels.right, labels.edge)
        if not labels.symbol:
            # (a figure with more values beside its label column than in it: the texts beside,
            # set to one x, read as its label column and the column's as theirs; the symbol over
            # the label column tells them apart)
            labels.right, labels.edge, labels.symbol = _column_under_symbol(doc, page, frame, labels)
        if not labels.symbol:
            # (a figure whose values all stand in the column beside its label column: they begin
            # (an active figure's) or end 0.2 to 0.3 cm beyond the edge its symbol is set to)
            labels.right, labels.edge, labels.symbol = _beside_alone(doc, page, frame, labels)
    return figures


def _column_under_symbol(doc, page, frame, labels):
    """A figure's labels read with the texts of its column beside as its label column (see
    beside_columns): where the labels not set to its edge are set to one edge of their own
    (within 1.5 pt; right-aligned where the figure's are left-aligned, and the other way round)
    and a symbol over them is set to it, (right, edge, symbol) of that reading; else the labels as
    they are."""
    if labels.right:
        others = [w for w in labels if abs(w[2] - labels.edge) > 1.5]
        edge = min((w[0] for w in others), default=None)
        aligned = others and all(abs(w[0] - edge) <= 1.5 for w in others)
    else:
        others = [w for w in labels if abs(w[0] - labels.edge) > 1.5]
        edge = max((w[2] for w in others), default=None)
        aligned = others and all(abs(w[2] - edge) <= 1.5 for w in others)
    if aligned:
        symbol = figure_symbol(doc, page, frame, labels, not labels.right, edge)
        if symbol:
            return not labels.right, edge, symbol
    return labels.right, labels.edge, labels.symbol


def _beside_alone(doc, page, frame, labels):
    """A figure's labels that stand all in the column beside its label column, read by the symbol
    over them: (right, edge, symbol), the symbol set to the label column's edge, its texts
    beginning (right) or ending BESIDE beyond it; else the labels as they are."""
    left, right = min(w[0] for w in labels), max(w[2] for w in labels)
    x0, y0, x1, y1 = frame
    above = min(w[1] for w in labels)
    # (the symbol begins above the highest of them: beside the label column they stand from the
    # head's line, which the symbol's index reaches under)
    ws = [w for w in doc.words(page) if x0 - 1 <= w[0] and w[2] <= x1 + 1 and y0 - 1 <= w[1] and
          w[1] < above and w[3] <= y0 + 1.5 * CM and not NUMBER.match(w[4])]
    for key in sorted({round(w[1]) for w in ws}):
        base = [w for w in ws if round(w[1]) == key][0]
        line = [w for w in ws if base[1] - 1 <= (w[1] + w[3]) / 2 <= base[3] + 1]
        for (a, b, text) in heading_runs(line):
            if text == "m":
                continue  # (a level mark's unit)
            if BESIDE[0] * CM <= left - b <= BESIDE[1] * CM:
                return True, b, text
            if BESIDE[0] * CM <= a - right <= BESIDE[1] * CM:
                return False, a, text
    return labels.right, labels.edge, labels.symbol


def figure_symbol(doc, page, frame, labels, right, edge):
    """The symbol over a figure's labels ("U" and its subscript "d" read "Ud", "min A" and "sa"
    read "minAsa"): a heading (see heading_runs) above its highest label, in the frame's first
    1.5 cm, that ends at the label column's edge (a right-aligned column's) or begins there; ""
    where none stands so."""
    x0, y0, x1, y1 = frame
    above = min(w[1] for w in labels)
    ws = [w for w in doc.words(page) if x0 - 1 <= w[0] and w[2] <= x1 + 1 and y0 - 1 <= w[1] and
          w[3] <= min(above + 1, y0 + 1.5 * CM) and not NUMBER.match(w[4])]
    lines = {}
    for w in ws:
        lines.setdefault(round(w[1]), []).append(w)
    found = []
    for key in sorted(lines):
        # (a subscript sits lower than its letter: the words whose middles lie in the letter's height)
        base = lines[key][0]
        line = [w for w in ws if base[1] - 1 <= (w[1] + w[3]) / 2 <= base[3] + 1]
        for (a, b, text) in heading_runs(line):
            if abs((b if right else a) - edge) <= 1.5:
                found.append((key, text))
    return max(found)[1] if found else ""


BESIDE = (0.2, 0.3)  # cm from a label column's edge to the near edge of a text beside it


class Labels(list):
    """A figure's labels (words), with the edge of its label column: `right` (its texts set to
    end there, an active figure's) and `edge` (x in points), and the symbol over them
    (`symbol`, see figure_symbol)."""
    right, edge, symbol = True, 0.0, ""


def beside_columns(groups):
    """The figures' label columns with the texts of the column beside each (set away from the
    figure, 0.2 to 0.3 cm beyond the label column's edge: a right-aligned column's texts begin
    there, a left-aligned one's end there) joined to them; a group that is such a column of
    another one is no figure of its own, nor a text alone."""
    out, used = [], set()
    for i, (right, g) in enumerate(groups):
        # (a group taken as the column beside an earlier one takes none itself: a figure's label
        # column and its column beside, each set 0.2 to 0.3 cm from the other's edge, read as one
        # figure, whose symbol then tells which is which, see figure_labels)
        if right is None or i in used:
            continue
        x = max(w[2] for w in g) if right else min(w[0] for w in g)
        extra = []
        for j, (_, h) in enumerate(groups):
            if j == i:
                continue
            far = [w for w in h if (BESIDE[0] * CM <= w[0] - x <= BESIDE[1] * CM if right
                                   else BESIDE[0] * CM <= x - w[2] <= BESIDE[1] * CM)]
            if len(far) == len(h):
                extra += far
                used.add(j)
        labels = Labels(g + extra)
        labels.right, labels.edge = right, x
        out.append((i, labels))
    return [g for (i, g) in out if i not in used]
