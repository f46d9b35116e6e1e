"""The page-wide rules of lines and words: a rule or a line through a word, a column rule
through a word or between the pieces of a formula, blocks and check points set below the body
size, a check point's heading set on the line under the text before it, and the drawings against
the page: out of their frame, over the page head, over the page's text, a drawing's own label
struck by a vertical line, a value written twice.

  - a horizontal rule (a thin dark line at least 0.8 cm long on the page rendered by pdftoppm)
    that runs through the middle of a word (pdftotext -bbox): a heading or label struck through;
    or any dark pixel row across the ink of a word that runs on beyond the word's box (a
    diagram's value or level line through a label, thin or not where it runs on)
    (`words_struck_through`);
  - a vertical rule (a thin dark line at least 0.4 cm long) through a word away from its edges
    (its middle three fifths): a table's head cut by its column rule (`column_rule_through_word`);
    or between the middles of two pieces of one formula (an exponent's characters set apart by
    less than 2 pt) (`column_rule_in_formula`);
  - a line of a check point or of the framed closing summary set in another size than the body
    (pdftohtml at eight times its zoom, so that a block set a few per cent smaller to fit a long
    line shows): every block of a check point, and the closing, is set at the body size
    (`check_point_sizes`);
  - a block of running text set below the body size: lines of the monospaced text face that
    hold letters and whose tallest piece (pdftohtml -xml) is less than 0.8 of the body's height
    (the height most of that face's letters have). Indices and exponents are smaller, but
    they stand in a line with their base; text set smaller as a whole is a block shrunk to fit
    a long line. A framed table (a rule above its first line and one below its last) wider than
    the text area is set smaller on purpose, so that its columns stay in line (`small_blocks`).
  - a drawing out of its room: the renderer's log of the drawings (ZEV_DRAWING_LOG: per drawing
    its page, its frame and its ink) shows ink beyond the drawing's frame (a slope or a load
    drawn across the text beside it, off the page), ink or frame above the text area (over the
    page head) or beyond its sides, or a word of the page that lies partly in a drawing's frame
    (text crossed by a drawing; the drawing's own labels lie wholly inside it) (`drawing_faults`).
  - a check point's heading ("Nachweise am Wand...", "Nachweise bei z = ...") set on the line
    right under the text before it: a heading stands apart from what it follows by more than a
    line's leading (4 points at least between the line above and the heading) (`heading_gaps`).
  - a drawing's label or sign that a line strikes: a word inside a drawing's frame (ZEV_DRAWING_LOG)
    through whose whole height, and beyond it above and below, a vertical line runs between its
    edges (a value label begun on a diagram's axis, its minus sign under the axis line; the page
    rendered at 200 dpi); a sign circle ("+" or "-" alone in a drawing, the circle about its
    sign as high as the sign's capitals) through which a vertical line runs from above the circle
    to below it (the axis through a circle set on it) (`struck_drawing_words`);
  - a value printed twice: two words of a drawing that read the same number, one right under the
    other (less than a quarter of a line apart, on the same edge), as a diagram writes the two
    values of a jump; where the diagram does not jump, the value is written once (`values_twice`).
"""
import bisect
import re

from .helpers import FINE_DPI, PT, TEXT, page_rule, plain


@page_rule
def small_blocks(doc, n):
    """Faults of page n: blocks of running text set below the body size."""
    rules = doc.rules(n)
    # Lines of the text face: pieces whose heights overlap by more than half the smaller one.
    lines = []
    for m in sorted(re.finditer(TEXT, doc.xml_page(n)), key=lambda m: int(m.group(1))):
        if m.group(5) not in doc.mono or not plain(m.group(6)).strip():
            continue
        top, hgt = int(m.group(1)), int(m.group(4))
        for line in lines:
            if min(line[1], top + hgt) - max(line[0], top) > 0.5 * min(hgt, line[1] - line[0]):
                line[0], line[1] = min(line[0], top), max(line[1], top + hgt)
                line[2] = max(line[2], hgt)
                line[3].append((int(m.group(2)), plain(m.group(6))))
                break
        else:
            lines.append([top, top + hgt, hgt, [(int(m.group(2)), plain(m.group(6)))]])
    small = [l for l in lines if l[2] < 0.8 * doc.body]
    # Blocks: small lines that follow each other closely.
    blocks = []
    for l in small:
        if blocks and l[0] - blocks[-1][-1][1] <= 2 * doc.body:
            blocks[-1].append(l)
        else:
            blocks.append([l])
    out = []
    for b in blocks:
        # (pdftohtml's pixels are 1.5 points.) A table of figures is framed: a rule above its
        # first line and one below its last.
        top, bottom = b[0][0] / 1.5, b[-1][1] / 1.5
        above = any(top - 1.5 * doc.body / 1.5 <= y <= top + 1 for (y, _, _) in rules)
        below = any(bottom - 1 <= y <= bottom + 1.5 * doc.body / 1.5 for (y, _, _) in rules)
        if above and below or not any(re.search(r"[A-Za-z]", t) for l in b for (_, t) in l[3]):
            continue
        text = " ".join(t.strip() for (_, t) in sorted(b[0][3]))
        out.append(((0,), f'block set below the body size ({b[0][2]} instead of {doc.body} px high) from "{text[:70]}", page {n}'))
    return out


@page_rule
def column_rule_in_formula(doc, n):
    """Faults of page n: a column rule between two pieces of one formula: the characters of an
    index or exponent, set as words of their own, follow each other closer than 2 pt (words apart
    by a blank stand a character's width apart); a rule between their middles cuts the formula."""
    words, columns = doc.words(n), doc.columns(n)
    out = []
    # (the words that begin within 2 pt after a word's end, by their left edges)
    by_left = sorted(range(len(words)), key=lambda k: words[k][0])
    lefts = [words[k][0] for k in by_left]
    for (a, b, c, d, t) in words:
        near = sorted(by_left[bisect.bisect_left(lefts, c - 0.01):bisect.bisect_right(lefts, c + 2.01)])
        for (a2, b2, c2, d2, t2) in (words[k] for k in near):
            if not 0 <= a2 - c < 2.0 or min(d, d2) - max(b, b2) <= 0:
                continue
            mid = (max(b, b2) + min(d, d2)) / 2
            if any((a + c) / 2 < x < (a2 + c2) / 2 and y0 < mid < y1 for (x, y0, y1) in columns):
                out.append(((1,), f'"{t}{t2}" cut by a column rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm'))
    return out


@page_rule
def words_struck_through(doc, n):
    """Faults of page n: a word struck through by a rule of the page, or by a line drawn across
    it (see crossed_row)."""
    rules, grey = doc.rules(n), doc.pixels(n)
    out = []
    for k, (a, b, c, d, t) in enumerate(doc.words(n)):
        hgt = d - b
        for (y, x0, x1) in rules:
            overlap = min(c, x1) - max(a, x0)
            if overlap > 0.5 * (c - a) and b + 0.3 * hgt < y < d - 0.25 * hgt:
                out.append(((2, k, 0), f'"{t}" struck through by a rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm'))
                break
        else:
            if crossed_row(grey, a, b, c, d) is not None:
                out.append(((2, k, 0), f'"{t}" struck through by a line, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm'))
    return out


@page_rule
def column_rule_through_word(doc, n):
    """Faults of page n: a column rule through a letter of a table's head (a head wider than its
    column): through the word's middle three fifths."""
    columns = doc.columns(n)
    out = []
    for k, (a, b, c, d, t) in enumerate(doc.words(n)):
        hgt = d - b
        for (x, y0, y1) in columns:
            if a + 0.2 * (c - a) < x < c - 0.2 * (c - a) and y0 < b + 0.5 * hgt < y1:
                out.append(((2, k, 1), f'"{t}" cut by a column rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm'))
                break
    return out



def check_point_sizes(doc):
    """Faults: a line of a check point (from a heading "Nachweise am Wand..." or "Nachweise bei
    z = ..." to the next one, the last one up to a rule or the closing's first line) set
    in another size than the body: every block of a check point is set at body size, none shrunk
    a little to fit a long line."""
    zoom, fine, mono_fine, body_fine = doc.fine_layout()
    out = []
    inside = False
    for n in range(1, doc.pages() + 1):
        # Lines of the text face: pieces whose heights overlap by more than half the smaller one.
        lines = []
        for m in sorted(re.finditer(TEXT, doc.xml_page(n, fine=True)), key=lambda m: -int(m.group(4))):
            if m.group(5) not in mono_fine or not plain(m.group(6)).strip():
                continue
            top, hgt = int(m.group(1)), int(m.group(4))
            for line in lines:
                if min(line[1], top + hgt) - max(line[0], top) > 0.5 * min(hgt, line[1] - line[0]):
                    line[2].append((int(m.group(2)), hgt, plain(m.group(6))))
                    break
            else:
                lines.append([top, top + hgt, [(int(m.group(2)), hgt, plain(m.group(6)))]])
        previous = 0.0
        for line in sorted(lines):
            pieces = sorted(line[2])
            text = " ".join(t.strip() for (_, _, t) in pieces)
            if any(previous < y < line[0] / zoom for (y, _, _) in doc.rules(n)) or re.match(r"\[1\] ", text):
                inside = False
            previous = line[1] / zoom
            # The check points, and the closing summary in its frame (from its first line up to
            # the frame's foot).
            if re.match(r"(Nachweise (am Wand|bei z = )|maximale Bewehrung|Tragfähigkeit|schlankes Bauteil:)", text):
                inside = True
            if not inside or not re.search(r"[A-Za-z]", text):
                continue
            tallest = max(h for (_, h, _) in pieces)
            # Indices and exponents are smaller, their base stands beside them.
            if tallest != body_fine:
                out.append(f'check point or closing line set at {tallest / body_fine:.0%} of the body size ("{text[:60]}"), page {n}')
    return out


def crossed_row(grey, a, b, c, d):
    """A pixel row through the ink of the word in the box (a, b, c, d) (points) that is dark
    across the whole word and beyond its box on one side: a line drawn through the word. A rule
    found by Document.rules must be thin over most of its length; a line that runs on into a
    hatched figure is not, yet strikes a label all the same. Glyphs leave light pixels between
    them, a word of dashes ends with its box."""
    w, h, px = grey
    dark = lambda x, y: 0 <= y < h and 0 <= x < w and px[y * w + x] < 110
    x0, x1 = int(a / PT) + 1, int(c / PT) - 1
    hgt = d - b
    # Capitals and figures from about a fifth of the box's height down to the baseline.
    for y in range(int((b + 0.2 * hgt) / PT) + 1, int((d - 0.25 * hgt) / PT)):
        # Beside the word the line is thin: light two pixels above and below (text on a dark
        # fill, a layer's name in the sketch, is no line).
        line = lambda xs: all(dark(x, y) and not dark(x, y - 2) and not dark(x, y + 2) for x in xs)
        if x1 > x0 and 0 <= y < h and 0 <= x0 and x1 < w and max(px[y * w + x0:y * w + x1 + 1]) < 110 and (
                line(range(x0 - 6, x0)) or line(range(x1 + 1, x1 + 7))):
            return y * PT
    return None


def drawing_faults(doc):
    """Faults of the drawings named in the renderer's log (see the head of this module)."""
    if not doc.drawing_log:
        return []
    cm = 72 / 2.54
    width, height = 21.0 * cm, 29.7 * cm
    area = (2.0 * cm, 2.2 * cm, width - 1.5 * cm, height - 1.5 * cm)  # below the page head
    tol = 1.0  # points
    # The ink is measured in whole points, and a line along the frame's edge inks half its
    # width beyond it: ink may pass the frame by 2.5 points.
    ink_tol = 2.5
    out = []
    words = {}
    for line in doc.log_lines():
        f = line.split()
        if not f or f[0] != "drawing":
            continue
        page = int(f[1])
        frame = [float(v) for v in f[2:6]]
        ink = [float(v) for v in f[6:10]]
        at = f"page {page} at ({frame[0] / cm:.1f}, {frame[1] / cm:.1f}) cm"
        beyond = max(frame[0] - ink[0], frame[1] - ink[1], ink[2] - frame[2], ink[3] - frame[3])
        if ink[2] > ink[0] and beyond > ink_tol:
            out.append(f"drawing on {at} inks {beyond / cm:.1f} cm beyond its frame "
                       f"(ink ({ink[0] / cm:.1f}, {ink[1] / cm:.1f}) to ({ink[2] / cm:.1f}, {ink[3] / cm:.1f}) cm)")
        for name, box in (("frame", frame), ("ink", ink)):
            if box[2] <= box[0]:
                continue
            slack = ink_tol if name == "ink" else tol
            if box[1] < area[1] - slack:
                out.append(f"drawing on {at}: its {name} reaches over the page head "
                           f"(up to {box[1] / cm:.1f} cm from the top, the text area begins at {area[1] / cm:.1f} cm)")
            elif box[0] < area[0] - slack or box[2] > area[2] + slack or box[3] > area[3] + slack:
                out.append(f"drawing on {at}: its {name} leaves the text area")
        if page not in words:
            words[page] = doc.words(page)
        for (a, b, c, d, t) in words[page]:
            across = min(c, frame[2]) - max(a, frame[0])
            down = min(d, frame[3]) - max(b, frame[1])
            if across <= tol or down <= tol:
                continue  # apart from the frame
            if a >= frame[0] - tol and c <= frame[2] + tol and b >= frame[1] - tol and d <= frame[3] + tol:
                continue  # the drawing's own label
            out.append(f'"{t}" crossed by the drawing on {at}')
    return out


def heading_gaps(doc):
    """Faults: a check point's heading closer than 4 points under the line above it."""
    out = []
    for n in range(1, doc.pages() + 1):
        rows = {}
        for (a, b, c, d, t) in doc.words(n):
            if b < 2.2 * 72 / 2.54:
                continue  # the page head
            key = round(b)
            rows.setdefault(key, []).append((a, b, c, d, t))
        lines = []
        for key in sorted(rows):
            ws = sorted(rows[key])
            lines.append((min(w[1] for w in ws), max(w[3] for w in ws), " ".join(w[4] for w in ws)))
        for k, (top, bottom, text) in enumerate(lines):
            if not re.match(r"Nachweise (am Wand|bei z = )", text) or k == 0:
                continue
            above = max(l[1] for l in lines[:k])
            if top - above < 4.0:
                out.append(f'heading "{text[:60]}" {top - above:.1f} pt under the line above it, page {n}')
    return out


def vertical_through(grey, x, y0, y1, top, bottom):
    """Whether a thin vertical line runs through the pixel column at x (points) across what lies
    from `top` to `bottom` (points): dark without a gap over its middle (y0 to y1) and on to 2
    pixels beyond one of its ends, and beside that end (the two rows beyond it) light 4 pixels to
    the left and to the right (a fill's dark colour, the soil of a sketch, is no line; a glyph's
    stem ends within its word)."""
    w, h, px = grey
    scale = FINE_DPI / 72.0
    i = int(x * scale)
    dark = lambda ii, j: 0 <= ii < w and 0 <= j < h and px[j * w + ii] < 110
    thin = lambda j: not dark(i - 4, j) and not dark(i + 4, j)
    column = lambda j0, j1: all(dark(i, j) for j in range(j0, j1 + 1))
    if not 0 <= i < w or not column(int(y0 * scale), int(y1 * scale)):
        return False
    t, b = int(top * scale), int(bottom * scale)
    above = column(t - 2, int(y0 * scale)) and thin(t - 2) and thin(t - 1)
    below = column(int(y1 * scale), b + 2) and thin(b + 1) and thin(b + 2)
    return above or below


# Letters that reach under the baseline.
DESCENDERS = set("gjpqy,;()[]{}|")


def struck_drawing_words(doc):
    """Faults: a drawing's word crossed by a thin vertical line over the middle three fifths of its
    height and on beyond its box (above or below it), between its edges (not within 0.3 pt of
    them; of a word turned up the page, a dimension's value on a drawing's inner side, a box taller
    than wide of two letters or more, not within the sixth of its width on either side that holds
    its ascent over the capitals and its descent under the baseline, where a line running along
    the word touches no letter of it unless one reaches under the baseline); a sign circle ("+" or
    "-" alone: the circle's radius is the capitals' height, about 0.63 of the word's box) crossed by
    a vertical line over its middle half and on beyond the circle, within 0.8 of its radius of its
    middle."""
    if not doc.drawing_log:
        return []
    out = []
    step = 72.0 / FINE_DPI
    for page, ws in doc.drawing_words().items():
        grey = None
        for (a, b, c, d, t) in ws:
            if grey is None:
                grey = doc.pixels(page, FINE_DPI)
            at = f"page {page} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm"
            if t in ("+", "-"):
                cx, cy, r = (a + c) / 2, (b + d) / 2, 0.63 * (d - b)
                x = cx - 0.8 * r
                while x <= cx + 0.8 * r:
                    if vertical_through(grey, x, cy - 0.5 * r, cy + 0.5 * r, cy - r, cy + r):
                        out.append(f'sign circle "{t}" struck by a line, {at}')
                        break
                    x += step
                continue
            turned = len(t) > 1 and d - b > c - a and not DESCENDERS & set(t)
            margin = max(0.3, (c - a) / 6) if turned else 0.3
            x = a + margin
            while x <= c - margin:
                if vertical_through(grey, x, b + 0.2 * (d - b), d - 0.2 * (d - b), b, d):
                    out.append(f'"{t}" struck by a vertical line, {at}')
                    break
                x += step
    return out


def values_twice(doc):
    """Faults: two words of a drawing that read the same number, on the same left or right edge
    (within 1 pt), the lower one less than a quarter of a box height under the upper one (the two
    values of a jump stand a sixth of a centimetre apart about its line; two dimensions of the
    sketch lie on rows half a centimetre apart)."""
    if not doc.drawing_log:
        return []
    out = []
    number = re.compile(r"^-?\d+(\.\d+)?$")
    for page, ws in doc.drawing_words().items():
        values = sorted((w for w in ws if number.match(w[4])), key=lambda w: w[1])
        for i, (a, b, c, d, t) in enumerate(values):
            for (a2, b2, c2, d2, t2) in values[i + 1:]:
                if b2 - d >= 0.25 * (d - b):
                    break
                if t2 == t and (abs(c2 - c) < 1 or abs(a2 - a) < 1) and b2 > b:
                    out.append(f'value "{t}" printed twice, one under the other, page {page} at '
                               f'({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
    return out
