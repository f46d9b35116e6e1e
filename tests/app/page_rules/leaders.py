"""A value a reader follows to its own depth: a value of a diagram's figure in the column beside its
label column (tied to its line by a leader) stands level with no line or level mark of another
depth, and the leaders of two depths never run together."""
import math
import re

from .helpers import CM, FINE_DPI, value_texts, y_of_depth
from .marks import level_marks, mark_triangles
from .values import K_CM, TEXT_OF_BOX, column_lines, leader_path, matched_figures

# A leader comes no nearer to a leader of another depth than this (points): nearer, the two run
# together and a reader follows neither to its own line (the figure keeps 0.03 cm, 0.85 pt; a
# line's place is read to a pixel).
LEADERS_APART = 0.7


def _segment_distance(p0, p1, q0, q1):
    """The least distance between the segments p0-p1 and q0-q1 (points as (x, y))."""
    def side(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    s1, s2, s3, s4 = side(p0, p1, q0), side(p0, p1, q1), side(q0, q1, p0), side(q0, q1, p1)
    if s1 * s2 < 0 and s3 * s4 < 0:
        return 0.0

    def to_segment(a, b0, b1):
        dx, dy = b1[0] - b0[0], b1[1] - b0[1]
        l2 = dx * dx + dy * dy
        t = max(0.0, min(1.0, ((a[0] - b0[0]) * dx + (a[1] - b0[1]) * dy) / l2)) if l2 > 0 else 0.0
        return math.hypot(a[0] - b0[0] - t * dx, a[1] - b0[1] - t * dy)
    return min(to_segment(p0, q0, q1), to_segment(p1, q0, q1), to_segment(q0, p0, p1), to_segment(q1, p0, p1))


def _read(doc, f):
    """Each label of the figure `f` (see matched_figures) as (word, its rows' depths, its place):
    the place None where it stands at its own line (beside it, its near edge within k and half
    its height of it, no line of the column nearer), else (the line's y, the leader's path as two
    points) where a leader ties it to a line of its rows, else it is not read (see
    diagram_placement_faults). Found once for each figure (both rules here read it)."""
    key = ("leaders_read", f.page, f.frame, tuple(f.labels), f.labels.right, f.labels.edge, f.column, f.decimals)
    return doc.memo(key, lambda: tuple(_read_labels(doc, f)))


def _read_labels(doc, f):
    labels, column, decimals, page, frame, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.depth_of
    y_of = y_of_depth(frame, depth_of)
    grey = doc.pixels(page, FINE_DPI)
    lines = column_lines(grey, labels.edge, labels.right, frame[1], frame[3])
    out = []
    for w in labels:
        a, b, c, d, t = w
        h = d - b
        mid = (b + d) / 2
        # (its rows: those whose value it reads, however far from it: a leader may tie it to a line
        # farther than a reader follows it)
        rows = [i for (i, (z, v)) in enumerate(column) if t in value_texts(v, decimals)]
        if not rows:
            continue
        depths = sorted({column[i][0] for i in rows})
        place = False
        for z in sorted(depths, key=lambda z: abs(y_of(z) - mid)):
            y = min((l for l in lines if abs(l - y_of(z)) <= 2.5), key=lambda l: abs(l - y_of(z)), default=y_of(z))
            gap = min(abs(b - y), abs(d - y))
            own_side = mid > y and b > y - 1.5 or mid <= y and d < y + 1.5
            nearer = [l for l in lines if abs(l - y) > 1.0 and min(abs(b - l), abs(d - l)) < gap - 0.5]
            if own_side and gap <= K_CM * CM + h / 2 + 1.0 and not nearer:
                place = None
                break
            path = leader_path(grey, w, y, labels.right, labels.edge)
            if path is not None:
                place = (y, path)
                break
        if place is not False:
            out.append((w, tuple(depths), place))
    return out


PRESSURE_UNIT = re.compile(r"\[kN/m\s*[²2]\s*\]")


def _pressure_diagram(doc, page, frame):
    """Whether the diagram in `frame` draws pressures (earth and water pressure, the loads): its
    heading, the line right over its frame, ends with the unit [kN/m²] (the signed figures of
    results over the depth, forces, reinforcement, stresses and ratios, write others)."""
    words = sorted((w for w in doc.words(page) if frame[1] - 1.0 * CM <= w[1] and w[3] <= frame[1] + 1),
                   key=lambda w: w[0])
    return bool(PRESSURE_UNIT.search(" ".join(w[4] for w in words)))


def level_value_faults(doc):
    """Faults: a value of a diagram's figure in the column beside its label column (see
    beside_columns; tied to its line by a leader) whose text stands level with a line of the
    figure's label column (a value line) or with a level mark (its triangle, from its base to its
    point on its line, or, in a diagram of pressures, see _pressure_diagram, the depth it writes,
    by its capitals) of another depth than its own rows' (its line more than 2.5 pt from theirs):
    the two share more than its capitals' height (TEXT_OF_BOX of its box) less half a point at
    either edge, and across the page it reads as that depth's value."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
        labels, page, frame, depth_of = f.labels, f.page, f.frame, f.depth_of
        y_of = y_of_depth(frame, depth_of)
        grey = doc.pixels(page, FINE_DPI)
        # (each as the stretch down the page it takes: a line; a level mark from its triangle's base
        # to its point on its line)
        # (a line named by the depth of the table's row drawn there, a mark by the depth written
        # beside it: a pixel of the page is 0.06 m at 0.2 cm a metre)
        named = lambda y, zs: min(zs, key=lambda z: abs(y_of(z) - y)) if zs and min(
            abs(y_of(z) - y) for z in zs) <= 2.5 else depth_of(y)
        depths = sorted({z for (z, _) in f.column})
        parts = [(y, y, "line", named(y, depths))
                 for y in column_lines(grey, labels.edge, labels.right, frame[1], frame[3])]
        found = mark_triangles(doc, page, frame)
        for tri in (found[3] if found else ()):
            zm = named(tri[3], f.zs)
            parts.append((tri[1], tri[3], f"level mark at {zm:.2f} m", zm))
        # (and, in a diagram of earth or water pressure, the depth a mark writes, by its capitals:
        # "20.00 m" across the page from a value)
        for m in (level_marks(doc, page, frame)[1] if _pressure_diagram(doc, page, frame) else ()):
            half_m = TEXT_OF_BOX * (m[3] - m[1]) / 2
            parts.append(((m[1] + m[3]) / 2 - half_m, (m[1] + m[3]) / 2 + half_m, f'level mark "{m[4]} m"', float(m[4])))
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        for (w, own, place) in _read(doc, f):
            a, b, c, d, t = w
            if place is None or abs((c if labels.right else a) - labels.edge) <= 0.1 * CM:
                continue  # (at its own place, or in the label column: read by its line's place)
            half = TEXT_OF_BOX * (d - b) / 2 - 0.5
            mid = (b + d) / 2
            for (y0, y1, kind, z) in parts:
                # (a line within 2.5 pt of one of its own depths is read as that line: a line's
                # place is read to a pixel, and two lines as near as that a reader does not tell
                # apart)
                if y0 < mid + half and y1 > mid - half and all(abs(y_of(z) - y_of(zr)) > 2.5 for zr in own):
                    name = kind if kind != "line" else f"line at {z:.2f} m"
                    fault = (f'{where}: "{t}" ({", ".join(f"{zr:.2f}" for zr in own)} m) stands level with the '
                             f'{name} of another depth, away from its own line')
                    if fault not in out:
                        out.append(fault)
    return out


def leader_faults(doc):
    """Faults: two values of a diagram's figure whose leaders run together: values of different
    depths (no row of the one at a depth of the other's), each tied to its line by a leader (in the
    label column from its line to its text's near edge, to the column beside from 0.08 cm beyond
    the column's edge on its line to short of its text's middle), whose leaders come nearer to
    each other than LEADERS_APART anywhere, unless the upper one leaves its line upwards and the
    lower one downwards (they part where their lines meet): a reader follows neither to its own
    line (a bundle of leaders fanned from one point, or near-parallel hairlines)."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
        labels, page, frame = f.labels, f.page, f.frame
        side = 1 if labels.right else -1
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        tied = []
        for (w, depths, place) in _read(doc, f):
            if place is None:
                continue
            y, (p0, p1) = place
            # (from the leader's start out along its line: the stub before it is the line's own)
            start = (labels.edge + side * 0.08 * CM, y)
            tied.append((w, depths, y, start if abs(p0[0] - labels.edge) > 0.05 * CM else p0, p1))
        for i in range(len(tied)):
            for j in range(i + 1, len(tied)):
                (w1, z1, y1, a1, b1), (w2, z2, y2, a2, b2) = sorted((tied[i], tied[j]), key=lambda x: x[2])
                if any(abs(za - zb) < 0.005 for za in z1 for zb in z2):
                    continue
                if b1[1] < y1 and b2[1] > y2:
                    continue  # (the upper one up, the lower one down)
                apart = _segment_distance(a1, b1, a2, b2)
                if apart < LEADERS_APART:
                    out.append(f'{where}: the leaders of "{w1[4]}" ({", ".join(f"{z:.2f}" for z in z1)} m) and '
                               f'"{w2[4]}" ({", ".join(f"{z:.2f}" for z in z2)} m) run together, {apart:.1f} pt apart')
    return out
