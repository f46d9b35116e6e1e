#!/usr/bin/env python3
"""Lines and headings of a printed report (the PDF as a reader sees it), one fault a line:
  - a horizontal rule (a thin dark line at least 0.8 cm long on the page rendered by pdftoppm)
    that runs through the middle of a word (pdftotext -bbox): a heading or label struck through;
    or any dark pixel row across the ink of a word that runs on beyond the word's box (a
    diagram's value or level line through a label, thin or not where it runs on);
  - a vertical rule (a thin dark line at least 0.4 cm long) through a word away from its edges
    (its middle three fifths): a table's head cut by its column rule; or between the middles of
    two pieces of one formula (an exponent's characters set apart by less than 2 pt);
  - a heading left at the foot of a page: the lowest line of a page other than the last is set
    wholly in a bold face (pdftohtml -xml, faces named by pdffonts), holds letters and is short
    (70 characters at most: a longer bold line is a statement of a result, such as the
    slenderness line, not the heading of what follows; the renderer keeps only short ones with
    the next block);
  - a caption left at the foot of a page: the lowest line of a page other than the last is set
    wholly in the text face at the captions' 9 pt, not bold (a table's title of the second or
    third kind, such as the standard's name above its table of values); a legend right under
    its table (less than 10 of pdftohtml's pixels apart) ends a page rightly;
  - a line of a check point or of the framed closing summary set in another size than the body
    (pdftohtml at eight times its zoom, so that a block set a few per cent smaller to fit a long
    line shows): every block of a check point, and the closing, is set at the body size;
  - a block of running text set below the body size: lines of the monospaced text face that
    hold letters and whose tallest piece (pdftohtml -xml) is less than 0.8 of the body's height
    (the height most of that face's letters have). Indices and exponents are smaller, but
    they stand in a line with their base; text set smaller as a whole is a block shrunk to fit
    a long line. A framed table (a rule above its first line and one below its last) wider than
    the text area is set smaller on purpose, so that its columns stay in line.
  - a drawing out of its room: the renderer's log of the drawings (ZEV_DRAWING_LOG: per drawing
    its page, its frame and its ink) shows ink beyond the drawing's frame (a slope or a load
    drawn across the text beside it, off the page), ink or frame above the text area (over the
    page head) or beyond its sides, or a word of the page that lies partly in a drawing's frame
    (text crossed by a drawing; the drawing's own labels lie wholly inside it).
  - a check point's heading ("Nachweise am Wand...", "Nachweise bei z = ...") set on the line
    right under the text before it: a heading stands apart from what it follows by more than a
    line's leading (4 points at least between the line above and the heading).
  - a drawing's label or sign that a line strikes: a word inside a drawing's frame (ZEV_DRAWING_LOG)
    through whose whole height, and beyond it above and below, a vertical line runs between its
    edges (a value label begun on a diagram's axis, its minus sign under the axis line; the page
    rendered at 200 dpi); a sign circle ("+" or "-" alone in a drawing, the circle about its
    sign as high as the sign's capitals) through which a vertical line runs from above the circle
    to below it (the axis through a circle set on it);
  - a value printed twice: two words of a drawing that read the same number, one right under the
    other (less than a quarter of a line apart, on the same edge), as a diagram writes the two
    values of a jump; where the diagram does not jump, the value is written once.
  - a term of page 1's column beside the sketch (the lines right of the first drawing) broken
    over two lines: a line that opens a parenthesis and does not close it ("(Culmann, DIN" ...
    "4085)"), that ends or begins with "=" (a formula), or that begins with "Einw." (a load's
    kind parted from its adjective).
  - a table parted from what belongs to it (see `table_faults`): its legend or note beginning a
    page while the table ends the page before (the legend names first a symbol the table
    holds); its title (a line of its own) left at a page's foot while the table begins the next
    page; a row's further line (text only right of the last column rule) beginning a page; a
    column rule through a word near its edge; two blocks side by side without a gap; a framed
    table set below the body size for an empty rightmost column; a line of the list of
    standards set in another size than the body;
  - a heading with its unit in brackets (its words bold, the unit not: the title of a diagram),
    long or short, left at the foot of a page (see `unit_headings_at_foot`).
  - the forces of an earth-pressure table ("Horizontaler Anteil der Erddruckkraft E_h = ...")
    beginning a page, parted from the table they follow (see `parted_forces`);
  - a legend's symbol on another line than its explanation: a line beginning with an item's colon
    or ending with an item's symbols and colon (see `parted_legend_symbols`).
  - page 1's sketch read against the areas of its pieces (AREAS, see `sketch_faults`): a text of
    the earth side over the wall, a strip cut by the frame without its value and end written, or
    written away from its strip (`strip_texts_away`), the label "qA" in a surcharge's arrows
    (`labels_struck_by_arrows`), a line of the soil through a level mark.
  - a diagram's minimum-pressure caption or mark "M" over a value, a value of an earth-pressure
    figure written black among its values in colour, of a signed figure not in its sign's colour
    (the drawing log's texts and colours), the mark outside the rows its table marks with "*"
    (see `caption_over_value_faults`, `value_colour_faults`, `minimum_mark_band_faults`); a level mark's depth level with or right
    over another mark's triangle, a water symbol beside another depth's triangle without a line
    of its own (see `mark_text_faults`): these run with KW_PAGE_RULES=values too.
  - a masonry utilisation diagram with rows without a ratio that does not say what it draws
    along its axis there (`band_symbols_unexplained`).
  - a diagram's level mark without its depth, or a mark's depth touched by a mark's line; a
    diagram of earth pressure that leaves out a level another one of the same depths marks (see
    `level_mark_faults`, `earth_mark_faults`); a mark's triangle over another mark's, or a mark's
    triangle or water bar through a depth or another word of its diagram (see
    `mark_drawing_faults`);
  - a diagram's figure that does not write a value a reader looks for in its table: the head's,
    the foot's, the extremes, both values of a jump, each at its depth (see
    `diagram_value_faults`, `diagram_placement_faults`); a figure is read against the table
    column its labels read, or, where they read none (a figure of one label), the column whose
    head writes the figure's symbol (see `matched_figures`); a label of another depth's value
    right over or under a step's line without its own leader (see `step_slot_faults`).
Usage: layout_lines.py PDF WORK_DIR [DRAWING_LOG [AREAS]]"""
import bisect
import collections
import functools
import glob
import html
import os
import re
import subprocess
import sys

pdf, work = sys.argv[1], sys.argv[2]
DPI = 100
PT = 72.0 / DPI  # points per pixel


_started = {}


def start(*args):
    """Starts a tool whose output a rule reads later: the tools run side by side."""
    if args not in _started:
        _started[args] = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def run(*args):
    """The output of a tool (started by start() or now); a failure stops the check."""
    start(*args)
    p = _started.pop(args)
    out, err = p.communicate()
    if p.returncode != 0:
        raise subprocess.CalledProcessError(p.returncode, args, out, err)
    return out


@functools.lru_cache(maxsize=None)
def pages():
    info = run("pdfinfo", pdf).decode()
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


_pixels = {}


def rendering():
    """The calls of pdftoppm that render the document: its pages in up to four runs of pages
    side by side."""
    count = pages()
    parts = max(1, min(4, (os.cpu_count() or 1) // 2, count))
    return [("pdftoppm", "-gray", "-r", str(DPI), "-f", str(1 + k * count // parts),
             "-l", str((k + 1) * count // parts), pdf, f"{work}/rules") for k in range(parts)]


def page_pixels(n):
    """Page n rendered in grey by pdftoppm: (width, height, pixels), a byte a pixel. The document
    is rendered once, and each page's pixels serve every rule."""
    if not _pixels:
        stem = f"{work}/rules"
        for args in rendering():
            run(*args)
        for name in glob.glob(glob.escape(stem) + "-*.pgm"):
            data = open(name, "rb").read()
            m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
            _pixels[int(re.search(r"-(\d+)\.pgm$", name).group(1))] = (
                int(m.group(1)), int(m.group(2)), data[m.end():])
            os.remove(name)
    return _pixels[n]


def thin_runs(lines, length, dark, min_cm, marks=None):
    """Thin dark lines: runs along each of `lines` (j from 0 to `length`) of pixels dark(i, j), at
    least min_cm long, light two pixels to either side along most of the run: (i, j0, j1).
    marks: where given, the lines as bytes, 1 where dark(i, j) holds and 0 elsewhere (the same
    runs, read at the speed of bytes)."""
    out = []
    min_run = int(min_cm / 2.54 * DPI)
    if marks is not None:
        light = bytes(length)
        for i in range(lines):
            for m in re.finditer(rb"\x01+", marks[i]):
                j0, j = m.span()
                if j - j0 < min_run:
                    continue
                above = marks[i - 2][j0:j] if i >= 2 else light[j0:j]
                below = marks[i + 2][j0:j] if i + 2 < lines else light[j0:j]
                either = int.from_bytes(above, "little") | int.from_bytes(below, "little")
                if either.to_bytes(j - j0, "little").count(0) >= 0.8 * (j - j0):
                    out.append((i, j0, j))
        return out
    for i in range(lines):
        j = 0
        while j < length:
            if not dark(i, j):
                j += 1
                continue
            j0 = j
            while j < length and dark(i, j):
                j += 1
            if j - j0 < min_run:
                continue
            thin = sum(1 for k in range(j0, j) if not dark(i - 2, k) and not dark(i + 2, k))
            if thin >= 0.8 * (j - j0):
                out.append((i, j0, j))
    return out


def rules_of_page(n):
    """Horizontal thin lines of page n at least 0.8 cm long: (y, x0, x1) in points; and the
    vertical ones at least 0.4 cm long: (x, y0, y1) in points."""
    w, h, px = page_pixels(n)
    dark = px.translate(bytes(1 if v < 110 else 0 for v in range(256)))
    rows = [dark[y * w:(y + 1) * w] for y in range(h)]
    across = thin_runs(h, w, lambda y, x: 0 <= y < h and 0 <= x < w and px[y * w + x] < 110, 0.8, rows)
    # (the rules of the diagrams' values read no vertical line)
    down = [] if VALUES_ONLY else thin_runs(w, h, lambda x, y: 0 <= y < h and 0 <= x < w and px[y * w + x] < 110, 0.4,
                                            [dark[x::w] for x in range(w)])
    return ([((y + 0.5) * PT, x0 * PT, x1 * PT) for (y, x0, x1) in across],
            [((x + 0.5) * PT, y0 * PT, y1 * PT) for (x, y0, y1) in down])


_words = {}


def words_of_page(n):
    """The words of page n with their boxes (pdftotext -bbox, one call for the document)."""
    if not _words:
        html = run("pdftotext", "-bbox", pdf, "-").decode("utf-8", "replace")
        for k, page in enumerate(re.findall(r"<page .*?</page>", html, re.S), 1):
            _words[k] = [(float(m.group(1)), float(m.group(2)), float(m.group(3)), float(m.group(4)), m.group(5))
                         for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', page)]
    return list(_words.get(n, []))


def bold_tags():
    tags = set()
    for line in run("pdffonts", pdf).decode().splitlines()[2:]:
        name = line.split()[0] if line.split() else ""
        if "+" in name and "Bold" in name:
            tags.add(name.split("+")[0])
    return tags


# KW_PAGE_RULES=values: only the rules of the diagrams' values (each value a figure must write
# written, at its own depth, rounded as its table prints it: `diagram_value_faults`,
# `labels_rounded_off_table`, `diagram_placement_faults`, `step_slot_faults`), the page's lines
# read for them alone, and the headings and captions at a page's foot (`heading_at_foot`,
# `unit_headings_at_foot`): the whole wall matrix read in the time of a test.
VALUES_ONLY = os.environ.get("KW_PAGE_RULES") == "values"

# Every tool the rules read, started at once (the page rendering takes longest).
for args in rendering() + [("pdftotext", "-bbox", pdf, "-"), ("pdftohtml", "-xml", "-i", "-stdout", "-q", pdf),
                           ("pdffonts", pdf)] + \
        ([] if VALUES_ONLY else [("pdftohtml", "-xml", "-i", "-zoom", "12.0", "-stdout", "-q", pdf)]):
    start(*args)
faults = []
count = pages()
bold = bold_tags()
xml = run("pdftohtml", "-xml", "-i", "-stdout", "-q", pdf).decode("utf-8", "replace")
fonts = {m.group(1): m.group(2).split("+")[0] for m in re.finditer(r'<fontspec id="(\d+)" size="[\d.]+" family="([^"]+)"', xml)}
mono = {m.group(1) for m in re.finditer(r'<fontspec id="(\d+)" size="[\d.]+" family="[^"]*Mono[^"]*"', xml)}
TEXT = r'<text top="(\d+)" left="(\d+)" width="(\d+)" height="(\d+)" font="(\d+)">(.*?)</text>'
# The captions' face: the sans text face at 9 pt (13.5 of pdftohtml's 1.5-point pixels).
captions = {m.group(1) for m in re.finditer(r'<fontspec id="(\d+)" size="14" family="([^"]+)"', xml) if "Mono" not in m.group(2)}


def plain(t):
    return html.unescape(re.sub("<[^>]+>", "", t))


def letters(t):
    """The letters of a text: the body is the face's running text, not the figures of a long
    table set smaller to fit (a tall wall's tables by depth)."""
    return len(re.findall(r"[A-Za-zÄÖÜäöüß]", t))


# The body's height: the height of most letters of the text face.
heights = {}
for m in re.finditer(TEXT, xml):
    if m.group(5) in mono:
        heights[int(m.group(4))] = heights.get(int(m.group(4)), 0) + letters(plain(m.group(6)))
body = max(heights, key=heights.get) if heights else 0

def small_blocks(n, rules):
    """Faults of page n: blocks of running text set below the body size (rules: the page's)."""
    page = re.search(rf'<page number="{n}".*?</page>', xml, re.S)
    # Lines of the text face: pieces whose heights overlap by more than half the smaller one.
    lines = []
    for m in sorted(re.finditer(TEXT, page.group(0)), key=lambda m: int(m.group(1))):
        if m.group(5) not in mono or not plain(m.group(6)).strip():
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
    small = [l for l in lines if l[2] < 0.8 * body]
    # Blocks: small lines that follow each other closely.
    blocks = []
    for l in small:
        if blocks and l[0] - blocks[-1][-1][1] <= 2 * body:
            blocks[-1].append(l)
        else:
            blocks.append([l])
    out = []
    for b in blocks:
        # (pdftohtml's pixels are 1.5 points.) A table of figures is framed: a rule above its
        # first line and one below its last.
        top, bottom = b[0][0] / 1.5, b[-1][1] / 1.5
        above = any(top - 1.5 * body / 1.5 <= y <= top + 1 for (y, _, _) in rules)
        below = any(bottom - 1 <= y <= bottom + 1.5 * body / 1.5 for (y, _, _) in rules)
        if above and below or not any(re.search(r"[A-Za-z]", t) for l in b for (_, t) in l[3]):
            continue
        text = " ".join(t.strip() for (_, t) in sorted(b[0][3]))
        out.append(f'block set below the body size ({b[0][2]} instead of {body} px high) from "{text[:70]}", page {n}')
    return out


fine_cache = []


def fine_layout():
    """pdftohtml's output at eight times its usual zoom, so that a block set a few per cent
    smaller shows (a pixel is 1/12 point): (zoom, the output, the ids of the monospaced face,
    the body's height in these pixels)."""
    if not fine_cache:
        zoom = 12.0
        fine = run("pdftohtml", "-xml", "-i", "-zoom", str(zoom), "-stdout", "-q", pdf).decode("utf-8", "replace")
        mono_fine = {m.group(1) for m in re.finditer(r'<fontspec id="(\d+)" size="[\d.]+" family="[^"]*Mono[^"]*"', fine)}
        sizes = {}
        for m in re.finditer(TEXT, fine):
            if m.group(5) in mono_fine:
                sizes[int(m.group(4))] = sizes.get(int(m.group(4)), 0) + letters(plain(m.group(6)))
        fine_cache.append((zoom, fine, mono_fine, max(sizes, key=sizes.get) if sizes else 0))
    return fine_cache[0]


def check_point_sizes(rules_of):
    """Faults: a line of a check point (from a heading "Nachweise am Wand..." or "Nachweise bei
    z = ..." to the next one, the last one up to a rule or the closing's first line) set
    in another size than the body: every block of a check point is set at body size, none shrunk
    a little to fit a long line. rules_of: the rules of each page."""
    zoom, fine, mono_fine, body_fine = fine_layout()
    out = []
    inside = False
    for n in range(1, count + 1):
        page = re.search(rf'<page number="{n}".*?</page>', fine, re.S)
        # Lines of the text face: pieces whose heights overlap by more than half the smaller one.
        lines = []
        for m in sorted(re.finditer(TEXT, page.group(0)), key=lambda m: -int(m.group(4))):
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
            if any(previous < y < line[0] / zoom for (y, _, _) in rules_of[n]) or re.match(r"\[1\] ", text):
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
    found by rules_of_page must be thin over most of its length; a line that runs on into a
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
        if x1 > x0 and all(dark(x, y) for x in range(x0, x1 + 1)) and (
                line(range(x0 - 6, x0)) or line(range(x1 + 1, x1 + 7))):
            return y * PT
    return None


def heading_at_foot(n):
    """Faults of page n: a heading or a caption alone at its foot (see the head of this file)."""
    out = []
    page = re.search(rf'<page number="{n}".*?</page>', xml, re.S)
    items = []
    for m in re.finditer(r'<text top="(\d+)" left="(\d+)" width="(\d+)" height="(\d+)" font="(\d+)">(.*?)</text>', page.group(0)):
        items.append((int(m.group(1)), int(m.group(4)), fonts.get(m.group(5), ""), html.unescape(re.sub("<[^>]+>", "", m.group(6))), m.group(5)))
    if not items:
        return out
    low = max(i[0] + i[1] for i in items)
    last = [i for i in items if i[0] + i[1] >= low - 3]
    # the page number and head stand at the top; the lowest line is the content's last
    # (a line without letters, the bottom edge of a bold error frame, heads nothing)
    short = len(" ".join(i[3].strip() for i in last)) <= 70
    if last and short and all(i[2] in bold for i in last) and any(re.search(r"[A-Za-z]", i[3]) for i in last):
        out.append(f'heading "{" ".join(i[3].strip() for i in last)}" alone at the foot of page {n}')
    # A caption (the text face at the captions' 9 pt, not bold: a table's title of the second or
    # third kind) as the lowest line: it belongs on the page of what it captions. A legend is
    # set below its table (a line of the monospaced face right above the legend's lines) and
    # ends a page rightly.
    elif last and all(i[4] in captions and i[2] not in bold for i in last) and any(re.search(r"[A-Za-z]", i[3]) for i in last):
        # Up from the foot over the caption's lines (indices and exponents in a smaller face
        # beside them): a line of the monospaced face first is the table of a legend.
        legend = False
        below = low
        for top in sorted({i[0] for i in items}, reverse=True):
            row = [i for i in items if i[0] == top]
            if any(i[4] in mono for i in row):
                # Right under its table (the legend is moved up to it); a title set a line's
                # height or more below a table heads the next one.
                legend = below - max(i[0] + i[1] for i in row) < 10
                break
            below = top
            if any(i[2] in bold or i[4] not in captions and i[1] >= 14 for i in row):
                break
        if not legend:
            out.append(f'caption "{" ".join(i[3].strip() for i in last)[:70]}" alone at the foot of page {n}')
    return out


rules_of = {}
columns_of = {}
# (with VALUES_ONLY, the lines of the pages that hold a drawing alone)
drawn = {int(f[1]) for f in (line.split() for line in open(sys.argv[3])) if f and f[0] == "drawing"} \
    if VALUES_ONLY and len(sys.argv) > 3 else None
for n in range(1, count + 1):
    if drawn is not None and n not in drawn:
        rules_of[n], columns_of[n] = [], []
        continue
    rules, columns = rules_of_page(n)
    rules_of[n] = rules
    columns_of[n] = columns
    if VALUES_ONLY:
        continue
    grey = page_pixels(n)
    faults += small_blocks(n, rules)
    words = words_of_page(n)
    # A column rule between two pieces of one formula: the characters of an index or exponent,
    # set as words of their own, follow each other closer than 2 pt (words apart by a blank
    # stand a character's width apart); a rule between their middles cuts the formula.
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
                faults.append(f'"{t}{t2}" cut by a column rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
    for (a, b, c, d, t) in words:
        hgt = d - b
        for (y, x0, x1) in rules:
            overlap = min(c, x1) - max(a, x0)
            if overlap > 0.5 * (c - a) and b + 0.3 * hgt < y < d - 0.25 * hgt:
                faults.append(f'"{t}" struck through by a rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                break
        else:
            if crossed_row(grey, a, b, c, d) is not None:
                faults.append(f'"{t}" struck through by a line, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
        # A column rule through a letter of a table's head (a head wider than its column).
        for (x, y0, y1) in columns:
            if a + 0.2 * (c - a) < x < c - 0.2 * (c - a) and y0 < b + 0.5 * hgt < y1:
                faults.append(f'"{t}" cut by a column rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                break
    if n < count:
        faults += heading_at_foot(n)
if not VALUES_ONLY:
    faults += check_point_sizes(rules_of)


def drawing_faults(log):
    """Faults of the drawings named in the renderer's log (see the head of this file)."""
    cm = 72 / 2.54
    width, height = 21.0 * cm, 29.7 * cm
    area = (2.0 * cm, 2.2 * cm, width - 1.5 * cm, height - 1.5 * cm)  # below the page head
    tol = 1.0  # points
    # The ink is measured in whole points, and a line along the frame's edge inks half its
    # width beyond it: ink may pass the frame by 2.5 points.
    ink_tol = 2.5
    out = []
    words = {}
    for line in open(log):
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
            words[page] = words_of_page(page)
        for (a, b, c, d, t) in words[page]:
            across = min(c, frame[2]) - max(a, frame[0])
            down = min(d, frame[3]) - max(b, frame[1])
            if across <= tol or down <= tol:
                continue  # apart from the frame
            if a >= frame[0] - tol and c <= frame[2] + tol and b >= frame[1] - tol and d <= frame[3] + tol:
                continue  # the drawing's own label
            out.append(f'"{t}" crossed by the drawing on {at}')
    return out


def heading_gaps():
    """Faults: a check point's heading closer than 4 points under the line above it."""
    out = []
    for n in range(1, count + 1):
        rows = {}
        for (a, b, c, d, t) in words_of_page(n):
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



# ---------------------------------------------------------------------------------------------
# Tables with their captions, legends and rows, side by side with a gap, and at the body size.

PX = 1.5  # pdftohtml's pixels are 1.5 points
HEAD_PX = 70  # the page head above the text area (pdftohtml's pixels from the top)


def page_lines(n, source=None, scale=1.0):
    """The content lines of page n (below the page head) as pdftohtml sets them, top to bottom:
    dicts with top, bottom (pixels), height (of the tallest piece), font (its font id), pieces
    [(left, right, text, font, bold, height)] left to right. Pieces whose heights overlap by more
    than half the smaller one form a line (indices and exponents stand beside their base).
    `source`, `scale`: pdftohtml's output at `scale` times the usual zoom."""
    page = re.search(rf'<page number="{n}".*?</page>', source or xml, re.S)
    lines = []
    for m in sorted(re.finditer(TEXT, page.group(0)), key=lambda m: -int(m.group(4))):
        text = plain(m.group(6))
        top, hgt, left = int(m.group(1)), int(m.group(4)), int(m.group(2))
        if not text.strip() or top < HEAD_PX * scale:
            continue
        piece = (left, left + int(m.group(3)), text, m.group(5), "<b>" in m.group(6), hgt)
        for line in lines:
            if min(line["bottom"], top + hgt) - max(line["top"], top) > 0.5 * min(hgt, line["bottom"] - line["top"]):
                line["pieces"].append(piece)
                break
        else:
            lines.append({"top": top, "bottom": top + hgt, "height": hgt, "font": m.group(5), "pieces": [piece]})
    for line in lines:
        line["pieces"].sort()
    return sorted(lines, key=lambda l: l["top"])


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


def is_mono(line):
    return line["font"] in mono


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


def table_at_foot(n, lines):
    """The table that ends page n (of its `lines`, the lowest first): the monospaced lines up from
    the lowest one, each set right under the one above (a line's leading apart), none of them
    wholly bold, with a rule among them or right above them (a table's frame); [] when the
    lowest line is no table's."""
    block = []
    for line in reversed(lines):
        if not is_mono(line) or all_bold(line):
            break
        if block and block[-1]["top"] - line["bottom"] > 0.5 * line["height"]:
            break
        block.append(line)
    if not block:
        return []
    top, bottom = block[-1]["top"] / PX, block[0]["bottom"] / PX
    if not any(top - 1.5 * block[-1]["height"] / PX <= y <= bottom + 1 for (y, _, _) in rules_of[n]):
        return []
    return list(reversed(block))


def table_words(block):
    return {w for line in block for w in re.split(r"[\s/,]+", line_text(line)) if w}


def framed_start(n, lines):
    """Whether page n begins with a framed table: its first content line is monospaced and a
    rule runs right above it."""
    if not lines or not is_mono(lines[0]):
        return False
    top = lines[0]["top"] / PX
    return any(top - 1.5 * lines[0]["height"] / PX <= y <= top + 1 for (y, _, _) in rules_of[n])


def parted_legends():
    """Faults: a legend (or a table's note) that begins a page while its table ends the page
    before: the first line of the page, set apart from any rule, names first a symbol that the
    table at the foot of the page before holds ("SFK: Steinfestigkeitsklasse" below the head
    "SFK MG fk ..."; the note "a 0.80 wenn ..." below the cells "a")."""
    out = []
    for n in range(2, count + 1):
        before, lines = page_lines(n - 1), page_lines(n)
        table = table_at_foot(n - 1, before)
        if not lines or len(table) < 2 or all_bold(lines[0]) or framed_start(n, lines):
            continue
        first = lines[0]
        if not (is_mono(first) or first["font"] in captions):
            continue
        named = symbols(first)
        if named and named[0] in table_words(table):
            out.append(f'legend "{line_text(first)[:60]}" parted from its table: it begins page {n}, '
                       f'the table ends page {n - 1}')
    return out


def captions_at_foot():
    """Faults: the title of a table (a line of its own, set apart from the text above it) left at
    the foot of a page while its table begins the next page. A line that names first a symbol of
    the table right above it is that table's legend and ends a page rightly."""
    out = []
    for n in range(1, count):
        lines, after = page_lines(n), page_lines(n + 1)
        if len(lines) < 2 or not framed_start(n + 1, after):
            continue
        last, above = lines[-1], lines[-2]
        text = line_text(last)
        if all_bold(last) or not re.search(r"[A-Za-z]{3}", text) or len(text) > 90:
            continue
        if not (is_mono(last) or last["font"] in captions):
            continue
        if last["top"] - above["bottom"] <= 4:
            continue  # the last line of a block of text, not a title of its own
        table = table_at_foot(n, lines[:-1])
        named = symbols(last)
        if table and named and named[0] in table_words(table):
            continue  # the legend of the table above
        out.append(f'caption "{text[:60]}" alone at the foot of page {n}, its table begins page {n + 1}')
    return out


def parted_rows():
    """Faults: a table's row parted from its further line at a page break: the first row under
    the head of a table that begins a page holds text only right of the table's last column rule
    (the meaning of an annex value that goes on from the page before)."""
    out = []
    for n in range(2, count + 1):
        lines = page_lines(n)
        if not framed_start(n, lines):
            continue
        top = lines[0]["top"] / PX
        rules = sorted(y for (y, _, _) in rules_of[n] if y >= top - 12)
        if len(rules) < 2:
            continue
        head_rule = rules[1]
        row = next((l for l in lines if l["top"] / PX >= head_rule - 1), None)
        if row is None or row["top"] / PX - head_rule > row["height"] / PX:
            continue
        mid = (row["top"] + row["bottom"]) / 2 / PX
        xs = [x for (x, y0, y1) in columns_of[n] if y0 <= mid <= y1]
        # (a piece of the monospaced face begins with the row's blanks: its text begins a cell
        # for each of them further right)
        left, right, text = row["pieces"][0][:3]
        start = (left + (len(text) - len(text.lstrip())) * (right - left) / max(1, len(text))) / PX
        if xs and start > max(xs) + 1:
            out.append(f'row "{line_text(row)[:60]}" of a table parted from its first line: it begins page {n}')
    return out


def rules_through_word_ends():
    """Faults: a column rule through a letter near a word's edge (the rule at a word's first or
    last letters; the check of the page's words sees one through its middle): a word of a table
    set one cell too far into the next column ("hochfester" right of the meaning's rule)."""
    out = []
    for n in range(1, count + 1):
        for (a, b, c, d, t) in words_of_page(n):
            if len(re.findall(r"[A-Za-zÄÖÜäöüß]", t)) < 3:
                continue
            mid = (b + d) / 2
            for (x, y0, y1) in columns_of[n]:
                inside = a + 1.0 < x < c - 1.0
                middle = a + 0.2 * (c - a) < x < c - 0.2 * (c - a)
                if inside and not middle and y0 < mid < y1:
                    out.append(f'"{t}" cut by a column rule near its edge, page {n} at '
                               f'({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                    break
    return out


def blocks_without_gap():
    """Faults: two blocks set side by side with no gap between them: on one line a piece of a
    table (the monospaced face) that ends less than 8 pt (a character and a half) before the next
    begins, or begins as little after the one before, the other in another size of that face or
    in the captions' face (a table of the left column against the table or caption of the right
    one). Indices and exponents (below 0.85 of the line's height), a bold piece beside a regular
    one of the same face and size, and a drawing's labels (neither) are no other block."""
    out = []
    for n in range(1, count + 1):
        for line in page_lines(n):
            full = [p for p in line["pieces"] if p[2].strip()]
            for (p, q) in zip(full, full[1:]):
                if min(p[5], q[5]) < 0.85 * line["height"]:
                    continue
                if not (p[3] in mono or q[3] in mono) or not all(x[3] in mono or x[3] in captions for x in (p, q)):
                    continue
                same = (p[3] in mono) == (q[3] in mono) and abs(sizes_of[p[3]] - sizes_of[q[3]]) < 0.05 * sizes_of[p[3]]
                gap = (q[0] - p[1]) / PX
                if not same and -0.5 <= gap < 8.0:
                    out.append(f'"{p[2].strip()[-20:]}" and "{q[2].strip()[:20]}" set against each other without a gap, page {n}')
                    break
    return out


def empty_column_tables():
    """Faults: a framed table set below the body size for columns that hold nothing: its rightmost
    column (from its last column rule to the table's right end) is empty in every row."""
    out = []
    for n in range(1, count + 1):
        lines = [l for l in page_lines(n) if is_mono(l) and l["height"] < 0.8 * body]
        blocks = []
        for l in lines:
            if blocks and l["top"] - blocks[-1][-1]["bottom"] <= 2 * body:
                blocks[-1].append(l)
            else:
                blocks.append([l])
        for b in blocks:
            top, bottom = b[0]["top"] / PX, b[-1]["bottom"] / PX
            spans = [(x0, x1) for (y, x0, x1) in rules_of[n] if top - 1.5 * body / PX <= y <= bottom + 1.5 * body / PX]
            if not spans:
                continue
            right = max(x1 for (_, x1) in spans)
            xs = sorted({round(x, 1) for (x, y0, y1) in columns_of[n] if y0 <= bottom and y1 >= top})
            if not xs:
                continue
            last = xs[-1]
            rows = [l for l in b if l["top"] / PX > top + 2 * body / PX]  # below the head
            if rows and not any(p[1] / PX > last + 1 for l in rows for p in l["pieces"] if p[2].strip()):
                out.append(f'table set at {b[0]["height"] / body:.0%} of the body size for an empty column right of '
                           f'{last / 72 * 2.54:.1f} cm (to {right / 72 * 2.54:.1f} cm), page {n}')
    return out


def reference_list_sizes():
    """Faults: a line of the list of standards ("Vorschriften", up to the next heading) set in
    another size than the body (pdftohtml at eight times its zoom, as for the check points)."""
    zoom, fine, mono_fine, body_fine = fine_layout()
    out = []
    inside = False
    for n in range(1, count + 1):
        for line in page_lines(n, fine, zoom / PX):
            text = line_text(line)
            if line["font"] not in mono_fine:
                if all_bold(line) and re.search(r"[A-Za-z]", text):
                    inside = text.strip() == "Vorschriften"
                continue
            if inside and re.search(r"[A-Za-z]", text) and line["height"] != body_fine:
                out.append(f'line of the list of standards set at {line["height"] / body_fine:.0%} of the body size '
                           f'("{text[:60]}"), page {n}')
    return out


def unit_headings_at_foot():
    """Faults: a heading with its unit ("aktiver Erddruck [kN/m²]": its words bold, the unit in
    brackets not; the title of a diagram or table) left at the foot of a page other than the last,
    what it heads on the next page, whatever its length (the renderer keeps only short headings
    with what follows them: "horizontaler Erddruck aus Boden (g), Auflast (p), Wasserdruck (w)
    [kN/m²]" is the report's to keep with its diagram). A line set wholly in bold is the other
    rule's."""
    out = []
    for n in range(1, count):
        lines = page_lines(n)
        if not lines:
            continue
        last = lines[-1]
        worded = [p for p in last["pieces"] if re.search(r"[A-Za-z]", p[2])]
        text = line_text(last)
        if not worded or not worded[0][4] or all_bold(last):
            continue
        unit = "".join(p[2] for p in last["pieces"] if not p[4]).replace(" ", "")
        if re.fullmatch(r"\[[^\[\]]*\]?", unit):
            out.append(f'heading with its unit "{text}" alone at the foot of page {n}')
    return out


sizes_of = {m.group(1): float(m.group(2)) for m in re.finditer(r'<fontspec id="(\d+)" size="([\d.]+)"', xml)}


def table_faults():
    """Faults of tables with their captions, legends and rows, side by side, and at the body
    size (the functions above)."""
    return (parted_legends() + captions_at_foot() + parted_rows() + rules_through_word_ends() +
            blocks_without_gap() + empty_column_tables() + reference_list_sizes())



FORCE_BLOCKS = ("Horizontaler Anteil der Erddruckkraft", "Horizontale Erddruckkraft", "Horizontale Wasserdruckkraft")


def parted_forces():
    """Faults: the forces below an earth-pressure or water-pressure table (E_h, E_v, E, z_E) that
    begin a page: they follow their table (and its legend) directly, so a page they begin has
    parted them from it."""
    out = []
    for n in range(2, count + 1):
        lines = page_lines(n)
        if lines and line_text(lines[0]).startswith(FORCE_BLOCKS):
            out.append(f'forces "{line_text(lines[0])[:60]}" parted from their table: they begin page {n}, '
                       f'the table ends page {n - 1}')
    return out


def parted_legend_symbols():
    """Faults: a legend's symbol set on another line than its explanation: a line that begins
    with the colon of an item (": Mindestbewehrung aus Zwang") or ends with an item's symbols and
    colon after the items before it ("..., dsi,dsa:" above "zulässiger Grenzdurchmesser")."""
    out = []
    for n in range(1, count + 1):
        for line in page_lines(n):
            text = line_text(line)
            items = re.split(r",\s+", text)
            last = re.fullmatch(r"(min )?[^\s:()]+(,[^\s:()]+)*:", items[-1])
            if re.match(r":\s", text) or (len(items) > 1 and last):
                out.append(f'legend symbol parted from its explanation: "{text[-60:]}", page {n}')
    return out


if not VALUES_ONLY:
    faults += heading_gaps()
    faults += parted_forces()
    faults += parted_legend_symbols()
    faults += table_faults()
faults += unit_headings_at_foot()
if VALUES_ONLY:
    # (the loop over the pages above reads no page's foot for the values alone)
    faults += [f for n in range(1, count) for f in heading_at_foot(n)]

FINE_DPI = 200
fine_cache = {}


def fine_pixels(n):
    """Page n rendered in grey at FINE_DPI: (width, height, pixels), a byte a pixel."""
    if n not in fine_cache:
        stem = f"{work}/fine"
        run("pdftoppm", "-gray", "-r", str(FINE_DPI), "-f", str(n), "-l", str(n), "-singlefile", pdf, stem)
        data = open(stem + ".pgm", "rb").read()
        m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        fine_cache.clear()
        fine_cache[n] = (int(m.group(1)), int(m.group(2)), data[m.end():])
    return fine_cache[n]


def drawing_words(log):
    """The words of each page that lie wholly inside a drawing's frame (the drawing's own labels):
    {page: [(xMin, yMin, xMax, yMax, text)]}."""
    frames = {}
    for line in open(log):
        f = line.split()
        if f and f[0] == "drawing":
            frames.setdefault(int(f[1]), set()).add(tuple(float(v) for v in f[2:6]))
    out = {}
    for page, boxes in frames.items():
        inside = []
        for (a, b, c, d, t) in words_of_page(page):
            if any(a >= x0 - 1 and c <= x1 + 1 and b >= y0 - 1 and d <= y1 + 1 for (x0, y0, x1, y1) in boxes):
                inside.append((a, b, c, d, t))
        out[page] = inside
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


def struck_drawing_words(words):
    """Faults: a drawing's word crossed by a thin vertical line over the middle three fifths of its
    height and on beyond its box (above or below it), between its edges (not within 0.3 pt of
    them); a sign circle ("+" or "-" alone: the circle's radius is the capitals' height, about
    0.63 of the word's box) crossed by a vertical line over its middle half and on beyond the
    circle, within 0.8 of its radius of its middle."""
    out = []
    step = 72.0 / FINE_DPI
    for page, ws in words.items():
        grey = None
        for (a, b, c, d, t) in ws:
            if grey is None:
                grey = fine_pixels(page)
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
            x = a + 0.3
            while x <= c - 0.3:
                if vertical_through(grey, x, b + 0.2 * (d - b), d - 0.2 * (d - b), b, d):
                    out.append(f'"{t}" struck by a vertical line, {at}')
                    break
                x += step
    return out


def values_twice(words):
    """Faults: two words of a drawing that read the same number, on the same left or right edge
    (within 1 pt), the lower one less than a quarter of a box height under the upper one (the two
    values of a jump stand a sixth of a centimetre apart about its line; two dimensions of the
    sketch lie on rows half a centimetre apart)."""
    out = []
    number = re.compile(r"^-?\d+(\.\d+)?$")
    for page, ws in words.items():
        values = sorted((w for w in ws if number.match(w[4])), key=lambda w: w[1])
        for i, (a, b, c, d, t) in enumerate(values):
            for (a2, b2, c2, d2, t2) in values[i + 1:]:
                if b2 - d >= 0.25 * (d - b):
                    break
                if t2 == t and (abs(c2 - c) < 1 or abs(a2 - a) < 1) and b2 > b:
                    out.append(f'value "{t}" printed twice, one under the other, page {page} at '
                               f'({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
    return out


def head_column_terms(log):
    """Faults: a line of page 1's column beside the sketch (a line, by its words' baseline, whose
    first word outside the sketch's frame begins right of it) that parts a term (see the head of
    this file)."""
    frames = []
    for line in open(log):
        f = line.split()
        if f and f[0] == "drawing" and int(f[1]) == 1:
            frames.append([float(v) for v in f[2:6]])
    if not frames:
        return []
    x0, y0, right, y1 = frames[0]
    rows = {}
    for (a, b, c, d, t) in words_of_page(1):
        if not (a >= x0 - 1 and c <= right + 1 and b >= y0 - 1 and d <= y1 + 1):
            rows.setdefault(round(d), []).append((a, t))
    out = []
    for key in sorted(rows):
        ws = sorted(rows[key])
        if ws[0][0] < right - 1:
            continue
        text = " ".join(t for (_, t) in ws)
        if text.count("(") > text.count(")") or text.endswith("=") or text.startswith("=") or text.startswith("Einw."):
            out.append(f'a term parted at the end of the line "{text[:60]}" of the column beside the sketch, page 1')
    return out


# ---------------------------------------------------------------------------------------------
# Page 1's sketch read against the areas its pieces occupy (the report tests' dumps write them:
# tests/report/sketch_walls_test.cpp, Write_Sketch_Areas), so that a fault names the element.

def sketch_areas(path, log):
    """The sketch's pieces on page 1 (in page points: the window of the areas file mapped onto the
    frame of page 1's first drawing): (areas, surcharges, points per m, frame, words) with areas
    [{element, index, shape (box, line or triangle), m (x0, y0, x1, y1 in m), box (the same in
    points)}], surcharges [(i, q, start, end or None)] and the words of page 1 inside the frame;
    None without a drawing on page 1."""
    frame = next((list(d) for (page, d) in drawings(log) if page == 1), None)
    if frame is None:
        return None
    window, areas, loads = None, [], []
    for line in open(path):
        f = line.split()
        if not f:
            continue
        if f[0] == "window":
            window = [float(v) for v in f[1:5]]
        elif f[0] == "area":
            areas.append({"index": int(f[1]), "shape": f[2], "m": [float(v) for v in f[3:7]],
                          "element": " ".join(f[7:])})
        elif f[0] == "surcharge":
            loads.append((int(f[1]), float(f[2]), float(f[3]), None if f[4] == "-" else float(f[4])))
    xl, xr, ytop, yb = window
    fx0, fy0, fx1, fy1 = frame
    X = lambda x: fx0 + (x - xl) / (xr - xl) * (fx1 - fx0)
    Y = lambda y: fy0 + (y - ytop) / (yb - ytop) * (fy1 - fy0)
    for a in areas:
        x0, y0, x1, y1 = a["m"]
        a["box"] = (X(x0), Y(y0), X(x1), Y(y1))
    words = [w for w in words_of_page(1)
             if w[0] >= fx0 - 1 and w[2] <= fx1 + 1 and w[1] >= fy0 - 1 and w[3] <= fy1 + 1]
    return areas, loads, (fx1 - fx0) / (xr - xl), frame, words


def word_owner(word, areas):
    """The element a word of the sketch belongs to: the smallest box of a piece (not the wall or
    its supports) that holds the word's middle."""
    a, b, c, d, _ = word
    mx, my = (a + c) / 2, (b + d) / 2
    best = None
    for r in areas:
        if r["shape"] != "box" or r["element"] in ("wall", "supports"):
            continue
        x0, y0, x1, y1 = r["box"]
        if x0 - 1 <= mx <= x1 + 1 and y0 - 1 <= my <= y1 + 1:
            size = (x1 - x0) * (y1 - y0)
            if best is None or size < best[0]:
                best = (size, r)
    return best[1] if best else None


def segment_meets_box(p, q, box):
    """Whether the segment from p to q passes through the inside of box (x0, y0, x1, y1)."""
    (x0, y0, x1, y1) = box
    if x1 <= x0 or y1 <= y0:
        return False
    # (clipped against the box, Liang-Barsky)
    t0, t1 = 0.0, 1.0
    dx, dy = q[0] - p[0], q[1] - p[1]
    for pk, qk in ((-dx, p[0] - x0), (dx, x1 - p[0]), (-dy, p[1] - y0), (dy, y1 - p[1])):
        if pk == 0:
            if qk <= 0:
                return False
        else:
            t = qk / pk
            if pk < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
    return t1 - t0 > 1e-6


def sketch_texts_over_wall(sketch):
    """Faults: a word of the sketch's loads, slope, soil or level marks (the texts that stand on
    the earth side) lying over the wall or its supports (the wall's hatching and edges through
    it: a pointer grown leftward from the frame's edge)."""
    areas, _, _, _, words = sketch
    out = []
    solid = [r for r in areas if r["shape"] == "box" and r["element"] in ("wall", "supports")]
    for w in words:
        owner = word_owner(w, areas)
        if owner is None or owner["element"] not in ("surcharge", "slope", "soil", "level marks"):
            continue
        a, b, c, d, t = w
        for r in solid:
            x0, y0, x1, y1 = r["box"]
            if min(c, x1) - max(a, x0) > 0.5 and min(d, y1) - max(b, y0) > 0.5:
                out.append(f'"{t}" of the {owner["element"]} over the {r["element"]} in the sketch of page 1 at '
                           f'({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                break
    return out


def strips_cut_unmarked(sketch):
    """Faults: a strip that begins inside the sketch and ends beyond its frame (its end beyond the
    window's right edge) whose value and end the sketch does not write ("q = 30 kN/m² ... bis
    8.00 m"): drawn to the edge with no more than "qA" it reads as an unbounded load."""
    areas, loads, _, _, words = sketch
    out = []
    text = " ".join(w[4] for w in sorted(words, key=lambda w: (round(w[3]), w[0])))
    face = None
    for r in areas:
        if r["element"] == "wall" and r["shape"] == "box":
            face = r["m"][2] if face is None else max(face, r["m"][2])
    for (i, q, start, end) in loads:
        if end is None or face is None or abs(q) <= 0.001:
            continue
        drawn = [r for r in areas if r["element"] == "surcharge" and r["index"] == i]
        if not drawn:
            continue
        # (the strip begins inside the frame: some piece of it drawn there; it ends beyond it)
        right = max(r["m"][2] for r in drawn)
        if face + end <= right + 0.01:
            continue
        value = f"q = {q:g} kN/m²"
        until = f"bis {end:.2f} m"
        if value not in text or until not in text:
            out.append(f'the strip of {q:g} kN/m² from {start:.2f} to {end:.2f} m is cut by the frame of page 1\'s '
                       f'sketch at {right:.2f} m without its value and end written ("{value}", "{until}")')
    return out


def segment_meets_triangle(p, q, tri, margin):
    """Whether the segment from p to q passes through the triangle `tri` (three points) more than
    `margin` points inside its sides (sampled every quarter point)."""
    (ax, ay), (bx, by), (cx, cy) = tri
    sides = []
    for (x0, y0), (x1, y1), (ox, oy) in (((ax, ay), (bx, by), (cx, cy)), ((bx, by), (cx, cy), (ax, ay)),
                                         ((cx, cy), (ax, ay), (bx, by))):
        nx, ny = y1 - y0, x0 - x1
        length = (nx * nx + ny * ny) ** 0.5
        if length == 0:
            return False
        nx, ny = nx / length, ny / length
        if nx * (ox - x0) + ny * (oy - y0) < 0:
            nx, ny = -nx, -ny
        sides.append((x0, y0, nx, ny))
    steps = max(1, int(((q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2) ** 0.5 * 4))
    for k in range(steps + 1):
        x, y = p[0] + (q[0] - p[0]) * k / steps, p[1] + (q[1] - p[1]) * k / steps
        if all(nx * (x - x0) + ny * (y - y0) > margin for (x0, y0, nx, ny) in sides):
            return True
    return False


def marks_in_soil(sketch):
    """Faults: a line of the soil (the ground, a layer's boundary) that runs through a level mark of
    the sketch, its triangle (more than half a point inside its sides: the mark's own line
    touches its point) or its text (more than 0.03 cm inside its box); a mark whose point lies on
    no line of its own (a layer's boundary, the ground water, a buried strip's line at its end)
    and more than half a point under the ground (the highest line there): on
    a rising slope the ground through the "0.00" and its triangle standing in the soil."""
    areas, _, _, _, words = sketch
    cm = 72 / 2.54
    out = []
    lines = [r for r in areas if r["shape"] == "line" and r["element"] == "soil"]
    for r in areas:
        if r["shape"] == "line" or r["element"] != "level marks":
            continue
        x0, y0, x1, y1 = r["box"]
        if r["shape"] == "triangle":
            tri = (((x0 + x1) / 2, y1), (x0, y0), (x1, y0))
            meets = lambda ln: segment_meets_triangle(ln["box"][:2], ln["box"][2:], tri, 0.5)
            what = "triangle"
        else:
            inner = (x0 + 0.03 * cm, y0 + 0.03 * cm, x1 - 0.03 * cm, y1 - 0.03 * cm)
            meets = lambda ln: segment_meets_box(ln["box"][:2], ln["box"][2:], inner)
            what = "text"
        near = lambda: " ".join(w[4] for w in words if x0 - 3 <= (w[0] + w[2]) / 2 <= x1 + 40 and
                                y0 - 12 <= (w[1] + w[3]) / 2 <= y1 + 3)
        for ln in lines:
            if meets(ln):
                out.append(f'the soil\'s line runs through the {what} of a level mark ("{near()}") in the '
                           f'sketch of page 1 at ({x0 / cm:.1f}, {y0 / cm:.1f}) cm')
                break
        if what != "triangle":
            continue
        # The triangle's point on a line of its own (a layer's boundary, the ground water) marks
        # that line; else it marks the ground and stands on it, not under it in the soil.
        tip = ((x0 + x1) / 2, y1)
        at = [line_y(ln, tip[0]) for ln in areas if ln["shape"] == "line" and ln["element"] in ("soil", "ground water")]
        at = [y for y in at if y is not None]
        # (a strip surcharge below the ground draws its line at its depth, the mark of that depth
        # at its end: a line of the mark's own too, in the soil by right)
        strips = [ln["box"] for ln in areas if ln["element"] == "surcharge" and abs(ln["m"][1] - ln["m"][3]) < 1e-6]
        at += [b[1] for b in strips if b[0] - 0.5 <= tip[0] <= b[2] + 0.5]
        if at and not any(abs(y - tip[1]) <= 0.5 for y in at) and min(at) < tip[1] - 0.5:
            out.append(f'a level mark ("{near()}") stands in the soil, its point {(tip[1] - min(at)) / cm:.2f} cm under '
                       f'the ground in the sketch of page 1 at ({x0 / cm:.1f}, {y0 / cm:.1f}) cm')
    return out


def sketch_text_lines(words):
    """The sketch's words in lines (by their baseline, within 1 pt), each line's words left to
    right: [(x0, y0, x1, y1, text)] with the line's box and its words joined by blanks."""
    lines = []
    for w in sorted(words, key=lambda w: (w[3], w[0])):
        for ln in lines:
            if abs(ln[-1][3] - w[3]) <= 1.0:
                ln.append(w)
                break
        else:
            lines.append([w])
    out = []
    for ln in lines:
        ln.sort(key=lambda w: w[0])
        out.append((min(w[0] for w in ln), min(w[1] for w in ln), max(w[2] for w in ln), max(w[3] for w in ln),
                    " ".join(w[4] for w in ln)))
    return out


def ground_under(areas, x):
    """The ground's height (points) at x: the highest line of the soil there, None without one."""
    at = [line_y(ln, x) for ln in areas if ln["shape"] == "line" and ln["element"] == "soil"]
    at = [y for y in at if y is not None]
    return min(at) if at else None


def strip_texts_away(sketch):
    """Faults: the value and end written for a strip at the ground that the frame cuts ("q = 30
    kN/m² ... bis 8.00 m") standing away from its strip: the lowest of its lines more than 0.6 cm
    over the arrows' tails (0.4 cm over the ground under the text) or struck by the arrows, or
    beside the strip's stretch. Set among the rows at the top it reads as a second load of the
    pointer there."""
    areas, loads, ppm, frame, words = sketch
    cm = 72 / 2.54
    out = []
    lines = sketch_text_lines(words)
    face = None
    for r in areas:
        if r["element"] == "wall" and r["shape"] == "box":
            face = r["box"][2] if face is None else max(face, r["box"][2])
    for (i, q, start, end) in loads:
        if end is None or face is None or abs(q) <= 0.001:
            continue
        # (a strip that begins inside the frame and ends beyond it; one beyond it is pointed to)
        drawn = [r for r in areas if r["element"] == "surcharge" and r["index"] == i]
        left = face + start * ppm
        if not drawn or left >= frame[2] or face + end * ppm <= max(r["box"][2] for r in drawn) + 0.01 * ppm:
            continue
        right = max(r["box"][2] for r in drawn)
        value, until = f"q = {q:g} kN/m²", f"bis {end:.2f} m"
        own = [ln for ln in lines if value in ln[4] or until in ln[4]]
        if not own:
            continue
        x0, x1 = min(ln[0] for ln in own), max(ln[2] for ln in own)
        bottom = max(ln[3] for ln in own)
        ground = ground_under(areas, (x0 + x1) / 2)
        if ground is None:
            continue
        tails = ground - 0.4 * cm
        if bottom < tails - 0.6 * cm or bottom > tails + 1.0 or x1 < left or x0 > right:
            out.append(f'the value and end of the strip of {q:g} kN/m² ("{own[0][4]}") stand '
                       f'{(tails - bottom) / cm:.2f} cm over its arrows\' tails (from {x0 / cm:.1f} to {x1 / cm:.1f} cm '
                       f'across, the strip from {left / cm:.1f} to {right / cm:.1f} cm), not at its strip in the sketch '
                       f'of page 1')
    return out


def labels_struck_by_arrows(sketch):
    """Faults: the surcharge's label "qA" in the sketch of page 1 reaching into the arrows of a
    surcharge (a surcharge's piece at least 0.35 cm high and 0.3 cm wide, the arrows' box, under
    the label's middle and more than 1 pt of the label's height inside it): the shafts run
    through the label."""
    areas, _, _, _, words = sketch
    cm = 72 / 2.54
    out = []
    arrows = [r for r in areas if r["element"] == "surcharge" and r["shape"] == "box"
              and r["box"][3] - r["box"][1] >= 0.35 * cm and r["box"][2] - r["box"][0] >= 0.3 * cm]
    for (a, b, c, d, t) in words:
        if t != "qA":
            continue
        mx = (a + c) / 2
        for r in arrows:
            x0, y0, x1, y1 = r["box"]
            if x0 <= mx <= x1 and min(d, y1) - max(b, y0) > 1.0:
                out.append(f'"qA" struck by the arrows of surcharge {r["index"] + 1} in the sketch of page 1 at '
                           f'({a / cm:.1f}, {b / cm:.1f}) cm')
                break
    return out


def line_y(ln, x):
    """The height (points) of a recorded line at x, None where it does not span x."""
    (ax, ay, bx, by) = ln["box"]
    if not min(ax, bx) - 0.01 <= x <= max(ax, bx) + 0.01:
        return None
    return ay if bx == ax else ay + (by - ay) * (x - ax) / (bx - ax)


def sketch_faults(log, path):
    """The faults of page 1's sketch read against the areas of its pieces (see above)."""
    sketch = sketch_areas(path, log)
    if sketch is None:
        return ["page 1 holds no drawing to read the sketch's areas against"]
    return (sketch_texts_over_wall(sketch) + strips_cut_unmarked(sketch) + marks_in_soil(sketch) +
            strip_texts_away(sketch) + labels_struck_by_arrows(sketch))


CM = 72 / 2.54  # points per cm
NUMBER = re.compile(r"^-?\d+\.\d+$")


@functools.lru_cache(maxsize=None)
def drawings(log):
    """The drawings named in the renderer's log, in its order: ((page, (x0, y0, x1, y1)), ...) in
    points (read once)."""
    out = []
    for line in open(log):
        f = line.split()
        if f and f[0] == "drawing":
            out.append((int(f[1]), tuple(float(v) for v in f[2:6])))
    return tuple(out)


def diagram_frames(log):
    """The frames of the diagrams named in the renderer's log (page 1's first drawing, the wall's
    sketch, apart): [(page, (x0, y0, x1, y1))] in points."""
    return [d for (k, d) in enumerate(drawings(log)) if not (k == 0 and d[0] == 1)]


def mark_runs(page, frame):
    """The thin horizontal lines in the column of a diagram's level marks (its frame's first 2.5
    cm) at least 0.5 cm long, as rules_of_page reads them: (y, x0, x1) in points. A mark's line
    runs from its triangle to the figure, 0.76 cm at times, and may stop short of the page's
    rules' 0.8 cm."""
    w, h, px = page_pixels(page)
    xa, xb = max(0, int(frame[0] / PT)), min(w, int((frame[0] + 2.5 * CM) / PT))
    ya, yb = max(0, int(frame[1] / PT) - 2), min(h, int(frame[3] / PT) + 3)
    dark = px.translate(bytes(1 if v < 110 else 0 for v in range(256)))
    rows = [dark[y * w + xa:y * w + xb] for y in range(ya, yb)]
    return [((ya + i + 0.5) * PT, (xa + j0) * PT, (xa + j1) * PT)
            for (i, j0, j1) in thin_runs(len(rows), xb - xa, None, 0.5, rows)]


@functools.lru_cache(maxsize=None)
def level_marks(page, frame):
    """The level marks of a diagram: their lines (thin horizontal lines that begin in the column
    of the marks, within 0.45 cm of the frame's left edge), the depths written in that column (a
    number and "m", within 1.5 cm of the frame's left edge), and the depth scale read from them:
    the highest line is the smallest depth written, the lowest the largest (the scale read from
    those lines, from lines that begin where the line under a depth begins and from shorter ones:
    see `mark_runs`; of scales that fit as many lines, the one that gives most of the marks'
    triangles a depth written, see `mark_triangles`). Returns (lines, texts, depth_of) with
    depth_of(y) the depth at y (points), None for fewer than two of either. Found once for each
    diagram (frame a tuple, the pages' rules and words read before): the callers only read what it
    returns. (Crowded marks stand in two columns: a depth of the outer one beside its triangle,
    tied to it by a short leader, the triangles and their lines further in, under the depths of
    the inner one.)"""
    x0, y0, x1, y1 = frame
    ws = [w for w in words_of_page(page) if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1]
    texts = []
    for w in ws:
        if NUMBER.match(w[4]) and -0.1 * CM <= w[0] - x0 <= 1.5 * CM and any(
                u[4] == "m" and 0 <= u[0] - w[2] <= 4 and abs(u[1] - w[1]) < 1 for u in ws):
            texts.append(w)
    def marks_of(found):
        runs = [(y, a) for (y, a, b) in found if y0 <= y <= y1 and 0.05 * CM <= a - x0]
        # (the starts of the lines under a depth: the text's bottom at most 0.4 cm above the
        # line, its left edge within 0.45 cm of the line's start)
        under = [a for (y, a) in runs if a - x0 <= 1.5 * CM and
                 any(abs(w[0] - a) <= 0.45 * CM and 0 <= y - w[3] <= 0.4 * CM for w in texts)]
        return sorted({round(y, 1) for (y, a) in runs if a - x0 <= 0.45 * CM or any(abs(a - u) <= 0.1 * CM for u in under)})
    lines = sorted({round(y, 1) for (y, a, b) in rules_of[page] if y0 <= y <= y1 and 0.05 * CM <= a - x0 <= 0.45 * CM})
    # (the scale read from the lines under the inner column's depths and from the shorter lines
    # too: a mark's line from its triangle to the figure, 0.76 cm at times)
    scaled = marks_of(rules_of[page] + mark_runs(page, frame))
    values = sorted({float(w[4]) for w in texts})
    if len(scaled) < 2 or len(values) < 2:
        return lines, texts, None
    # The scale that gives most lines a depth written (two lines and two depths set it; a line
    # hidden by a text or a figure beside it leaves the others to set it).
    marked = mark_triangles(page, frame)
    points = [t[3] for t in marked[3]] if marked else []
    best, found = None, (0, 0, 0, 0.0)
    for i, ya in enumerate(scaled):
        for yb in scaled[i + 1:]:
            for j, za in enumerate(values):
                for zb in values[j + 1:]:
                    scale = (yb - ya) / (zb - za)
                    tol = 0.04 * CM / scale + 0.006
                    hits = sum(1 for y in scaled if any(abs(za + (y - ya) / scale - z) <= tol for z in values))
                    # (on a tie, the scale that gives most of the marks' triangles a depth
                    # written at their points: with a line hidden, the lines of marks 0.05 m
                    # apart at the foot and two far above fit a scale one mark off as well)
                    pointed = sum(1 for y in points if any(abs(za + (y - ya) / scale - z) <= tol for z in values))
                    # (then the scale that sets the written depths nearest their own lines: two
                    # lines alone fit any two depths)
                    near = sum(1 for w in texts if abs(ya + (float(w[4]) - za) * scale - (w[1] + w[3]) / 2) <= 0.6 * CM)
                    # (then the lines farthest apart: a line read to a pixel at 100 dpi, 0.7 pt,
                    # sets the scale of two marks 0.3 m apart a point off 3 m below them)
                    if (hits, pointed, near, yb - ya) > found:
                        best, found = (ya, za, scale), (hits, pointed, near, yb - ya)
    ya, za, scale = best
    return lines, texts, lambda y: za + (y - ya) / scale


def level_mark_faults(log):
    """Faults: a level mark of a diagram without its depth (a line of the marks whose depth, read
    from the scale of the highest and the lowest mark, no text of the column writes), or a mark's
    depth touched by a mark's line (the line through its box away from its top and bottom
    fifth)."""
    out = []
    for (page, frame) in diagram_frames(log):
        lines, texts, depth_of = level_marks(page, frame)
        if depth_of is None or not lines:
            continue
        # (half a pixel of the line's place, and the depth's last decimal)
        tol = abs(depth_of(lines[0] + 0.04 * CM) - depth_of(lines[0])) + 0.006
        for y in lines:
            if not any(abs(float(w[4]) - depth_of(y)) <= tol for w in texts):
                out.append(f"level mark without its depth ({depth_of(y):.2f} m) at ({frame[0] / CM:.1f}, {y / CM:.1f}) cm, "
                           f"page {page}")
        for w in texts:
            h = w[3] - w[1]
            if any(w[1] + 0.2 * h < y < w[3] - 0.2 * h for y in lines):
                out.append(f'level mark "{w[4]} m" touches the line of a mark, page {page} at '
                           f"({w[0] / CM:.1f}, {w[1] / CM:.1f}) cm")
    return out


@functools.lru_cache(maxsize=None)
def mark_triangles(page, frame):
    """The level marks' drawings in a diagram's column of marks (see mark_drawing_faults): (left,
    right, edge, triangles, parts) in points, left and right the column's ends at FINE_DPI,
    triangles [(x0, y0, x1, y1)] (the base on y0, the point under its middle on y1), parts the
    dark runs of each mark [(y, x0, x1)]; None where the diagram shows no marks' lines. Found once
    for each diagram."""
    scale = FINE_DPI / 72.0
    tri_h = 0.22 * 0.6 * CM  # a triangle's height, points
    x0, y0, x1, y1 = frame
    # (the marks' lines begin at the leftmost place two lines near the frame's left edge begin
    # at: a column of texts beside the marks may stand left of them, the figures' lines right)
    near = [(a, b) for (y, a, b) in rules_of[page] if y0 <= y <= y1 and 0.05 * CM <= a - x0 <= 2.5 * CM]
    if not near:
        return None
    begins = [round(a / (0.05 * CM)) for (a, _) in near]
    shared = [k for k in set(begins) if begins.count(k) >= 2]
    if not shared:
        return None
    edge = min(shared) * 0.05 * CM
    lines = [(a, b) for (a, b) in near if abs(a - edge) <= 0.05 * CM]
    w, h, px = fine_pixels(page)
    dark = lambda i, j: 0 <= i < w and 0 <= j < h and px[j * w + i] < 110
    left, right = int((x0 - 0.1 * CM) * scale), int(min(min(b for (_, b) in lines), edge + 1.0 * CM) * scale)
    runs = []  # (row, first, last) in points
    for j in range(max(0, int(y0 * scale)), min(h, int(y1 * scale) + 1)):
        i = left
        while i <= right:
            if not dark(i, j):
                i += 1
                continue
            k = i
            while dark(k + 1, j):
                k += 1
            length = (k - i + 1) / scale
            if 0.11 * CM <= length <= 0.3 * CM and not dark(i - 1, j) and not dark(k + 1, j):
                runs.append((j / scale, i / scale, (k + 1) / scale))
            i = k + 1
    triangles = []
    # (a sign circle's own "+" or "-" reads like a triangle: its bar a base, the circle its
    # sides and point; a run through the middle of such a sign is that sign's bar)
    signs = [((a + c) / 2, (b + d) / 2) for (a, b, c, d, t) in words_of_page(page) if t.strip() in ("+", "-", "\u2212")]
    for (y, a, b) in runs:
        mid = (a + b) / 2
        if not 0.14 * CM <= b - a <= 0.26 * CM or not edge - 0.1 * CM <= mid <= edge + 0.7 * CM:
            continue
        if any(abs(mid - sx) < 0.05 * CM and abs(y - sy) < 0.05 * CM for (sx, sy) in signs):
            continue
        jp, ip = int((y + tri_h) * scale), int(mid * scale)
        if not any(dark(ip + di, jp + dj) for di in (-1, 0, 1) for dj in (-2, -1, 0, 1, 2)):
            continue
        # (its sides: dark a quarter of the base either side of its middle at half its height)
        jh, iq = int((y + tri_h / 2) * scale), int((b - a) / 4 * scale)
        if not all(any(dark(ip + side * iq + di, jh + dj) for di in (-2, -1, 0, 1, 2) for dj in (-1, 0, 1))
                   for side in (-1, 1)):
            continue
        # (and where they leave its base: dark near both its ends 0.03 cm under it; the water
        # symbol's upper bar, its shorter bar under it and a text or a triangle further down
        # read like a triangle otherwise)
        js = int((y + 0.03 * CM) * scale)
        if not all(any(dark(int((end + side * k * 0.01 * CM) * scale), js + dj) for k in range(0, 6) for dj in (-1, 0, 1))
                   for (end, side) in ((a, 1), (b, -1))):
            continue
        if any(abs(t[1] - y) < 0.06 * CM and abs((t[0] + t[2]) / 2 - mid) < 0.05 * CM for t in triangles):
            continue  # (a further row of a triangle found)
        triangles.append((a, y, b, y + tri_h))
    # (a mark's runs: its triangle's rows and the water symbol's bars under its point)
    parts = [(y, a, b) for (y, a, b) in runs if any(
        abs((a + b) / 2 - (t[0] + t[2]) / 2) < 0.05 * CM and t[1] - 0.5 <= y <= t[3] + 0.12 * CM for t in triangles)]
    return left, right, edge, triangles, parts


def mark_drawing_faults(log):
    """Faults: a level mark's triangle that overlaps another mark's triangle, or a mark's drawing
    (a triangle, the water symbol's bars) through a word of its diagram (a mark's depth or any
    other text). Read from the page rendered at 200 dpi in the column of the marks (from 0.1 cm
    left of the frame to where the marks' lines end, at the figure, and 1 cm right of where
    they begin at most; the lines begin where the
    leftmost two thin lines within 2.5 cm of the frame's left edge begin alike): a bar or a triangle's base
    is a dark row run 0.11 to 0.3 cm long (a figure's crossbar is
    shorter), light at both ends; a triangle is such a run 0.14 to
    0.26 cm long (its base, 0.19 cm at the marks' size) whose middle, up to 0.7 cm right of where
    the lines begin, is dark again 0.13 cm below it (its point on the mark's line) and whose
    sides are dark a quarter of its length either side of the middle halfway down and within
    0.05 cm of its ends 0.03 cm down, its box the run over that height; a mark's runs are
    its triangle's and those centred alike up to 0.12 cm under its point (the water symbol's
    bars; a figure's value lines in the column are none). A mark's run through a word's middle
    three fifths (not within 0.5 pt of its ends) strikes it, and so does a triangle
    whose box overlaps that part of the word by more than 0.5 pt either way."""
    out = []
    scale = FINE_DPI / 72.0
    for (page, frame) in diagram_frames(log):
        x0, y0, x1, y1 = frame
        found = mark_triangles(page, frame)
        if found is None:
            continue
        left, right, edge, triangles, parts = found
        at = lambda x, y: f"page {page} at ({x / CM:.1f}, {y / CM:.1f}) cm"
        for i, t in enumerate(triangles):
            for u in triangles[i + 1:]:
                if min(t[2], u[2]) - max(t[0], u[0]) > 0.5 and min(t[3], u[3]) - max(t[1], u[1]) > 0.5:
                    out.append(f"level mark triangles overlap, {at(t[0], t[1])} and ({u[0] / CM:.1f}, {u[1] / CM:.1f}) cm")
        for (a, b, c, d, text) in words_of_page(page):
            if not (a >= x0 - 1 and c <= x1 + 1 and b >= y0 - 1 and d <= y1 + 1) or c < left / scale or a > right / scale:
                continue
            top, bottom = b + 0.2 * (d - b), d - 0.2 * (d - b)
            if any(top < y < bottom and min(c, e) - max(a, s) > 0.5 for (y, s, e) in parts):
                out.append(f'"{text}" struck by a level mark\'s bar or triangle, {at(a, b)}')
            elif any(min(c, t[2]) - max(a, t[0]) > 0.5 and min(bottom, t[3]) - max(top, t[1]) > 0.5 for t in triangles):
                out.append(f'"{text}" struck by a level mark\'s triangle, {at(a, b)}')
    return out


def mark_text_faults(log):
    """Faults: a level mark's depth that reads as another mark's: its text level with the triangle
    of a mark of another depth (the middle three fifths of its box and the triangle's height
    shared by more than 0.5 pt, less than 0.5 cm apart
    across) or right over it (across its middle, its bottom at most 0.2 cm over the triangle's
    base), as a mark's text stands over its own triangle; and a ground-water symbol (a triangle with
    bars under its point, see mark_triangles) set beside the triangle of another depth (apart
    across by less than 1 cm, their heights less than 0.05 cm apart) with no line of its own under
    its point. The depths read from the level marks' scale (see level_marks)."""
    out = []
    for (page, frame) in diagram_frames(log):
        lines, texts, depth_of = level_marks(page, frame)
        found = mark_triangles(page, frame)
        if depth_of is None or found is None:
            continue
        _, _, _, triangles, parts = found
        tol = abs(depth_of(0.06 * CM) - depth_of(0.0)) + 0.006
        at = lambda x, y: f"page {page} at ({x / CM:.1f}, {y / CM:.1f}) cm"
        for w in texts:
            z = float(w[4])
            for t in triangles:
                zt = depth_of(t[3])
                if abs(zt - z) <= tol:
                    continue
                apart = max(t[0] - w[2], w[0] - t[2], 0.0)
                # (the text's height: the middle three fifths of its box, without the room of
                # its font above the figures and below their baseline)
                h = w[3] - w[1]
                level = min(w[3] - 0.2 * h, t[3]) - max(w[1] + 0.2 * h, t[1]) > 0.5 and apart < 0.5 * CM
                over = w[0] < (t[0] + t[2]) / 2 < w[2] and 0 <= t[1] - w[3] <= 0.2 * CM
                if level or over:
                    out.append(f'level mark "{w[4]} m" {"level with" if level else "over"} the triangle of the mark at '
                               f"{zt:.2f} m, {at(w[0], w[1])}")
                    break
        water = [t for t in triangles if any(t[3] + 0.02 * CM < y <= t[3] + 0.12 * CM and
                                             abs((a + b) / 2 - (t[0] + t[2]) / 2) < 0.05 * CM for (y, a, b) in parts)]
        grey = fine_pixels(page)
        scale = FINE_DPI / 72.0

        def on_line(v):
            """Whether a dark row runs on from the symbol's point 0.25 cm to either side (its
            bars beside it make no thin line of it)."""
            gw, gh, px = grey
            for dj in (-2, -1, 0, 1, 2):
                j = int(v[3] * scale) + dj
                for (xa, xb) in ((v[2] + 0.02 * CM, v[2] + 0.27 * CM), (v[0] - 0.27 * CM, v[0] - 0.02 * CM)):
                    ia, ib = int(xa * scale), int(xb * scale)
                    if 0 <= j < gh and 0 <= ia and ib < gw and all(px[j * gw + i] < 110 for i in range(ia, ib)):
                        return True
            return False
        for v in water:
            zv = depth_of(v[3])
            if on_line(v):
                continue
            for t in triangles:
                if t in water or abs(depth_of(t[3]) - zv) <= tol:
                    continue
                apart = max(t[0] - v[2], v[0] - t[2])
                if 0 < apart < 1.0 * CM and max(t[1], v[1]) - min(t[3], v[3] + 0.1 * CM) < 0.05 * CM:
                    out.append(f"ground-water symbol at {zv:.2f} m beside the triangle of the mark at {depth_of(t[3]):.2f} m "
                               f"without a line of its own, {at(v[0], v[1])}")
                    break
    return out


def earth_mark_faults(log):
    """Faults: a diagram of earth or water pressure (its title right above it names "Erddruck" or
    "Wasserdruck") that leaves out a level another one of the same depths (the same first and
    last mark) marks: the ground-water table marked beside one figure and not beside another."""
    out = []
    marked = []
    for (page, frame) in diagram_frames(log):
        x0, y0, x1, _ = frame
        title = " ".join(w[4] for w in sorted(words_of_page(page), key=lambda w: (round(w[1]), w[0]))
                         if y0 - 1.2 * CM <= w[3] <= y0 + 0.1 * CM and w[0] >= x0 - 1 and w[2] <= x1 + 1)
        if not re.search(r"Erddruck|Wasserdruck", title):
            continue
        depths = {float(w[4]) for w in level_marks(page, frame)[1]}
        if len(depths) >= 2:
            marked.append((page, frame, depths))
    for (page, frame, depths) in marked:
        for (_, _, others) in marked:
            if min(others) == min(depths) and max(others) == max(depths):
                for z in sorted(others - depths):
                    out.append(f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm marks no level "
                               f"{z:.2f} m (another diagram of the earth pressure marks it)")
                    depths = depths | {z}
    return out


def value_texts(value, decimals):
    """The texts a diagram may write for a table's value (printed to two decimals, so rounded
    either way at a half)."""
    out = set()
    for v in (value - 0.005, value, value + 0.005):
        t = f"{v:.{decimals}f}"
        out.add("0." + "0" * decimals if re.fullmatch(r"-0\.0*", t) else t)
    return out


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


def table_blocks(page, below, until, remarks=False):
    """The rows of figures of page `page` below `below` (points) and of the pages after it (up to
    eight), before `until` (page, points): blocks of rows that begin with a depth, then numbers ("---" for none):
    [Block]. A table that goes on at the top of the next page (its head
    repeated) is one block. With `remarks`, a row that ends in a remark (words after its numbers,
    such as "nicht geführt !") is read as its numbers. A block's head is the last line above it
    on its page that begins with the depth column's "z" (with the subscripts set lower beside
    its symbols)."""
    blocks, last = [], None
    for n, top in [(page, below)] + [(page + k, 0.0) for k in range(1, 9)]:
        if n > count:
            continue
        rows = {}
        page_words = words_of_page(n)
        for w in page_words:
            if w[1] > top and (n, w[1]) < until:
                rows.setdefault(round(w[1]), []).append(w)
        # (a subscript set lower, the "k" of a remark "ek > d/3", belongs to the line of its
        # letter: its middle lies in that line's height)
        for key in sorted(rows)[1:]:
            before = max((k for k in rows if k < key), default=None)
            if before is not None and all(min(u[1] for u in rows[before]) <= (w[1] + w[3]) / 2 <=
                                          max(u[3] for u in rows[before]) for w in rows[key]):
                rows[before] += rows.pop(key)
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


def figure_labels(page, frame, level_texts):
    """The value labels of a diagram's figures: numbers in its frame, apart from the level marks'
    depths, grouped by the edge they are set to (an active figure's right-aligned labels end at
    one x, a passive figure's begin at one x): [[word]] with two labels or more."""
    x0, y0, x1, y1 = frame
    ws = [w for w in words_of_page(page) if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1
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
                     if figure_symbol(page, frame, [w], right, edge)), None)
        groups.append((side, [w]))
    figures = beside_columns(groups)
    for labels in figures:
        labels.symbol = figure_symbol(page, frame, labels, labels.right, labels.edge)
    return figures


def figure_symbol(page, frame, labels, right, edge):
    """The symbol over a figure's labels ("U" and its subscript "d" read "Ud", "min A" and "sa"
    read "minAsa"): a heading (see heading_runs) above its highest label, in the frame's first
    1.5 cm, that ends at the label column's edge (a right-aligned column's) or begins there; ""
    where none stands so."""
    x0, y0, x1, y1 = frame
    above = min(w[1] for w in labels)
    ws = [w for w in words_of_page(page) if x0 - 1 <= w[0] and w[2] <= x1 + 1 and y0 - 1 <= w[1] and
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
        if right is None:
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


def required_rows(column, zs, decimals):
    """The rows of a table's column [(depth, value)] that its figure must write, by their index:
    the head and the foot where the column's first and last rows stand at a level mark (depths
    zs; a table whose rows stop where the wall is not designable ends above the foot), the
    largest and the smallest value (where it is not 0, of a column that spans the diagram's
    depths), and both rows of every step (see step_rows)."""
    wanted = [i for i in (0, len(column) - 1) if any(abs(column[i][0] - z) <= 0.015 for z in zs)]
    top = max(range(len(column)), key=lambda i: column[i][1])
    low = min(range(len(column)), key=lambda i: column[i][1])
    if column[top][1] > 0.005 and len(wanted) == 2:
        wanted.append(top)
    if column[low][1] < -0.005 and len(wanted) >= 2:
        wanted.append(low)
    for i in step_rows(column, decimals):
        wanted += [i, i + 1]
    return sorted(set(wanted))


def step_rows(column, decimals):
    """The steps of a table's column [(depth, value)], as the index of each step's upper row:
    two rows of one depth whose values read apart at `decimals` (the figure draws the step and
    writes both its values, however small the step). In a table that prints each band's ends
    (a row repeated where two bands meet), two rows each repeated so are the ends of one band
    whose depths the table prints alike (-78.88 at 0.875 m and -79.00 at 0.884 m, both "0.88"):
    no step."""
    out = []
    for i in range(len(column) - 1):
        (z1, v1), (z2, v2) = column[i], column[i + 1]
        if abs(z1 - z2) >= 0.005 or value_texts(v1, decimals) & value_texts(v2, decimals):
            continue
        if 0 < i and i + 2 < len(column) and column[i - 1] == column[i] and column[i + 1] == column[i + 2]:
            continue
        out.append(i)
    return out


def level_run(column, i, decimals):
    """The stretch of rows next to row i that read as its value at `decimals` (a level run: the
    value may be written anywhere along it), as the indices of its first and last row."""
    texts_v = value_texts(column[i][1], decimals)
    j0 = j1 = i
    while j0 > 0 and value_texts(column[j0 - 1][1], decimals) & texts_v:
        j0 -= 1
    while j1 + 1 < len(column) and value_texts(column[j1 + 1][1], decimals) & texts_v:
        j1 += 1
    return j0, j1


Figure = collections.namedtuple("Figure", "page frame labels at column decimals tol zs depth_of by_symbol")


def matched_figures(log, remarks=False, few_all=True):
    """Each labelled figure of the diagrams with the column of the table that it draws (see
    best_column; `remarks` as table_blocks reads them): [Figure], with its labels' depths (`at`),
    the digits of its labels, the depths of its level marks (`zs`), the depth scale and 0.8 cm
    in depth (`tol`). A figure whose labels read no column is matched by its symbol where the
    tables are read with their remark rows: the column whose head writes it, in a table that
    begins before the next diagram (a figure that writes one label, or values no column holds
    at their depths); a figure matched neither way is not read."""
    frames = sorted(diagram_frames(log), key=lambda d: (d[0], d[1][1]))
    for k, (page, frame) in enumerate(frames):
        until = (frames[k + 2][0], frames[k + 2][1][1]) if k + 2 < len(frames) else (count + 1, 0.0)
        after = (frames[k + 1][0], frames[k + 1][1][1]) if k + 1 < len(frames) else (count + 1, 0.0)
        _, texts, depth_of = level_marks(page, frame)
        if depth_of is None:
            continue
        zs = sorted(float(w[4]) for w in texts)
        tol = abs(depth_of(0.8 * CM) - depth_of(0.0))
        blocks = table_blocks(page, frame[3], until, remarks)
        for labels in figure_labels(page, frame, texts):
            decimals = len(labels[0][4].split(".")[1])
            at = [depth_of((w[1] + w[3]) / 2) for w in labels]  # the depth beside each label
            column = best_column(labels, at, blocks, zs, tol, decimals, few_all=few_all) if len(labels) >= 2 else None
            # (a table read without its rows that end in a remark is cut into pieces, no head or
            # foot of its own: a figure is matched by its symbol to the whole table only)
            by_symbol = column is None and remarks
            if by_symbol:
                column = symbol_column(labels.symbol, blocks, after, zs, tol)
            if column is not None:
                yield Figure(page, frame, labels, at, column, decimals, tol, zs, depth_of, by_symbol)


def symbol_column(symbol, blocks, before, zs, tol):
    """The column [(depth, value)] of the first table beginning before `before` (page, points)
    whose head writes `symbol` over it and whose rows lie within the diagram's depths, or None."""
    if not symbol:
        return None
    for block in blocks:
        if block.start >= before:
            break
        for j, head in enumerate(block.heads):
            column = [(z, v[j]) for (z, v) in block if j < len(v) and v[j] is not None]
            if head == symbol and len(column) >= 2 and zs[0] - tol <= column[0][0] and column[-1][0] <= zs[-1] + tol:
                return column
    return None


def diagram_value_faults(log):
    """Faults: a diagram's figure that does not write a value its table holds: the head's and the
    foot's, the largest and the smallest (where it is not 0), and both values of every step (two
    rows of one depth whose values read apart, see step_rows), each within 0.8 cm of its depth
    (the depth read from the level marks; a label led to its line by a leader may stand that
    far), or where the column runs level to it from a written value. The table is the one whose
    column matches most of the figure's labels at their depths (below it on its page and on the
    pages after it, page, before the diagram after the next); a figure matching none is not
    compared."""
    out = []
    for f in matched_figures(log):
        labels, at, best, decimals, tol, page, frame = f.labels, f.at, f.column, f.decimals, f.tol, f.page, f.frame
        for i in required_rows(best, f.zs, decimals):
            z, v = best[i]
            texts_v = value_texts(v, decimals)
            j0, j1 = level_run(best, i, decimals)
            lo, hi = best[j0][0] - tol, best[j1][0] + tol
            if any(w[4] in texts_v and lo <= zl <= hi for (w, zl) in zip(labels, at)):
                continue
            out.append(f'diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm does not write '
                       f'{v:.2f} at {z:.2f} m (its table\'s value; the figure writes '
                       f'{", ".join(w[4] for w in sorted(labels, key=lambda w: w[1]))})')
    return out


def half_away(value, decimals):
    """A table's printed value (its text as the float that reads it back) rounded in decimal to
    `decimals`, halves away from zero, as the diagram's label writes it: 22.75 gives "22.8"."""
    import decimal
    d = decimal.Decimal(repr(value)).quantize(decimal.Decimal(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_UP)
    t = f"{d:.{decimals}f}"
    return "0." + "0" * decimals if re.fullmatch(r"-0\.0*", t) else t


def label_columns(log):
    """Each labelled figure of a diagram with the column of the table that it draws: the column
    whose values at the labels' depths read as most of its labels (either rounding of a half),
    among the tables below it and on the pages after it, up to the diagram after the next:
    [(page, frame, [(label word, its depth)], [(depth, value)], decimals)]."""
    # (among columns read as many labels, the one whose head and foot values they read, as a
    # figure writes its own (a nearer table's column of other values may read two labels by
    # chance: a moment's 0.15 and 0.31 near the labels "0.1" and "0.3" of U_s 0.050 and 0.341);
    # then the table nearest after the diagram: the one it draws, not a later table whose rows
    # near the labels' middles print the same values)
    return [(f.page, f.frame, list(zip(f.labels, f.at)), f.column, f.decimals, f.tol)
            for f in matched_figures(log, few_all=False)]


def labels_rounded_off_table(log):
    """Faults: a diagram's value label that reads its table's value rounded the other way: the
    table prints 22.75, the label must read "22.8" (the printed text rounded half away from zero),
    not "22.7". A label is taken for the rows near its depth whose value it reads either way; it
    is wrong when none of them, rounded half away from zero, gives its text."""
    out = []
    for (page, frame, labels, column, decimals, tol) in label_columns(log):
        for (w, zl) in labels:
            near = [v for (z, v) in column if abs(z - zl) <= tol and w[4] in value_texts(v, decimals)]
            if near and all(half_away(v, decimals) != w[4] for v in near):
                out.append(f'diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm writes "{w[4]}" '
                           f'at {zl:.2f} m for its table\'s {near[0]:.2f}: read as the table, "{half_away(near[0], decimals)}"')
    return out


def diagrams_parted_from_tables(log):
    """Faults: a diagram that ends a page while its table begins the next: nothing of page n
    stands below the diagram's frame, and the first line of page n + 1 is a table's head (its
    first word the depth column's "z"), or its title above it. A diagram and the table of its values are read together,
    as a table and its forces are; a diagram and a table taller together than a page (25 cm of
    its 26) cannot be."""
    out = []
    for (page, frame) in diagram_frames(log):
        if page >= count or any(w[1] > frame[3] + 1 for w in words_of_page(page)):
            continue
        lines = page_lines(page + 1)
        # (a table's title of a line of its own, not bold, may stand above its head; a bold
        # heading heads another display)
        if len(lines) > 1 and not re.match(r"z\s", line_text(lines[0]) + " ") and len(line_text(lines[0])) <= 70 and \
                not any(p[4] for p in lines[0]["pieces"]) and re.match(r"z\s", line_text(lines[1]) + " "):
            lines = lines[1:]
        if lines and re.match(r"z\s", line_text(lines[0]) + " "):
            # (the table's lines, each right under the one before: a diagram and a table that do
            # not fit one page together are parted whatever the layout)
            bottom = lines[0]["bottom"]
            for line in lines[1:]:
                if line["top"] - bottom > 0.5 * line["height"]:
                    break
                bottom = line["bottom"]
            if (frame[3] - frame[1]) + (bottom - lines[0]["top"]) * PX > 25.0 * CM:
                continue
            out.append(f'diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm ends the page, '
                       f'its table "{line_text(lines[0])[:40]}" begins page {page + 1}')
    return out


# ---------------------------------------------------------------------------------------------
# Each value of a diagram at its own depth: beside its line or tied there by its own leader, in
# the order of the depths.

K_CM = 1 / 15  # a label's room from its line (cm)


def best_column(labels, at, blocks, zs, tol, decimals, by_ends=True, few_all=True):
    """The table column that most of a figure's labels read at their depths: [(depth, value)] or
    None. Among equals the one whose head and foot values are labelled at their depths (by_ends), then the table
    nearest after the diagram, then the column whose extremes some label writes; at least two and 0.8 of the labels read, all of three or fewer
    (few_all)."""
    best, score = None, (0, 0, 0, 0, 0.0)
    for b, block in enumerate(blocks):
        for j in range(len(block[0][1])):
            column = [(z, v[j]) for (z, v) in block if j < len(v) and v[j] is not None]
            if len(column) < 2 or column[0][0] < zs[0] - tol or column[-1][0] > zs[-1] + tol:
                continue
            hits, off = 0, 0.0
            for (w, zl) in zip(labels, at):
                near = [abs(z - zl) for (z, v) in column if abs(z - zl) <= tol and w[4] in value_texts(v, decimals)]
                if near:
                    hits, off = hits + 1, off - min(near)
            # (a head or foot value labelled at its depth: A_si's head 4.00 is no end of the
            # figure of A_sa that writes 4.6 at the head and 4.0 at the foot)
            def labelled(rows):
                return sum(1 for (z, v) in rows
                           if any(w[4] in value_texts(v, decimals) and abs(zl - z) <= tol for (w, zl) in zip(labels, at)))
            ends = labelled((column[0], column[-1])) if by_ends else 0
            # (of one table, the column whose largest and smallest values some label writes: the
            # ratio column U, 0.000 at its head and 0.032 at 1.48 m, is the one two labels "0.0"
            # write, not the column N_Rd beside it, 0.00 at the head, the foot and rows nearer
            # 1.48 m, whose -266.62 no label writes)
            extremes = sum(1 for v in (max(v for (_, v) in column), min(v for (_, v) in column))
                           if any(w[4] in value_texts(v, decimals) for w in labels)) if by_ends else 0
            if (hits, ends, -b, extremes, off) > score:
                best, score = column, (hits, ends, -b, extremes, off)
    if best is None or score[0] < max(2, 0.8 * len(labels)) or few_all and len(labels) <= 3 and score[0] < len(labels):
        return None
    return best


def dark_path(grey, p, q):
    """Whether a thin line runs from p to q (points): every one of 24 points along it has a dark
    or coloured pixel within 1.5 pixels (at FINE_DPI; a slanted leader in a figure's colour is
    drawn as pixels of 125 to 150 grey, one in three or four darker than 140)."""
    w, h, px = grey
    s = FINE_DPI / 72.0
    for i in range(25):
        x = (p[0] + (q[0] - p[0]) * i / 24) * s
        y = (p[1] + (q[1] - p[1]) * i / 24) * s
        if not any(0 <= int(x) + dx < w and 0 <= int(y) + dy < h and px[(int(y) + dy) * w + int(x) + dx] < 200
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return False
    return True


def column_lines(grey, edge_x, right, top, bottom):
    """The lines that run across a figure's label column to its edge (in any colour: dark or
    coloured pixels, 2 pixels high at most, over nine tenths of the column's last 0.45 cm and at
    its edge, where a label's glyphs, with the gaps between them, do not reach), as the y of
    their middles (points)."""
    w, h, px = grey
    s = FINE_DPI / 72.0
    side = -1 if right else 1
    a, b = sorted((int((edge_x + side * 0.02 * CM) * s), int((edge_x + side * 0.45 * CM) * s)))
    a, b = max(a, 0), min(b, w - 1)

    def line_row(j):
        row = px[j * w + a:j * w + b + 1]
        return sum(1 for v in row if v < 200) >= 0.9 * len(row)
    rows = [j for j in range(max(0, int(top * s)), min(h, int(bottom * s) + 1)) if line_row(j)]
    out, run = [], []
    for j in rows + [None]:
        if run and (j is None or j != run[-1] + 1):
            if len(run) <= 3:
                out.append((run[0] + run[-1] + 1) / 2 / s)
            run = []
        if j is not None:
            run.append(j)
    return out


def tied_by_leader(grey, word, y, right, edge_x):
    """Whether a leader ties a label (word) to the line at y (points): in the label column (its
    text set to the column's edge `edge_x`, right-aligned for an active figure), a vertical line
    just beyond the edge from y to the text's near edge; in the column beside it, a line from y
    beyond the column's edge slanting to the text (ending short of it, beside its height)."""
    a, b, c, d, _ = word
    near = b if (b + d) / 2 > y else d
    side = 1 if right else -1
    beside = abs((c if right else a) - edge_x) > 0.1 * CM
    if not beside:
        for dx in [0.02 * CM * i for i in range(1, 10)]:
            x = edge_x + side * dx
            if dark_path(grey, (x, y), (x, near)):
                return True
        return False
    start = a if right else c
    # (the leader's start out along the line, its end short of the text's first glyph)
    for back in [0.1 * CM + 0.02 * CM * i for i in range(0, 16)]:
        for short in (0.04 * CM, 0.08 * CM, 0.12 * CM, 0.16 * CM):
            for end in [b + (d - b) * k / 8 for k in range(1, 8)]:
                if short < back and dark_path(grey, (start - side * back, y), (start - side * short, end)):
                    return True
    return False


def diagram_placement_faults(log):
    """Faults: a diagram's value label that stands away from its own depth's line without its own
    leader there (its nearer edge more than k + half its height from the line, k = 1/15 cm, or a
    line of the column nearer to it than its own), labels out of the order of their depths (a
    jump's upper value below its lower one), a value that must be written (see
    diagram_value_faults) not written at its depth so."""
    out = []
    greys = {}
    for f in matched_figures(log, remarks=True):
        labels, column, decimals, page, frame, zs, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.zs, f.depth_of
        y_of = lambda z: frame[1] + (z - depth_of(frame[1])) / (depth_of(frame[1] + CM) - depth_of(frame[1])) * CM
        if page not in greys:
            greys[page] = fine_pixels(page)
        grey = greys[page]
        right, edge_x = labels.right, labels.edge
        lines = column_lines(grey, edge_x, right, frame[1], frame[3])
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        placed = []  # (label's middle, row index, text, rows it may read) of each label placed at its own depth
        written = set()  # the rows some label is placed at
        for w in labels:
            a, b, c, d, t = w
            h = d - b
            rows = [i for (i, (z, v)) in enumerate(column) if t in value_texts(v, decimals)]
            if not rows:
                continue
            ok = None
            readings = []  # every row it is placed at, or tied to by a leader (a label of several rows)
            spots = [(i, y_of(column[i][0])) for i in rows]
            # (a figure matched by its symbol may run beyond its table's rows, the wall's weight
            # from the wall's head where the table of the earth pressure begins at the ground: its
            # end value, level, stands at the marks beyond that end)
            if f.by_symbol:
                spots += [(i, y_of(z)) for i in {0, len(column) - 1} & set(rows) for z in zs
                          if (z < column[0][0] - 0.005 if i == 0 else z > column[-1][0] + 0.005)]
            for i, y in sorted(spots, key=lambda s: abs(s[1] - (b + d) / 2)):
                # (the line drawn there, where the scale read from the marks is off by a pixel)
                y = min((l for l in lines if abs(l - y) <= 2.5), key=lambda l: abs(l - y), default=y)
                gap = min(abs(b - y), abs(d - y))
                own_side = (b + d) / 2 > y and b > y - 1.5 or (b + d) / 2 <= y and d < y + 1.5
                nearer = [l for l in lines if abs(l - y) > 1.0 and min(abs(b - l), abs(d - l)) < gap - 0.5]
                # (a label that reads as the value of several rows stands for each it is placed at;
                # its leader is looked for until it is placed once)
                if own_side and gap <= K_CM * CM + h / 2 + 1.0 and not nearer or \
                        ok is None and tied_by_leader(grey, w, y, right, edge_x):
                    written.add(i)
                    ok = i if ok is None else ok
                    readings.append(i)
                elif len(rows) > 1 and tied_by_leader(grey, w, y, right, edge_x):
                    # (a label that reads as several rows' values, beside the column, may be tied
                    # to another one of them than the nearest: the leaders of close depths meet)
                    readings.append(i)
            if ok is None:
                out.append(f'{where}: "{t}" stands at {depth_of((b + d) / 2):.2f} m, away from the line of its depth '
                           f'({", ".join(f"{column[i][0]:.2f}" for i in rows)} m) without a leader')
                continue
            placed.append(((b + d) / 2, ok, t, readings))
        # In the order of their depths (down the page; a jump's rows in the table's order): each
        # label read as the first of its rows that follows the row of the label above it.
        placed.sort(key=lambda p: p[:3])
        after = lambda i, j: not (column[j][0] < column[i][0] - 0.005 or abs(column[j][0] - column[i][0]) <= 0.005 and j < i)
        i1, t1 = None, None
        for (y2, i2, t2, readings) in placed:
            if i1 is not None:
                following = sorted((j for j in readings if after(i1, j)), key=lambda j: (column[j][0], j))
                if following:
                    i2 = following[0]
                else:
                    z1, z2 = column[i1][0], column[i2][0]
                    out.append(f'{where}: "{t2}" ({z2:.2f} m) stands below "{t1}" ({z1:.2f} m): the labels are out of '
                               f'the order of their depths')
            i1, t1 = i2, t2
        # The values that must be written, each at its own depth so (or on a level run of rows
        # that read the same next to it).
        top = max(range(len(column)), key=lambda i: column[i][1])
        low = min(range(len(column)), key=lambda i: column[i][1])
        for i in required_rows(column, zs, decimals):
            texts_v = value_texts(column[i][1], decimals)
            j0, j1 = level_run(column, i, decimals)
            # (an extreme the column reaches at two depths, σ_c -11.926 at 2.67 m and 2.83 m,
            # written at either)
            if i in (top, low) and any(column[j][1] == column[i][1] for j in written):
                continue
            if not any(j0 <= j <= j1 and value_texts(column[j][1], decimals) & texts_v for j in written):
                out.append(f'{where}: {column[i][1]:.2f} at {column[i][0]:.2f} m is not written at its depth '
                           f'(beside its line or tied there by a leader)')
    return out


def step_slot_faults(log):
    """Faults: a diagram's label in the place right over or under a step's line (see step_rows;
    in the label column, its near edge within k and half its height of the line on that side, no
    line between: where a value of the step stands) that reads a value of another depth,
    without its own leader: there it reads as the step's upper or lower value, even where it
    stands by its own line too (a band one label high under a step 7.33 -> 6.37 at 1.20 m whose
    lower value is not written, 9.33 of 1.60 m over that band's foot: read as a rise)."""
    out = []
    greys = {}
    for f in matched_figures(log, remarks=True):
        labels, column, decimals, page, frame, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.depth_of
        steps = step_rows(column, decimals)
        if not steps:
            continue
        y_of = lambda z: frame[1] + (z - depth_of(frame[1])) / (depth_of(frame[1] + CM) - depth_of(frame[1])) * CM
        if page not in greys:
            greys[page] = fine_pixels(page)
        grey = greys[page]
        lines = column_lines(grey, labels.edge, labels.right, frame[1], frame[3])
        snap = lambda y: min((l for l in lines if abs(l - y) <= 2.5), key=lambda l: abs(l - y), default=y)
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        for i in steps:
            z = column[i][0]
            y = snap(y_of(z))
            for w in labels:
                a, b, c, d, t = w
                if abs((c if labels.right else a) - labels.edge) > 0.1 * CM:
                    continue  # (a text in the column beside has its leader)
                below = (b + d) / 2 > y
                gap = b - y if below else y - d
                own_value = column[i + 1 if below else i][1]
                if not -1.5 <= gap <= K_CM * CM + (d - b) / 2 or t in value_texts(own_value, decimals):
                    continue
                # (a line between it and the step's line: it stands by that line)
                if any(1.0 < (l - y if below else y - l) < (b - y if below else y - d) + 0.5 for l in lines):
                    continue
                rows = [j for (j, (zj, v)) in enumerate(column) if t in value_texts(v, decimals)]
                # (a value of the step's own depth on the wrong side is out of order: see
                # diagram_placement_faults)
                if not rows or any(abs(column[j][0] - z) < 0.005 for j in rows):
                    continue
                if any(tied_by_leader(grey, w, snap(y_of(column[j][0])), labels.right, labels.edge) for j in rows):
                    continue
                out.append(f'{where}: "{t}" ({", ".join(f"{column[j][0]:.2f}" for j in rows)} m) stands right '
                           f'{"under" if below else "over"} the step at {z:.2f} m ({column[i][1]:.2f} -> '
                           f'{column[i + 1][1]:.2f}) without a leader, as its {"lower" if below else "upper"} value')
    return out


TEXT_OF_BOX = 0.63  # a label's text height (its figures' capitals) in its box (0.2 cm in 9.0 pt)


def side_value_faults(log):
    """Faults: a value of a figure set in the column beside its label column (see beside_columns)
    within one text height of a label of another depth in the label column (less than a text
    height between them down the page: side by side, the two read as one row); and two values of
    one step (two rows of one depth, see step_rows), one in each column, that read against the
    step's order: the lower value on a row above the upper one, or on the same row (their middles
    less than half a text height apart) left of it. A label's depths are the rows of its figure's
    table (see matched_figures) whose value it reads, within 0.8 cm of its place (a text beside
    stands away from its line, tied there by its leader); a pair of labels is read as either of
    their depths (a label that reads the value of two rows may be the other row's) and is a fault
    only where every reading is one. The text height: the figures' capitals, TEXT_OF_BOX of a
    label's box."""
    out = []
    for f in matched_figures(log, remarks=True):
        labels, column, decimals, page, frame, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.depth_of
        right, edge = labels.right, labels.edge
        near = lambda w: abs((w[2] if right else w[0]) - edge) <= 0.1 * CM
        side = [w for w in labels if not near(w)]
        if not side:
            continue
        main = [w for w in labels if near(w)]
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        mid = lambda w: (w[1] + w[3]) / 2

        def rows(w):
            z = depth_of(mid(w))
            return [i for (i, (zi, v)) in enumerate(column) if w[4] in value_texts(v, decimals) and abs(zi - z) <= f.tol]
        for s in side:
            rs = rows(s)
            for m in main:
                rm = rows(m)
                if not rs or not rm:
                    continue
                h = TEXT_OF_BOX * min(s[3] - s[1], m[3] - m[1])
                apart = abs(mid(s) - mid(m)) >= 2 * h - 0.5

                def fine(i, j):
                    """Whether s read as row i and m as row j read rightly."""
                    if abs(column[i][0] - column[j][0]) >= 0.005:
                        return apart
                    if i == j:
                        return True
                    # (of one depth: the upper row's value read before the lower's)
                    up, low = (s, m) if i < j else (m, s)
                    if abs(mid(up) - mid(low)) < h / 2:
                        return up[0] < low[0]
                    return mid(up) < mid(low)
                if any(fine(i, j) for i in rs for j in rm):
                    continue
                steps = [(i, j) for i in rs for j in rm if i != j and abs(column[i][0] - column[j][0]) < 0.005]
                if steps:
                    a, b = sorted(steps[0])
                    up, low = (s, m) if steps[0][0] < steps[0][1] else (m, s)
                    fault = (f'{where}: the step at {column[a][0]:.2f} m ({column[a][1]:.2f} -> {column[b][1]:.2f}) '
                             f'reads backwards: its lower value "{low[4]}" before its upper value "{up[4]}"')
                else:
                    fault = (f'{where}: "{s[4]}" ({", ".join(f"{column[i][0]:.2f}" for i in rs)} m) beside the '
                             f'label column within a text height of "{m[4]}" '
                             f'({", ".join(f"{column[j][0]:.2f}" for j in rm)} m) of another depth')
                if fault not in out:
                    out.append(fault)
    return out


# ---------------------------------------------------------------------------------------------
# Diagrams drawn whole, a utilisation diagram broken where the checks give no ratio, and values
# clear of their tables' rules.

DIAGRAM_HEADING = re.compile(r"(aktiver Erddruck|Erdruhedruck|erhöhter aktiver Erddruck|"
                             r"(horizontaler|vertikaler) Erddruck aus.*) \[kN/m\s*[²2]\s*\]$")


def drawing_frames(log):
    """The drawings' frames of each page (points): {page: [(x0, y0, x1, y1)]}."""
    frames = {}
    for (page, frame) in drawings(log):
        frames.setdefault(page, []).append(frame)
    return frames


SOURCE_HEADING = re.compile(r"^(horizontaler|vertikaler) Erddruck aus")


def diagrams_left_out(log):
    """Faults: a diagram of the earth-pressure section (its heading "aktiver Erddruck [kN/m²]",
    "horizontaler Erddruck aus ... [kN/m²]" ...) that is not drawn: below its heading, before the
    next drawing of its page, a table's rule (the table that follows the diagram) or the next such
    heading. The headings of the components ("aktiver Erddruck", "Erdruhedruck", "erhöhter aktiver
    Erddruck") head their table alone where the report prints no diagrams of the earth pressure:
    they are diagrams' headings where the report holds the diagrams of the sources ("horizontaler
    Erddruck aus ..."), which it prints with its diagrams only. A heading at the foot of a page is
    the rule of unit_headings_at_foot."""
    frames = drawing_frames(log)
    out = []
    diagrams = any(SOURCE_HEADING.search(line_text(l)) for n in range(1, count + 1) for l in page_lines(n))
    for n in range(1, count + 1):
        lines = page_lines(n)
        for k, line in enumerate(lines):
            text = line_text(line)
            if not DIAGRAM_HEADING.search(text) or all_bold(line):
                continue
            if not diagrams and not SOURCE_HEADING.search(text):
                continue
            bottom = line["bottom"] / PX
            drawn = min((y0 for (_, y0, _, _) in frames.get(n, []) if y0 >= bottom - 2), default=None)
            rule = min((y for (y, _, _) in rules_of[n] if y > bottom + 1), default=None)
            heading = next((l["top"] / PX for l in lines[k + 1:] if DIAGRAM_HEADING.search(line_text(l))), None)
            stops = [y for y in (rule, heading) if y is not None]
            if not stops:
                continue
            if drawn is None or drawn > min(stops):
                out.append(f'diagram "{text}" left out: no drawing under its heading, page {n}')
    return out


def utilisation_breaks(log):
    """Faults: a masonry utilisation diagram ("Ausnutzungen aus ...") whose checks give no ratio at
    some depths (the tables after it print "--" for U there, with a remark such as "φ ≤ 0") that
    does not say so beside the stretch: the drawing under the heading holds the reason of every
    such row (its remark; a figure drawn across those rows, from the last ratio above to the next
    below, would read as ratios there)."""
    frames = drawing_frames(log)
    words = drawing_words(log)
    out = []
    heading = None  # (page, its drawing's words) of the last utilisation diagram
    for n in range(1, count + 1):
        lines = page_lines(n)
        for line in lines:
            text = line_text(line)
            if text.startswith("Ausnutzungen aus"):
                bottom = line["bottom"] / PX
                below = [f for f in frames.get(n, []) if f[1] >= bottom - 2]
                frame = min(below, key=lambda f: f[1]) if below else None
                inside = [w[4] for w in words.get(n, []) if frame and frame[0] - 1 <= w[0] and w[2] <= frame[2] + 1
                          and frame[1] - 1 <= w[1] and w[3] <= frame[3] + 1]
                heading = (n, "".join(inside))
                continue
            if text.startswith(("Nachweis der planmäßigen", "Standsicherheitsnachweise bei", "Knicksicherheitsnachweis")):
                heading = None
            tokens = text.split()
            if heading is None or len(tokens) < 3 or not re.fullmatch(r"-?\d+\.\d\d", tokens[0]) or tokens[1] != "--":
                continue
            # (the remark: from the first word that is no number)
            words_of_remark = next((tokens[i:] for i in range(2, len(tokens)) if re.search(r"[^\d.\-−]", tokens[i])), [])
            remark = " ".join(words_of_remark).rstrip("! ")
            reason = remark.replace(" ", "")
            if reason and reason not in heading[1].replace(" ", ""):
                out.append(f'utilisation diagram on page {heading[0]} does not mark the rows without a ratio '
                           f'("{text[:50]}", page {n}): no "{remark}" beside its stretch')
                heading = (heading[0], heading[1] + reason)  # (once per reason)
    return out


BAND_SYMBOL_LEGEND = "Zackenband an der Achse"


def band_symbols_unexplained():
    """Faults: a masonry utilisation diagram ("Ausnutzungen aus ...", "Ausnutzung U_k, ...") whose
    tables give no ratio at some depths (a row printing "--" for U) without the line that says
    what the diagram draws along its axis there (the column of zig-zag symbols of a band without
    ordinates) between the diagram's heading and its first table: "Zackenband an der Achse: ..."."""
    out = []
    heading, explained = None, False
    for n in range(1, count + 1):
        for line in page_lines(n):
            text = line_text(line)
            if text.startswith(("Ausnutzungen aus", "Ausnutzung U")):
                heading, explained, tables = (n, text[:40]), False, False
                continue
            if heading is None:
                continue
            if text.startswith(BAND_SYMBOL_LEGEND) and not tables:
                explained = True
            if text.startswith(("Nachweis für", "Nachweis der planmäßigen Exzentrizitäten")) or text.startswith("z "):
                tables = True
            if text.startswith(("Nachweis der planmäßigen Exzentrizitäten (GZG)", "Standsicherheitsnachweise bei",
                                "Knicksicherheitsnachweis")):
                heading = None
                continue
            tokens = text.split()
            if len(tokens) >= 3 and re.fullmatch(r"-?\d+\.\d\d", tokens[0]) and tokens[1] == "--" and not explained:
                out.append(f'utilisation diagram "{heading[1]}" on page {heading[0]} draws rows without a ratio '
                           f'("{text[:40]}", page {n}) without saying what it draws there ("{BAND_SYMBOL_LEGEND}: ...")')
                heading = None
    return out


def characters_on_column_rules():
    """Faults: a column rule through a character of a number (a minus, a digit, a point) or of a
    short word of a table: anywhere inside its box, not within 0.5 pt of its edges (the check of
    the page's words sees a rule through a word's middle three fifths, the one of word ends one
    near the edge of a word of three letters and more)."""
    out = []
    for n in range(1, count + 1):
        for (a, b, c, d, t) in words_of_page(n):
            if not re.search(r"[0-9\-−]", t):
                continue
            mid = (b + d) / 2
            for (x, y0, y1) in columns_of[n]:
                if a + 0.5 < x < c - 0.5 and y0 < mid < y1:
                    out.append(f'"{t}" struck by a column rule, page {n} at ({a / 72 * 2.54:.1f}, {b / 72 * 2.54:.1f}) cm')
                    break
    return out


@functools.lru_cache(maxsize=None)
def drawing_texts(log):
    """The texts of each drawing as the renderer's log writes them after its line: ((page, frame,
    [(x0, y0, x1, y1, colour, text)]), ...) in points, colour "rrggbb" (bytes beyond ASCII read
    "?")."""
    out = []
    for line in open(log, encoding="ascii", errors="replace"):
        f = line.rstrip("\n").split(" ", 6)
        if f[0] == "drawing":
            out.append((int(f[1]), tuple(float(v) for v in f[2:6]), []))
        elif f[0] == "text" and out and len(f) == 7:
            out[-1][2].append(tuple(float(v) for v in f[1:5]) + (f[5], f[6]))
    return tuple(out)


def caption_over_value_faults(log):
    """Faults: a word of a diagram's minimum-pressure caption ("M - Mindesterddruck maßgebend") or
    its mark "M" over a value of the diagram: their boxes (pdftotext) share more than 0.5 pt across
    and more than a quarter of the lower box's height down."""
    out = []
    for (page, frame) in diagram_frames(log):
        x0, y0, x1, y1 = frame
        ws = [w for w in words_of_page(page) if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1]
        marks = [w for w in ws if w[4] in ("M", "Mindesterddruck", "maßgebend")]
        for m in marks:
            for v in ws:
                if not NUMBER.match(v[4]):
                    continue
                across = min(m[2], v[2]) - max(m[0], v[0])
                down = min(m[3], v[3]) - max(m[1], v[1])
                if across > 0.5 and down > 0.25 * min(m[3] - m[1], v[3] - v[1]):
                    out.append(f'"{m[4]}" over the value "{v[4]}", page {page} at ({v[0] / CM:.1f}, {v[1] / CM:.1f}) cm')
    return out


EARTH_COLOURS = ("c85028", "a67544")
# The signed figures' outer and inner colours of either sign.
SIGNED_POSITIVE, SIGNED_NEGATIVE = ("0000ff", "6464ff"), ("ff0000", "ff6464")


def value_colour_faults(log):
    """Faults: a value of an earth-pressure figure or of a signed figure (the design values, the
    results over the depth) written in another colour than the figure's other values: of the
    numbers a drawing writes (the renderer's log: a level mark's depth is written with its unit,
    no number alone), those set to one edge (a figure's label column, its texts right-aligned or
    left-aligned there), a black one among values in the colours of earth pressure (#c85028,
    #a67544); among values in the colours of the signs (blue, red), one not in the colour of its
    sign's outer part (#0000ff, #ff0000; a value of 0 in either): black, or in the other sign's
    colour. A drawing whose values are blue nowhere draws its positive parts black (the
    reinforcement, the masonry's ratios): a positive value there is black. A figure drawn black
    altogether has nothing to read."""
    out = []
    for (page, frame, texts) in drawing_texts(log):
        numbers = [t for t in texts if NUMBER.match(t[5])]
        blue = any(t[4] in SIGNED_POSITIVE for t in numbers)
        for edge in (0, 2):
            by = {}
            for t in numbers:
                by.setdefault(round(t[edge]), []).append(t)
            for key, group in by.items():
                near = [t for k in (key - 1, key, key + 1) for t in by.get(k, [])]
                if len(near) < 2:
                    continue
                coloured = {t[4] for t in near if t[4] in EARTH_COLOURS}
                signed = {t[4] for t in near if t[4] in SIGNED_POSITIVE + SIGNED_NEGATIVE}
                for t in group:
                    where = f"page {page} at ({t[0] / CM:.1f}, {t[1] / CM:.1f}) cm"
                    if coloured and t[4] == "000000":
                        out.append(f'value "{t[5]}" written black among values in colour #{min(coloured)}, {where}')
                    if not signed:
                        continue
                    own = {"ff0000"} if float(t[5]) < 0 else {"0000ff" if blue else "000000"}
                    if float(t[5]) == 0:
                        own |= {"ff0000"}
                    if t[4] not in own:
                        out.append(f'value "{t[5]}" of a signed figure written '
                                   f'{"black" if t[4] == "000000" else "in #" + t[4]}, not in its sign\'s colour '
                                   f'{" or ".join("#" + c for c in sorted(own))}, {where}')
    return sorted(set(out))


def starred_depths(page, below, until):
    """The depths of the table rows that mark a value with "*" (the minimum earth pressure
    governs) below `below` on page `page` and on the pages after it, before `until` (page,
    points): runs of such rows one after the other, [(first depth, last depth)]. (The "*" is set
    raised, in a smaller face: a word of its own right after its value's.)"""
    runs, run = [], None
    for n, top in [(page, below)] + [(page + k, 0.0) for k in range(1, 9)]:
        if n > count or (n, top) >= until:
            break
        rows, stars = {}, []
        for w in words_of_page(n):
            if w[1] > top and (n, w[1]) < until:
                if w[4] == "*":
                    stars.append(w)
                else:
                    rows.setdefault(round(w[1]), []).append(w)
        starred = lambda w: re.fullmatch(r"-?\d+\.\d+\*", w[4]) or re.fullmatch(r"-?\d+\.\d+", w[4]) and any(
            -0.5 < s[0] - w[2] < 1.5 and min(s[3], w[3]) - max(s[1], w[1]) > 0 for s in stars)
        for key in sorted(rows):
            ws = sorted(rows[key])
            if len(ws) < 2 or not NUMBER.match(ws[0][4]):
                continue
            z = float(ws[0][4])
            if any(starred(w) for w in ws[1:]):
                run = [z, z] if run is None else [run[0], z]
            elif run is not None:
                runs.append(tuple(run))
                run = None
    if run is not None:
        runs.append(tuple(run))
    return runs


def minimum_mark_band_faults(log):
    """Faults: a diagram's minimum-pressure mark "M" outside the stretch where its table marks the
    minimum earth pressure governing (rows whose values end in "*", one after the other): its
    middle's depth (read from the level marks) not within such a stretch. A stretch thinner than
    the letter (with a fifteenth of a centimetre above and below it) cannot hold it and is not read."""
    out = []
    frames = sorted(diagram_frames(log), key=lambda d: (d[0], d[1][1]))
    for k, (page, frame) in enumerate(frames):
        x0, y0, x1, y1 = frame
        letters_m = [w for w in words_of_page(page) if w[4] == "M" and w[0] >= x0 - 1 and w[2] <= x1 + 1 and
                     w[1] >= y0 - 1 and w[3] <= y1 + 1]
        # (the caption's "M" stands below the foot's line, under the figures)
        if not letters_m:
            continue
        _, texts, depth_of = level_marks(page, frame)
        if depth_of is None:
            continue
        until = (frames[k + 1][0], frames[k + 1][1][1]) if k + 1 < len(frames) else (count + 1, 0.0)
        runs = starred_depths(page, frame[3], until)
        if not runs:
            continue
        foot = max(float(w[4]) for w in texts)
        per_cm = abs(depth_of(CM) - depth_of(0.0))
        for w in letters_m:
            z = depth_of((w[1] + w[3]) / 2)
            if z > foot + 0.05 * per_cm:
                continue  # (the caption's mark)
            room = (w[3] - w[1]) / CM * per_cm + 2 * per_cm / 15
            if any(a - 0.01 <= z <= b + 0.01 for (a, b) in runs) or all(b - a < room for (a, b) in runs):
                continue
            out.append(f'minimum mark "M" at {z:.2f} m outside the rows where the minimum governs '
                       f'({", ".join(f"{a:.2f}-{b:.2f} m" for (a, b) in runs)}), page {page} '
                       f"at ({w[0] / CM:.1f}, {w[1] / CM:.1f}) cm")
    return out


if len(sys.argv) > 3:
    # (the minimum mark, its caption and the values' colours: every run, also of the values alone)
    faults += caption_over_value_faults(sys.argv[3])
    faults += value_colour_faults(sys.argv[3])
    faults += minimum_mark_band_faults(sys.argv[3])
    faults += mark_text_faults(sys.argv[3])
if len(sys.argv) > 3 and VALUES_ONLY:
    faults += diagram_value_faults(sys.argv[3])
    faults += labels_rounded_off_table(sys.argv[3])
    faults += diagram_placement_faults(sys.argv[3])
    faults += step_slot_faults(sys.argv[3])
    faults += side_value_faults(sys.argv[3])
elif len(sys.argv) > 3:
    faults += drawing_faults(sys.argv[3])
    labels = drawing_words(sys.argv[3])
    faults += struck_drawing_words(labels)
    faults += values_twice(labels)
    faults += head_column_terms(sys.argv[3])
    faults += level_mark_faults(sys.argv[3])
    faults += mark_drawing_faults(sys.argv[3])
    faults += earth_mark_faults(sys.argv[3])
    faults += diagram_value_faults(sys.argv[3])
    faults += labels_rounded_off_table(sys.argv[3])
    faults += diagrams_parted_from_tables(sys.argv[3])
    faults += diagram_placement_faults(sys.argv[3])
    faults += step_slot_faults(sys.argv[3])
    faults += side_value_faults(sys.argv[3])
    faults += diagrams_left_out(sys.argv[3])
    faults += utilisation_breaks(sys.argv[3])
    faults += band_symbols_unexplained()
if len(sys.argv) > 4 and not VALUES_ONLY:
    faults += sketch_faults(sys.argv[3], sys.argv[4])
if not VALUES_ONLY:
    faults += characters_on_column_rules()
for f in faults:
    print(f)
