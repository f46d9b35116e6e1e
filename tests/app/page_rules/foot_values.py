"""The foot's value of a figure at the foot: where its label reads apart from the value of the row
above it (the figure draws a change there), the figure writes it as its lowest value, and no value
of another depth stands under the foot's line, where it would read as the foot's."""
from .helpers import CM, value_texts, y_of_depth
from .values import half_away, matched_figures


def foot_value_faults(doc):
    """Faults: a diagram's figure whose table column (see matched_figures) ends at a level mark
    (its foot) with a value whose label reads apart from the one of the row above it (each the
    table's value rounded half away from zero, as the figure writes it), and whose
    lowest label (by its middle, across the label column and the column beside it) does not read
    the foot's value; a label of a figure under the foot's line (its middle more than a point
    under it) that does not read the foot's value."""
    if not doc.drawing_log:
        return []
    out = []
    for f in matched_figures(doc, remarks=True):
        labels, column, decimals, page, frame, depth_of = f.labels, f.column, f.decimals, f.page, f.frame, f.depth_of
        if len(column) < 2 or not any(abs(column[-1][0] - z) <= 0.015 for z in f.zs):
            continue
        (z_foot, v_foot), (_, v_above) = column[-1], column[-2]
        foot = value_texts(v_foot, decimals)
        y_of = y_of_depth(frame, depth_of)
        y_foot = y_of(z_foot)
        where = f"diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm"
        mid = lambda w: (w[1] + w[3]) / 2
        lowest = max(labels, key=mid)
        if half_away(v_foot, decimals) != half_away(v_above, decimals) and lowest[4] not in foot:
            out.append(f'{where}: its lowest value "{lowest[4]}" is not the foot\'s {v_foot:.2f} at {z_foot:.2f} m '
                       f'(the foot\'s value not written under the values above it)')
        for w in labels:
            if mid(w) > y_foot + 1.0 and w[4] not in foot:
                out.append(f'{where}: "{w[4]}" stands under the foot\'s line at {z_foot:.2f} m, where it reads as the '
                           f'foot\'s value {v_foot:.2f}')
    return out
