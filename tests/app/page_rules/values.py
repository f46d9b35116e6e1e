"""Each value of a diagram at its own depth: a diagram's figure writes the values a reader looks
for in its table (the head's, the foot's, the extremes, both values of a jump), each at its
depth, beside its line or tied there by its own leader, in the order of the depths, rounded as
its table prints them.
  - a diagram's figure that does not write a value a reader looks for in its table: the head's,
    the foot's, the extremes, both values of a jump, each at its depth (see
    `diagram_value_faults`, `diagram_placement_faults`); a figure is read against the table
    column its labels read, or, where they read none (a figure of one label), the column whose
    head writes the figure's symbol (see `matched_figures`); a label of another depth's value
    right over or under a step's line without its own leader (see `step_slot_faults`); a label
    that reads its table's value rounded the other way (`labels_rounded_off_table`). A value
    among lines too close for each to be written at its own, where the diagram says under its
    figures that the table holds the values it leaves out, need not be written (see
    `left_to_table`); the head's and the foot's always.
  - a diagram's figure that does not write its table's largest or smallest value anywhere (see
    `extremes_left_out`): a reader takes the largest value written for the figure's largest; a
    figure leaves values among crowded lines to the table, never its extremes.
"""
import collections
import re

from .helpers import CM, FINE_DPI, INKED, figure_labels, table_blocks, value_texts, y_of_depth
from .marks import level_marks


def end_rows(column, zs):
    """The head and the foot of a table's column [(depth, value)], by their index, where its first
    and last rows stand at a level mark (depths zs; a table whose rows stop where the wall is not
    designable ends above the foot)."""
    return [i for i in (0, len(column) - 1) if any(abs(column[i][0] - z) <= 0.015 for z in zs)]


def extreme_rows(column, zs):
    """The rows of a table's column [(depth, value)] that hold its largest value (where above 0)
    and its smallest (where below 0), by their index (the first of each), where the column spans
    the diagram's depths (its head and foot at level marks, see end_rows): the extremes its
    figure writes."""
    if len(end_rows(column, zs)) < 2:
        return []
    top = max(range(len(column)), key=lambda i: column[i][1])
    low = min(range(len(column)), key=lambda i: column[i][1])
    return [i for (i, keep) in ((top, column[top][1] > 0.005), (low, column[low][1] < -0.005)) if keep]


def required_rows(column, zs, decimals):
    """The rows of a table's column [(depth, value)] that its figure must write, by their index:
    the head and the foot where they stand at a level mark (see end_rows), the largest and the
    smallest value (where it is not 0, of a column that spans the diagram's depths, see
    extreme_rows), and both rows of every step (see step_rows)."""
    wanted = end_rows(column, zs) + extreme_rows(column, zs)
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


class _Labels(tuple):
    """A figure's labels as matched_figures hands them out (see helpers.Labels), read-only."""
    right, edge, symbol = True, 0.0, ""


class _Block(tuple):
    """A table's rows of figures as matched_figures reads them (see helpers.Block), read-only:
    ((depth, (value or None, ...)), ...)."""
    start, heads = (0, 0.0), ()


def _frozen_labels(labels):
    out = _Labels(labels)
    out.right, out.edge, out.symbol = labels.right, labels.edge, labels.symbol
    return out


def _frozen_block(block):
    out = _Block((z, tuple(v)) for (z, v) in block)
    out.start, out.heads = block.start, tuple(block.heads)
    return out


def matched_figures(doc, remarks=False, few_all=True):
    """Each labelled figure of the diagrams with the column of the table that it draws (see
    best_column; `remarks` as table_blocks reads them): (Figure, ...), with its labels' depths
    (`at`), the digits of its labels, the depths of its level marks (`zs`), the depth scale and
    0.82 cm in depth (`tol`). A figure whose labels read no column is matched by its symbol where
    the tables are read with their remark rows: the column whose head writes it, in a table that
    begins before the next diagram (a figure that writes one label, or values no column holds
    at their depths); a figure matched neither way is not read. Found once for the document (for
    each `remarks` and `few_all`; the tables and the figures' labels once for either), read-only
    (labels, depths and columns tuples)."""
    return doc.memo(("matched_figures", remarks, few_all), lambda: tuple(_matched_figures(doc, remarks, few_all)))


def _matched_figures(doc, remarks, few_all):
    frames = sorted(doc.diagram_frames(), key=lambda d: (d[0], d[1][1]))
    for k, (page, frame) in enumerate(frames):
        until = (frames[k + 2][0], frames[k + 2][1][1]) if k + 2 < len(frames) else (doc.pages() + 1, 0.0)
        after = (frames[k + 1][0], frames[k + 1][1][1]) if k + 1 < len(frames) else (doc.pages() + 1, 0.0)
        _, texts, depth_of = level_marks(doc, page, frame)
        if depth_of is None:
            continue
        zs = sorted(float(w[4]) for w in texts)
        # (a label led to its line by a leader stands up to 0.8 cm from it, by the middle of its
        # capitals; the middle of its box, read here, lies a little off that)
        tol = abs(depth_of(0.82 * CM) - depth_of(0.0))
        blocks = doc.memo(("table_blocks", page, frame[3], until, remarks), lambda: tuple(
            _frozen_block(b) for b in table_blocks(doc, page, frame[3], until, remarks)))
        for labels in doc.memo(("figure_labels", page, frame), lambda: tuple(
                _frozen_labels(labels) for labels in figure_labels(doc, page, frame, texts))):
            decimals = len(labels[0][4].split(".")[1])
            at = tuple(depth_of((w[1] + w[3]) / 2) for w in labels)  # the depth beside each label
            column = best_column(labels, at, blocks, zs, tol, decimals, few_all=few_all) if len(labels) >= 2 else None
            # (a table read without its rows that end in a remark is cut into pieces, no head or
            # foot of its own: a figure is matched by its symbol to the whole table only)
            by_symbol = column is None and remarks
            if by_symbol:
                column = symbol_column(labels.symbol, blocks, after, zs, tol)
            if column is not None:
                yield Figure(page, frame, labels, at, tuple(column), decimals, tol, tuple(zs), depth_of, by_symbol)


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


# What a diagram writes under its figures where a figure leaves values out for want of room.
LEFT_OUT_NOTES = ("weitere Werte in der Tabelle", "nicht alle Werte angeschrieben")


def says_values_left_out(doc, page, frame):
    """Whether the diagram in `frame` on its page writes, as a line of its own, that its figures
    leave values out (LEFT_OUT_NOTES). Found once for each diagram."""
    def find():
        x0, y0, x1, y1 = frame
        rows = {}
        for w in doc.words(page):
            if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1:
                rows.setdefault(round(w[1]), []).append(w)
        return any(note in " ".join(w[4] for w in sorted(ws)) for ws in rows.values() for note in LEFT_OUT_NOTES)
    return doc.memo(("says_values_left_out", page, frame), find)


TEXT_OF_BOX = 0.63  # a label's text height (its figures' capitals) in its box


def left_to_table(doc, f):
    """The rows of a figure's table (by index) whose values it need not write: where its diagram
    says that the table holds the values its figures leave out (says_values_left_out), each row
    that must be written (required_rows) whose line lies nearer to the line of such a row of
    another depth than a label's room on the page (its text height, TEXT_OF_BOX of a label's box,
    and k on either side) and half a point: there each value cannot stand at its own line. Never
    the head's or the foot's."""
    if not says_values_left_out(doc, f.page, f.frame):
        return frozenset()
    column, frame, depth_of = f.column, f.frame, f.depth_of
    y_of = y_of_depth(frame, depth_of)
    heights = sorted(w[3] - w[1] for w in f.labels)
    room = TEXT_OF_BOX * heights[len(heights) // 2] + 2 * K_CM * CM + 0.5
    required = required_rows(column, f.zs, f.decimals)
    ends = {i for i in (0, len(column) - 1) if any(abs(column[i][0] - z) <= 0.015 for z in f.zs)}
    return frozenset(i for i in required if i not in ends and any(
        abs(column[j][0] - column[i][0]) >= 0.005 and abs(y_of(column[j][0]) - y_of(column[i][0])) < room
        for j in required))


def diagram_value_faults(doc):
    """Faults: a diagram's figure that does not write a value its table holds: the head's and the
    foot's, the largest and the smallest (where it is not 0), and both values of every step (two
    rows of one depth whose values read apart, see step_rows), each within 0.82 cm of its depth
    (the depth read from the level marks; a label led to its line by a leader may stand that
    far), or where the column runs level to it from a written value. The table is the one whose
    column matches most of the figure's labels at their depths (below it on its page and on the
    pages after it, page, before the diagram after the next); a figure matching none is not
    compared. A value left to the table (see left_to_table) need not be written."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc):
        labels, at, best, decimals, tol, page, frame = f.labels, f.at, f.column, f.decimals, f.tol, f.page, f.frame
        left = left_to_table(doc, f)
        for i in required_rows(best, f.zs, decimals):
            if i in left:
                continue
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


def extremes_left_out(doc):
    """Faults: a diagram's figure that writes its table's largest or smallest value (see
    extreme_rows: where above, and below, 0, of a column that spans the diagram's depths) nowhere,
    whether or not its diagram says that the table holds the values its figures leave out (see
    says_values_left_out): a reader takes the largest value written for the figure's largest
    (25.7 for 29.77, 14 % less). A label that reads the value (either rounding of a half, see
    value_texts) at any depth writes it."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc):
        column, decimals, page, frame = f.column, f.decimals, f.page, f.frame
        for i in extreme_rows(column, f.zs):
            z, v = column[i]
            if any(w[4] in value_texts(v, decimals) for w in f.labels):
                continue
            which = "largest" if v > 0 else "smallest"
            out.append(f'diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm does not write '
                       f'its {which} value {v:.2f} at {z:.2f} m (its table\'s; the figure writes '
                       f'{", ".join(w[4] for w in sorted(f.labels, key=lambda w: w[1]))})')
    return out


def half_away(value, decimals):
    """A table's printed value (its text as the float that reads it back) rounded in decimal to
    `decimals`, halves away from zero, as the diagram's label writes it: 22.75 gives "22.8"."""
    import decimal
    d = decimal.Decimal(repr(value)).quantize(decimal.Decimal(1).scaleb(-decimals), rounding=decimal.ROUND_HALF_UP)
    t = f"{d:.{decimals}f}"
    return "0." + "0" * decimals if re.fullmatch(r"-0\.0*", t) else t


def label_columns(doc):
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
            for f in matched_figures(doc, few_all=False)]


def labels_rounded_off_table(doc):
    """Faults: a diagram's value label that reads its table's value rounded the other way: the
    table prints 22.75, the label must read "22.8" (the printed text rounded half away from zero),
    not "22.7". A label is taken for the rows near its depth whose value it reads either way; it
    is wrong when none of them, rounded half away from zero, gives its text."""
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame, labels, column, decimals, tol) in label_columns(doc):
        for (w, zl) in labels:
            near = [v for (z, v) in column if abs(z - zl) <= tol and w[4] in value_texts(v, decimals)]
            if near and all(half_away(v, decimals) != w[4] for v in near):
                out.append(f'diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm writes "{w[4]}" '
                           f'at {zl:.2f} m for its table\'s {near[0]:.2f}: read as the table, "{half_away(near[0], decimals)}"')
    return out


K_CM = 1 / 15  # a label's room from its line (cm)


def best_column(labels, at, blocks, zs, tol, decimals, by_ends=True, few_all=True):
    """The table column that most of a figure's labels read at their depths: [(depth, value)] or
    None. Among equals the one whose head and foot values are labelled at their depths (by_ends), then the table
    nearest after the diagram, then the column whose extremes some label writes; at least two and 0.8 of the labels read, all of three or fewer
    (few_all)."""
    best, score = None, (0, 0, 0, 0, 0, 0.0)
    for b, block in enumerate(blocks):
        for j in range(len(block[0][1])):
            column = [(z, v[j]) for (z, v) in block if j < len(v) and v[j] is not None]
            if len(column) < 2 or column[0][0] < zs[0] - tol or column[-1][0] > zs[-1] + tol:
                continue
            hits, exact, off = 0, 0, 0.0
            for (w, zl) in zip(labels, at):
                near = sorted((abs(z - zl), v) for (z, v) in column if abs(z - zl) <= tol and w[4] in value_texts(v, decimals))
                if near:
                    hits, off = hits + 1, off - near[0][0]
                    exact += half_away(near[0][1], decimals) == w[4]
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
            # (then the column whose values nearest the labels the labels write as the figure
            # rounds them, half away from zero: of a table's K_ph 0.3536 and e_v 0.32 at 1.47 m,
            # "0.3" writes the second)
            if (hits, ends, -b, extremes, exact, off) > score:
                best, score = column, (hits, ends, -b, extremes, exact, off)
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
        x = int((p[0] + (q[0] - p[0]) * i / 24) * s)
        y = int((p[1] + (q[1] - p[1]) * i / 24) * s)
        # (the pixels from x - 1 to x + 1 of the rows y - 1 to y + 1 that lie on the page)
        a, b = max(x - 1, 0), min(x + 1, w - 1) + 1
        if a >= b or not any(min(px[j * w + a:j * w + b]) < 200 for j in range(max(y - 1, 0), min(y + 1, h - 1) + 1)):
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

    # (the column's rows one after the other, each n pixels, 1 where dark or coloured)
    js = range(max(0, int(top * s)), min(h, int(bottom * s) + 1))
    n = max(b + 1 - a, 0)
    inked = b"".join(px[j * w + a:j * w + a + n] for j in js).translate(INKED)
    rows = [j for (k, j) in enumerate(js) if inked.count(1, k * n, k * n + n) >= 0.9 * n]
    out, run = [], []
    for j in rows + [None]:
        if run and (j is None or j != run[-1] + 1):
            if len(run) <= 3:
                out.append((run[0] + run[-1] + 1) / 2 / s)
            run = []
        if j is not None:
            run.append(j)
    return out


def leader_path(grey, word, y, right, edge_x):
    """The leader that ties a label (word) to the line at y (points), as the two points it runs
    between, or None: in the label column (its text set to the column's edge `edge_x`,
    right-aligned for an active figure), a vertical line just beyond the edge from y to the
    text's near edge; in the column beside it, a line from y beyond the column's edge slanting to
    the text (ending short of it, beside its height)."""
    a, b, c, d, _ = word
    near = b if (b + d) / 2 > y else d
    side = 1 if right else -1
    beside = abs((c if right else a) - edge_x) > 0.1 * CM
    if not beside:
        for dx in [0.02 * CM * i for i in range(1, 10)]:
            x = edge_x + side * dx
            if dark_path(grey, (x, y), (x, near)):
                return ((x, y), (x, near))
        return None
    start = a if right else c
    # (the leader's start out along the line, its end short of the text's first glyph; first where
    # the figure sets it, 0.08 cm beyond the column's edge)
    backs = [0.1 * CM + 0.02 * CM * i for i in range(0, 16)]
    own = abs(start - (edge_x + side * 0.08 * CM))
    for back in ([own] if 0.1 * CM <= own <= 0.4 * CM else []) + backs:
        for short in (0.04 * CM, 0.08 * CM, 0.12 * CM, 0.16 * CM):
            for end in [b + (d - b) * k / 8 for k in range(1, 8)]:
                if short < back and dark_path(grey, (start - side * back, y), (start - side * short, end)):
                    return ((start - side * back, y), (start - side * short, end))
    return None


def tied_by_leader(grey, word, y, right, edge_x):
    """Whether a leader ties a label (word) to the line at y (points): see leader_path."""
    return leader_path(grey, word, y, right, edge_x) is not None


def diagram_placement_faults(doc):
    """Faults: a diagram's value label that stands away from its own depth's line without its own
    leader there (its nearer edge more than k + half its height from the line, k = 1/15 cm, or a
    line of the column nearer to it than its own), labels out of the order of their depths (a
    jump's upper value below its lower one), a value that must be written (see
    diagram_value_faults) not written at its depth so."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
        labels, column, decimals, page, frame, zs, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.zs, f.depth_of
        y_of = y_of_depth(frame, depth_of)
        grey = doc.pixels(page, FINE_DPI)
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
            # (nearest first, of the rows whose values the figure writes so first: it rounds half
            # away from zero, "1.1" is 1.08's, not 1.15's 0.2 cm under it, where another label's
            # leader passes)
            for i, y in sorted(spots, key=lambda s: (half_away(column[s[0]][1], decimals) != t, abs(s[1] - (b + d) / 2))):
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
        left = left_to_table(doc, f)
        for i in required_rows(column, zs, decimals):
            if i in left:
                continue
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


def step_slot_faults(doc):
    """Faults: a diagram's label in the place right over or under a step's line (see step_rows;
    in the label column, its near edge within k and half its height of the line on that side, no
    line between: where a value of the step stands) that reads a value of another depth,
    without its own leader: there it reads as the step's upper or lower value, even where it
    stands by its own line too (a band one label high under a step 7.33 -> 6.37 at 1.20 m whose
    lower value is not written, 9.33 of 1.60 m over that band's foot: read as a rise)."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
        labels, column, decimals, page, frame, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.depth_of
        steps = step_rows(column, decimals)
        if not steps:
            continue
        y_of = y_of_depth(frame, depth_of)
        grey = doc.pixels(page, FINE_DPI)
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
