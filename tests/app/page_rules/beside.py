"""A value beside a figure read as no other depth's: the column beside a figure's label column
(see helpers.beside_columns) read against the label column, row by row."""
from .helpers import CM, value_texts
from .values import matched_figures

TEXT_OF_BOX = 0.63  # a label's text height (its figures' capitals) in its box (0.2 cm in 9.0 pt)


def side_value_faults(doc):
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
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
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
