"""The level marks of a diagram read in the order of their depths: down the page, across the
column of depths over the marks' triangles and the column left of it (crowded marks: a depth
there tied to its line by a short leader), each depth follows the one above it, and two depths
of the two columns stand a text height apart (side by side, closer, the two read as one row).
"""
from .helpers import CM
from .marks import level_marks, mark_triangles

TEXT_OF_BOX = 0.63  # a depth's capitals in its box (0.144 cm in 6.5 pt)
OVER_BEFORE = 0.084 * CM  # a depth over its triangle begins this far before the triangle's point


def mark_columns(doc, page, frame, texts):
    """The level marks' depths (words of level_marks) as (word, over): over True for a depth
    written over the marks' triangles (it begins OVER_BEFORE before the column's edge, where the
    marks' lines begin), False for one in the column left of them (it ends 0.25 cm before that
    edge). The edge: where the marks' lines begin (see mark_triangles), else where the depth
    that begins furthest right begins."""
    found = mark_triangles(doc, page, frame)
    edge = found[2] if found else max(w[0] for w in texts) + OVER_BEFORE
    return [(w, w[0] >= edge - OVER_BEFORE - 0.05 * CM) for w in texts]


def mark_order_faults(doc):
    """Faults: the level marks of a diagram whose depths, read down the page (by their middles)
    across both columns (see mark_columns), do not follow the order of the depths (a depth under
    a deeper one); two depths, one in each column, less than a text height apart down the page
    (their middles less than two text heights apart: TEXT_OF_BOX of a depth's box is its text
    height)."""
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame) in doc.diagram_frames():
        _, texts, _ = level_marks(doc, page, frame)
        if len(texts) < 2:
            continue
        mid = lambda w: (w[1] + w[3]) / 2
        at = lambda w: f"page {page} at ({w[0] / CM:.1f}, {w[1] / CM:.1f}) cm"
        marks = sorted(mark_columns(doc, page, frame, texts), key=lambda m: mid(m[0]))
        for (a, _), (b, _) in zip(marks, marks[1:]):
            if float(b[4]) < float(a[4]):
                out.append(f'level mark "{b[4]} m" under "{a[4]} m": the depths out of their order, {at(b)}')
        for i, (a, over_a) in enumerate(marks):
            for (b, over_b) in marks[i + 1:]:
                if over_a == over_b or a[4] == b[4]:
                    continue
                h = TEXT_OF_BOX * min(a[3] - a[1], b[3] - b[1])
                if abs(mid(b) - mid(a)) < 2 * h - 0.5:
                    out.append(f'level marks "{a[4]} m" and "{b[4]} m" within a text height of each other across the '
                               f'columns of the depths, {at(b)}')
    return out
