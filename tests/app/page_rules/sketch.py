"""Page 1: the sketch of the wall read against the areas its pieces occupy (the report tests'
dumps write them: tests/report/sketch_walls_test.cpp, Write_Sketch_Areas), so that a fault
names the element, and the column of text beside it.
  - a term of page 1's column beside the sketch (the lines right of the first drawing) broken
    over two lines: a line that opens a parenthesis and does not close it ("(Culmann, DIN" ...
    "4085)"), that ends or begins with "=" (a formula), or that begins with "Einw." (a load's
    kind parted from its adjective) (`head_column_terms`).
  - page 1's sketch read against the areas of its pieces (AREAS, `sketch_faults`): a text of
    the earth side over the wall, a strip cut by the frame without its value and end written, or
    written away from its strip (`strip_texts_away`), the label "qA" in a surcharge's arrows
    (`labels_struck_by_arrows`), a line of the soil through a level mark.
  - a text of page 1's sketch (the scale line over it among them) written over another of its
    texts or run into it on its line (a level mark's depth on a layer's name: "0.15Schicht 1", a
    dimension's value on the scale line: "1:6017"), or under an area the sketch fills after it (a
    dimension's value under a facing), read from the renderer's log of the sketch's texts and fills
    (`sketch_texts_over_texts`).
"""
def head_column_terms(doc):
    """Faults: a line of page 1's column beside the sketch (a line, by its words' baseline, whose
    first word outside the sketch's frame begins right of it) that parts a term (see the head of
    this module)."""
    frames = []
    if not doc.drawing_log:
        return []
    for line in doc.log_lines():
        f = line.split()
        if f and f[0] == "drawing" and int(f[1]) == 1:
            frames.append([float(v) for v in f[2:6]])
    if not frames:
        return []
    x0, y0, right, y1 = frames[0]
    rows = {}
    for (a, b, c, d, t) in doc.words(1):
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


def sketch_areas(doc):
    """The sketch's pieces on page 1 (in page points: the window of the areas file mapped onto the
    frame of page 1's first drawing): (areas, surcharges, points per m, frame, words) with areas
    [{element, index, shape (box, line or triangle), m (x0, y0, x1, y1 in m), box (the same in
    points)}], surcharges [(i, q, start, end or None)] and the words of page 1 inside the frame;
    None without a drawing on page 1."""
    frame = next((list(d) for (page, d) in doc.drawings() if page == 1), None)
    if frame is None:
        return None
    window, areas, loads = None, [], []
    for line in doc.area_lines():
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
    words = [w for w in doc.words(1)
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


def sketch_faults(doc):
    """The faults of page 1's sketch read against the areas of its pieces (see above); none
    without the drawing log and the areas."""
    if not doc.drawing_log or not doc.areas:
        return []
    sketch = sketch_areas(doc)
    if sketch is None:
        return ["page 1 holds no drawing to read the sketch's areas against"]
    return (sketch_texts_over_wall(sketch) + strips_cut_unmarked(sketch) + marks_in_soil(sketch) +
            strip_texts_away(sketch) + labels_struck_by_arrows(sketch))


def scale_line(doc, frame):
    """The scale line over page 1's sketch ("Maßstab 1:65", a line of the report's table font over
    the frame's top left) as the renderer's log would box it: (x0, y0, x1, y1, colour, text), from
    its capitals' top to a quarter em under its baseline (the words' tool boxes a line of it from
    0.93 em over its baseline to 0.24 em under it); None where page 1 holds none over the frame."""
    words = doc.words(1)
    for k, w in enumerate(words):
        if w[4] != "Maßstab" or not frame[0] - 2 <= w[0] <= frame[2] or not frame[1] - 30 <= w[3] <= frame[1] + 10:
            continue
        after = [v for v in words[k + 1:] if v[4].startswith("1:") and abs(v[3] - w[3]) <= 0.5 and v[0] > w[2]]
        if not after:
            return None
        end = min(after, key=lambda v: v[0])
        em = (w[3] - w[1]) / 1.164
        baseline = w[3] - 0.236 * em
        return (w[0], baseline - 0.73 * em, end[2], baseline + 0.25 * em, "000000", f"Maßstab {end[4]}")
    return None


def glyph_box(t):
    """The part of a text's box its letters ink: the box less a quarter of its thickness on every
    side (the room over the capitals and a descender's depth, on whichever side a turned text has
    them)."""
    x0, y0, x1, y1 = t[:4]
    q = min(x1 - x0, y1 - y0) / 4
    return (x0 + q, y0 + q, x1 - q, y1 - q)


def sketch_texts_over_texts(doc):
    """Faults: a text of page 1's sketch written over another of its texts, run into it on its
    line, or under an area the sketch fills after it. The sketch's texts are those of page 1's first
    drawing as the renderer's log boxes them (from the capitals' top to a descender's depth, a
    quarter em under the baseline: 1.4 pt at the marks' size), and the scale line over its frame.
    Over: their boxes overlap more than 1 pt across and 0.5 pt down (a text standing on the capitals
    of the one under it overlaps it 1.4 pt). Run into: two texts of one size (their boxes' heights
    within a tenth) on one line (their boxes sharing more than two thirds of their height) less than
    a third of their boxes' height apart across (a blank is a third of an em), so that they read as
    one word ("0.15Schicht 1", the scale line's "1:60" and a dimension's "17": "1:6017"). A smaller
    text set touching a larger one is one text with it (the raised "5" of a masonry wall's "36⁵").
    Under a fill: an area the log names after the text (the wall, a facing, a mark's triangle, a
    layer's colour) covers more than 1 pt across and 0.5 pt down of what its letters ink (the box
    less a quarter of its thickness on every side). The page's texts outside the sketch are no
    concern of this rule (the head block's subscript of "α_c" touches "B500A" on the next line)."""
    drawn = next(((frame, texts) for (page, frame, texts) in doc.drawing_texts() if page == 1), None)
    if not drawn:
        return []
    frame, texts = drawn
    fills = next((f for (page, _, f) in doc.drawing_fills() if page == 1), ())
    cm = 72 / 2.54
    out = []
    scale = scale_line(doc, frame)
    sketch = list(texts) + ([scale] if scale else [])
    # (a text of two letters or more whose box is taller than wide is turned, as a dimension's value
    # on the inner side: its line runs up the page)
    turned = lambda t: len(t[5]) > 1 and t[3] - t[1] > t[2] - t[0]
    for k, a in enumerate(sketch):
        for b in sketch[k + 1:]:
            across = min(a[2], b[2]) - max(a[0], b[0])
            down = min(a[3], b[3]) - max(a[1], b[1])
            if across > 1.0 and down > 0.5:
                how = f"over \"{{}}\": the boxes overlap {across:.1f} x {down:.1f} pt"
            elif turned(a) != turned(b):
                continue
            else:
                # (along the line and across it: for turned texts down and across the page)
                along, side = (down, across) if turned(a) else (across, down)
                ha, hb = (a[2] - a[0], b[2] - b[0]) if turned(a) else (a[3] - a[1], b[3] - b[1])
                if not (abs(ha - hb) <= 0.1 * max(ha, hb) and side > 2 / 3 * min(ha, hb) and -along < max(ha, hb) / 3):
                    continue
                how = f"run into \"{{}}\" on its line, {max(-along, 0.0):.1f} pt before it"

            first, second = (a, b) if a[0] <= b[0] else (b, a)
            out.append(f'"{first[5]}" ' + how.format(second[5]) +
                       f' in the sketch of page 1 at ({first[0] / cm:.1f}, {first[1] / cm:.1f}) cm')
    for k, t in enumerate(texts):
        g = glyph_box(t)
        for (x0, y0, x1, y1, colour, pattern, before) in fills:
            if before <= k:
                continue
            across = min(g[2], x1) - max(g[0], x0)
            down = min(g[3], y1) - max(g[1], y0)
            if across > 1.0 and down > 0.5:
                out.append(f'"{t[5]}" under a fill drawn after it ({colour}, pattern {pattern}): it covers '
                           f'{across:.1f} x {down:.1f} pt of the text in the sketch of page 1 at '
                           f'({t[0] / cm:.1f}, {t[1] / cm:.1f}) cm')
                break
    return out
