"""A step a figure draws has a step in its table: a result curve over the depth (the design values,
the reinforcement, the masonry's ratios: a figure in the colours of the signs or black) writes a
value at a node of its table (two rows of one depth, where two bands meet) only as its head, its
foot, an extreme or a step; where the table prints the node's rows alike, a label beside the
node's line reads as a step the table does not have."""
from .captions import EARTH_COLOURS
from .helpers import CM, FINE_DPI, value_texts, y_of_depth
from .values import K_CM, column_lines, level_run, matched_figures, required_rows


def _nodes(column):
    """The nodes of a table's column [(depth, value)] that it prints alike: runs of two rows or more
    of one depth (within 0.005 m) whose values are the same, as (first index, last index)."""
    out, i = [], 0
    while i < len(column):
        j = i
        while j + 1 < len(column) and abs(column[j + 1][0] - column[i][0]) < 0.005:
            j += 1
        if j > i and all(column[k][1] == column[i][1] for k in range(i, j + 1)):
            out.append((i, j))
        i = j + 1
    return out


def _earth_figure(doc, page, labels):
    """Whether a figure's labels are written in the colours of earth pressure (the renderer's log):
    an earth-pressure figure writes the value of each band's top and foot, at its nodes too."""
    texts = [t for (p, _, ts) in doc.drawing_texts() if p == page for t in ts if t[4] in EARTH_COLOURS]
    return any(t[5] == w[4] and abs(t[0] - w[0]) <= 1.0 and abs(t[1] + t[3] - w[1] - w[3]) <= 4.0
               for w in labels for t in texts)


def drawn_step_faults(doc):
    """Faults: a label of a result curve's figure (its labels in no colour of earth pressure) set
    beside the line of a node of its table (see matched_figures; in the label column, its near
    edge within k and half its height of the node's depth, k = 1/15 cm, and a line of the column
    there) that reads the node's value, where the node's rows are printed alike (two rows of one
    depth or more, one value: no step) and the value is neither the head's nor the foot's, nor an
    extreme of the column or of a run of it, nor read on a level run of rows from such a value (see
    required_rows, level_run): the figure draws a step the table does not have (A_si's 9.56 and
    9.56 at 0.72 m written "9.6" over a line at 0.72 m). A label beside the lines of two such nodes
    is read at the nearer one."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
        labels, column, decimals, page, frame, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.depth_of
        nodes = [(i, j) for (i, j) in _nodes(column) if 0 < i and j < len(column) - 1]
        if not nodes:
            continue
        required = set(required_rows(column, f.zs, decimals))
        y_of = y_of_depth(frame, depth_of)
        in_column = [w for w in labels if abs((w[2] if labels.right else w[0]) - labels.edge) <= 0.1 * CM]
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        if labels.symbol:
            where += f", figure {labels.symbol}"
        lines = None
        found = {}  # label -> (its distance from the node's line, fault): the nearest node's
        for (i, j) in nodes:
            z, v = column[i]
            j0, j1 = level_run(column, i, decimals)
            if required & set(range(j0, j1 + 1)):
                continue
            # (an extreme of a run of the column: its value beyond neither row around its level run)
            if j0 == 0 or j1 + 1 == len(column) or (v - column[j0 - 1][1]) * (v - column[j1 + 1][1]) >= 0:
                continue
            texts_v, y = value_texts(v, decimals), y_of(z)
            for w in in_column:
                (a, b, c, d, t) = w
                gap = y - d if (b + d) / 2 <= y else b - y
                if t not in texts_v or not -1.5 <= gap <= K_CM * CM + (d - b) / 2 + 1.0:
                    continue
                if lines is None:
                    lines = column_lines(doc.pixels(page, FINE_DPI), labels.edge, labels.right, frame[1], frame[3])
                if not any(abs(l - y) <= 2.5 for l in lines) or _earth_figure(doc, page, labels):
                    continue
                fault = (f'{where}: "{t}" with its line at {z:.2f} m, drawn as a step where its table has none '
                         f'({" and ".join(f"{column[k][1]:.2f}" for k in range(i, j + 1))} at {z:.2f} m)')
                if w not in found or abs(gap) < found[w][0]:
                    found[w] = (abs(gap), fault)
        out += [fault for (_, fault) in found.values()]
    return out
