"""A diagram's captions and colours: the minimum-pressure caption and its mark "M" clear of the
values and within the rows its table marks, each value in its figure's colour.
  - a diagram's minimum-pressure caption or mark "M" over a value, a value of an earth-pressure
    figure written black among its values in colour, of a signed figure not in its sign's colour
    (the drawing log's texts and colours), the mark outside the rows its table marks with "*"
    (see `caption_over_value_faults`, `value_colour_faults`, `minimum_mark_band_faults`): with
    the values' rules too.
"""
import re

from .helpers import CM, NUMBER
from .marks import level_marks


def caption_over_value_faults(doc):
    """Faults: a word of a diagram's minimum-pressure caption ("M - Mindesterddruck maßgebend") or
    its mark "M" over a value of the diagram: their boxes (pdftotext) share more than 0.5 pt across
    and more than a quarter of the lower box's height down."""
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame) in doc.diagram_frames():
        x0, y0, x1, y1 = frame
        ws = [w for w in doc.words(page) if w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1]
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


def value_colour_faults(doc):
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
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame, texts) in doc.drawing_texts():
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


def starred_depths(doc, page, below, until):
    """The depths of the table rows that mark a value with "*" (the minimum earth pressure
    governs) below `below` on page `page` and on the pages after it, before `until` (page,
    points): runs of such rows one after the other, [(first depth, last depth)]. (The "*" is set
    raised, in a smaller face: a word of its own right after its value's.)"""
    runs, run = [], None
    for n, top in [(page, below)] + [(page + k, 0.0) for k in range(1, 9)]:
        if n > doc.pages() or (n, top) >= until:
            break
        rows, stars = {}, []
        for w in doc.words(n):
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


def minimum_mark_band_faults(doc):
    """Faults: a diagram's minimum-pressure mark "M" outside the stretch where its table marks the
    minimum earth pressure governing (rows whose values end in "*", one after the other): its
    middle's depth (read from the level marks) not within such a stretch. A stretch thinner than
    the letter (with a fifteenth of a centimetre above and below it) cannot hold it and is not read."""
    if not doc.drawing_log:
        return []
    out = []
    frames = sorted(doc.diagram_frames(), key=lambda d: (d[0], d[1][1]))
    for k, (page, frame) in enumerate(frames):
        x0, y0, x1, y1 = frame
        letters_m = [w for w in doc.words(page) if w[4] == "M" and w[0] >= x0 - 1 and w[2] <= x1 + 1 and
                     w[1] >= y0 - 1 and w[3] <= y1 + 1]
        # (the caption's "M" stands below the foot's line, under the figures)
        if not letters_m:
            continue
        _, texts, depth_of = level_marks(doc, page, frame)
        if depth_of is None:
            continue
        until = (frames[k + 1][0], frames[k + 1][1][1]) if k + 1 < len(frames) else (doc.pages() + 1, 0.0)
        runs = starred_depths(doc, page, frame[3], until)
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
