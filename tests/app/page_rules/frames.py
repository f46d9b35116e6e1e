"""A diagram's texts inside its frame: none beyond the frame's edges, none beside the text of
the page outside the drawings (the heading or the table that follows the diagram, set where the
frame's last half centimetre leaves off), and no value of a figure at the height of the
figures' symbols over the diagram (above the window's top, where the figures' heads are)."""
from .helpers import CM, NUMBER


def figure_frame_faults(doc):
    """Faults, read from the renderer's log of the drawings (each diagram's texts with their
    boxes; page 1's first drawing, the wall's sketch, apart): a text of a diagram reaching more
    than a point beyond its frame; a text of a diagram level with a word of the page that stands
    in no drawing's frame (their heights shared by more than a point); a value (a number) of a
    diagram whose middle stands at the height of the figures' symbols, over the bottom of the
    symbols (the highest texts that are neither numbers nor level marks' depths, in the frame's
    first centimetre, and those beginning within 0.1 cm under them: one line)."""
    if not doc.drawing_log:
        return []
    out = []
    inside = doc.drawing_words()
    drawn = {}  # the drawings' texts of each page
    outside = {}  # the words of each page outside every drawing, once a diagram there asks
    for (page, _, texts) in doc.drawing_texts():
        drawn.setdefault(page, []).extend(texts)
    for k, (page, frame, texts) in enumerate(doc.drawing_texts()):
        if k == 0 and page == 1:
            continue
        x0, y0, x1, y1 = frame
        where = f"the diagram on page {page} at ({x0 / CM:.1f}, {y0 / CM:.1f}) cm"
        at = lambda t: f"({t[0] / CM:.1f}, {t[1] / CM:.1f}) cm"
        for t in texts:
            beyond = max(x0 - t[0], y0 - t[1], t[2] - x1, t[3] - y1)
            if beyond > 1.0:
                out.append(f'"{t[5]}" of {where} stands {beyond / CM:.1f} cm beyond its frame, at {at(t)}')
        # (the page's words outside every frame, but for the drawings' own texts that stand
        # beyond their frames)
        if page not in outside:
            own = set(inside.get(page, ()))
            outside[page] = [w for w in doc.words(page) if w not in own and not any(
                (w[2] if w[2] < t[2] else t[2]) - (w[0] if w[0] > t[0] else t[0]) > 0.5 and
                (w[3] if w[3] < t[3] else t[3]) - (w[1] if w[1] > t[1] else t[1]) > 0.5 for t in drawn[page])]
        others = outside[page]
        for t in texts:
            beside = next((w for w in others if (t[3] if t[3] < w[3] else w[3]) - (t[1] if t[1] > w[1] else w[1]) > 1.0),
                          None)
            if beside is not None:
                out.append(f'"{t[5]}" of {where} stands level with "{beside[4]}" of the text beside the diagram, '
                           f'at {at(t)}')
        heads = [t for t in texts if not NUMBER.match(t[5]) and not t[5].endswith(" m") and t[1] < y0 + 1.0 * CM]
        if not heads:
            continue
        top = min(t[1] for t in heads)
        bottom = max(t[3] for t in heads if t[1] < top + 0.1 * CM)
        for t in texts:
            if NUMBER.match(t[5]) and (t[1] + t[3]) / 2 < bottom:
                out.append(f'value "{t[5]}" of {where} stands at the height of the figures\' symbols, over their '
                           f'head line, at {at(t)}')
    return out
