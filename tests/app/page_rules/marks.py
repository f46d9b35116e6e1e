"""The level marks of a diagram: each mark with its depth, its triangle clear of the others and
of the diagram's words, its depth not read as another mark's, and the diagrams of one wall's
earth pressure marking the same levels.
  - a diagram's level mark without its depth, or a mark's depth touched by a mark's line; a
    diagram of earth pressure that leaves out a level another one of the same depths marks (see
    `level_mark_faults`, `earth_mark_faults`); a mark's triangle over another mark's, or a mark's
    triangle or water bar through a depth or another word of its diagram (see
    `mark_drawing_faults`);
  - a level mark's depth level with or right over another mark's triangle, a water symbol beside
    another depth's triangle without a line of its own (see `mark_text_faults`): with the values'
    rules too.
"""
import re

from .helpers import CM, DARK, FINE_DPI, NUMBER, PT, RUNS, thin_runs


def mark_runs(doc, page, frame):
    """The thin horizontal lines in the column of a diagram's level marks (its frame's first 2.5
    cm) at least 0.5 cm long, as Document.rules reads them: (y, x0, x1) in points. A mark's line
    runs from its triangle to the figure, 0.76 cm at times, and may stop short of the page's
    rules' 0.8 cm."""
    w, h, _ = doc.pixels(page)
    xa, xb = max(0, int(frame[0] / PT)), min(w, int((frame[0] + 2.5 * CM) / PT))
    ya, yb = max(0, int(frame[1] / PT) - 2), min(h, int(frame[3] / PT) + 3)
    dark = doc.dark(page)
    rows = b"".join(dark[y * w + xa:y * w + xb] for y in range(ya, yb))
    return [((ya + i + 0.5) * PT, (xa + j0) * PT, (xa + j1) * PT)
            for (i, j0, j1) in thin_runs(yb - ya, xb - xa, 0.5, rows)]


def level_marks(doc, page, frame):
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
    return doc.memo(("level_marks", page, frame), lambda: _level_marks(doc, page, frame))


def _level_marks(doc, page, frame):
    x0, y0, x1, y1 = frame
    ws = [w for w in doc.words(page) if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1]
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
    lines = sorted({round(y, 1) for (y, a, b) in doc.rules(page) if y0 <= y <= y1 and 0.05 * CM <= a - x0 <= 0.45 * CM})
    # (the scale read from the lines under the inner column's depths and from the shorter lines
    # too: a mark's line from its triangle to the figure, 0.76 cm at times)
    found_lines = list(doc.rules(page)) + mark_runs(doc, page, frame)
    scaled = marks_of(found_lines)
    values = sorted({float(w[4]) for w in texts})
    # (a line that begins right after a depth's "m", level with it, is that depth's: a depth of
    # the inner column of crowded marks tied to its triangle)
    units = [u for u in ws if u[4] == "m"]
    anchors = {(round(y, 1), float(w[4])) for (y, a, b) in found_lines for w in texts if w[1] <= y <= w[3] and any(
        0 <= u[0] - w[2] <= 4 and abs(u[1] - w[1]) < 1 and abs(a - u[2]) <= 2 for u in units)}
    if len(scaled) < 2 or len(values) < 2:
        return tuple(lines), tuple(texts), None
    # The scale that gives most lines a depth written (two lines and two depths set it; a line
    # hidden by a text or a figure beside it leaves the others to set it).
    marked = mark_triangles(doc, page, frame)
    points = [t[3] for t in marked[3]] if marked else []
    best, found = None, (0, 0, 0, 0, 0.0)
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
                    # (first, of those, the scale that gives the lines tied to a depth's text that
                    # depth: the head's line hidden in the wall's top edge, the ground's line under
                    # crowded marks fits the head's depth as well)
                    tied = sum(1 for (y, z) in anchors if abs(za + (y - ya) / scale - z) <= tol)
                    if (hits, tied, pointed, near, yb - ya) > found:
                        best, found = (ya, za, scale), (hits, tied, pointed, near, yb - ya)
    ya, za, scale = best
    return tuple(lines), tuple(texts), lambda y: za + (y - ya) / scale


def level_mark_faults(doc):
    """Faults: a level mark of a diagram without its depth (a line of the marks whose depth, read
    from the scale of the highest and the lowest mark, no text of the column writes), or a mark's
    depth touched by a mark's line (the line through its box away from its top and bottom
    fifth)."""
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame) in doc.diagram_frames():
        lines, texts, depth_of = level_marks(doc, page, frame)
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


def mark_triangles(doc, page, frame):
    """The level marks' drawings in a diagram's column of marks (see mark_drawing_faults): (left,
    right, edge, triangles, parts) in points, left and right the column's ends at FINE_DPI,
    triangles [(x0, y0, x1, y1)] (the base on y0, the point under its middle on y1), parts the
    dark runs of each mark [(y, x0, x1)]; None where the diagram shows no marks' lines. Found once
    for each diagram."""
    return doc.memo(("mark_triangles", page, frame), lambda: _mark_triangles(doc, page, frame))


def _mark_triangles(doc, page, frame):
    scale = FINE_DPI / 72.0
    tri_h = 0.22 * 0.6 * CM  # a triangle's height, points
    x0, y0, x1, y1 = frame
    # (the marks' lines begin at the leftmost place two lines near the frame's left edge begin
    # at: a column of texts beside the marks may stand left of them, the figures' lines right)
    near = [(a, b) for (y, a, b) in doc.rules(page) if y0 <= y <= y1 and 0.05 * CM <= a - x0 <= 2.5 * CM]
    if not near:
        return None
    begins = [round(a / (0.05 * CM)) for (a, _) in near]
    shared = [k for k in set(begins) if begins.count(k) >= 2]
    if not shared:
        return None
    edge = min(shared) * 0.05 * CM
    lines = [(a, b) for (a, b) in near if abs(a - edge) <= 0.05 * CM]
    w, h, px = doc.pixels(page, FINE_DPI)
    dark = lambda i, j: 0 <= i < w and 0 <= j < h and px[j * w + i] < 110
    left, right = int((x0 - 0.1 * CM) * scale), int(min(min(b for (_, b) in lines), edge + 1.0 * CM) * scale)
    runs = []  # (row, first, last) in points
    # (each row's dark runs that begin from left to right, each to its end, however far)
    start = max(left, 0)
    ja, jb = max(0, int(y0 * scale)), min(h, int(y1 * scale) + 1)
    rows = px[ja * w:jb * w].translate(DARK)  # (the frame's rows, 1 where dark)
    for j in range(ja, jb):
        at = (j - ja) * w
        # (a row light from the column's start to its right end holds no run that begins there)
        if rows.find(1, at + start, at + min(right + 1, w)) < 0:
            continue
        for m in RUNS.finditer(rows, at + start, at + w):
            i, k = m.start() - at, m.end() - 1 - at
            if i > right:
                break
            length = (k - i + 1) / scale
            if 0.11 * CM <= length <= 0.3 * CM and not dark(i - 1, j) and not dark(k + 1, j):
                runs.append((j / scale, i / scale, (k + 1) / scale))
    triangles = []
    # (a sign circle's own "+" or "-" reads like a triangle: its bar a base, the circle its
    # sides and point; a run through the middle of such a sign is that sign's bar)
    signs = [((a + c) / 2, (b + d) / 2) for (a, b, c, d, t) in doc.words(page) if t.strip() in ("+", "-", "\u2212")]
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
    return left, right, edge, tuple(triangles), tuple(parts)


def mark_drawing_faults(doc):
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
    if not doc.drawing_log:
        return []
    out = []
    scale = FINE_DPI / 72.0
    for (page, frame) in doc.diagram_frames():
        x0, y0, x1, y1 = frame
        found = mark_triangles(doc, page, frame)
        if found is None:
            continue
        left, right, edge, triangles, parts = found
        at = lambda x, y: f"page {page} at ({x / CM:.1f}, {y / CM:.1f}) cm"
        for i, t in enumerate(triangles):
            for u in triangles[i + 1:]:
                if min(t[2], u[2]) - max(t[0], u[0]) > 0.5 and min(t[3], u[3]) - max(t[1], u[1]) > 0.5:
                    out.append(f"level mark triangles overlap, {at(t[0], t[1])} and ({u[0] / CM:.1f}, {u[1] / CM:.1f}) cm")
        for (a, b, c, d, text) in doc.words(page):
            if not (a >= x0 - 1 and c <= x1 + 1 and b >= y0 - 1 and d <= y1 + 1) or c < left / scale or a > right / scale:
                continue
            top, bottom = b + 0.2 * (d - b), d - 0.2 * (d - b)
            if any(top < y < bottom and min(c, e) - max(a, s) > 0.5 for (y, s, e) in parts):
                out.append(f'"{text}" struck by a level mark\'s bar or triangle, {at(a, b)}')
            elif any(min(c, t[2]) - max(a, t[0]) > 0.5 and min(bottom, t[3]) - max(top, t[1]) > 0.5 for t in triangles):
                out.append(f'"{text}" struck by a level mark\'s triangle, {at(a, b)}')
    return out


def mark_text_faults(doc):
    """Faults: a level mark's depth that reads as another mark's: its text level with the triangle
    of a mark of another depth (the middle three fifths of its box and the triangle's height
    shared by more than 0.5 pt, less than 0.5 cm apart
    across) or right over it (across its middle, its bottom at most 0.2 cm over the triangle's
    base, no triangle of its own depth between them), as a mark's text stands over its own
    triangle; and a ground-water symbol (a triangle with
    bars under its point, see mark_triangles) set beside the triangle of another depth (apart
    across by less than 1 cm, their heights less than 0.05 cm apart) with no line of its own under
    its point. The depths read from the level marks' scale (see level_marks)."""
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame) in doc.diagram_frames():
        lines, texts, depth_of = level_marks(doc, page, frame)
        found = mark_triangles(doc, page, frame)
        if depth_of is None or found is None:
            continue
        _, _, _, triangles, parts = found
        tol = abs(depth_of(0.06 * CM) - depth_of(0.0)) + 0.006
        at = lambda x, y: f"page {page} at ({x / CM:.1f}, {y / CM:.1f}) cm"
        for w in texts:
            z = float(w[4])
            # (its own triangles: one of them right under it, between it and another's, stands for
            # it)
            own = [t for t in triangles if abs(depth_of(t[3]) - z) <= tol]
            for t in triangles:
                zt = depth_of(t[3])
                if abs(zt - z) <= tol:
                    continue
                apart = max(t[0] - w[2], w[0] - t[2], 0.0)
                # (the text's height: the middle three fifths of its box, without the room of
                # its font above the figures and below their baseline)
                h = w[3] - w[1]
                level = min(w[3] - 0.2 * h, t[3]) - max(w[1] + 0.2 * h, t[1]) > 0.5 and apart < 0.5 * CM
                over = w[0] < (t[0] + t[2]) / 2 < w[2] and 0 <= t[1] - w[3] <= 0.2 * CM and not any(
                    w[0] < (o[0] + o[2]) / 2 < w[2] and w[3] - 0.5 <= o[1] and o[3] <= t[1] + 0.5 for o in own)
                if level or over:
                    out.append(f'level mark "{w[4]} m" {"level with" if level else "over"} the triangle of the mark at '
                               f"{zt:.2f} m, {at(w[0], w[1])}")
                    break
        water = [t for t in triangles if any(t[3] + 0.02 * CM < y <= t[3] + 0.12 * CM and
                                             abs((a + b) / 2 - (t[0] + t[2]) / 2) < 0.05 * CM for (y, a, b) in parts)]
        grey = doc.pixels(page, FINE_DPI)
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


def earth_mark_faults(doc):
    """Faults: a diagram of earth or water pressure (its title right above it names "Erddruck" or
    "Wasserdruck") that leaves out a level another one of the same depths (the same first and
    last mark) marks: the ground-water table marked beside one figure and not beside another."""
    if not doc.drawing_log:
        return []
    out = []
    marked = []
    for (page, frame) in doc.diagram_frames():
        x0, y0, x1, _ = frame
        title = " ".join(w[4] for w in sorted(doc.words(page), key=lambda w: (round(w[1]), w[0]))
                         if y0 - 1.2 * CM <= w[3] <= y0 + 0.1 * CM and w[0] >= x0 - 1 and w[2] <= x1 + 1)
        if not re.search(r"Erddruck|Wasserdruck", title):
            continue
        depths = {float(w[4]) for w in level_marks(doc, page, frame)[1]}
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
