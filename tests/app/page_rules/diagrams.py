"""Diagrams drawn whole and with their tables: a diagram of the earth-pressure section left
out, a diagram parted from its table at a page break, a masonry utilisation diagram broken
where the checks give no ratio.
  - a diagram that ends a page while its table begins the next (`diagrams_parted_from_tables`);
  - a diagram of the earth-pressure section whose heading stands without its drawing
    (`diagrams_left_out`);
  - a masonry utilisation diagram with rows without a ratio that does not mark them beside its
    stretch (`utilisation_breaks`) or does not say what it draws along its axis there
    (`band_symbols_unexplained`).
"""
import re

from .helpers import CM, PX, all_bold, line_text, page_lines


def diagrams_parted_from_tables(doc):
    """Faults: a diagram that ends a page while its table begins the next: nothing of page n
    stands below the diagram's frame, and the first line of page n + 1 is a table's head (its
    first word the depth column's "z"), or its title above it. A diagram and the table of its values are read together,
    as a table and its forces are; a diagram and a table taller together than a page (25 cm of
    its 26) cannot be."""
    if not doc.drawing_log:
        return []
    out = []
    for (page, frame) in doc.diagram_frames():
        if page >= doc.pages() or any(w[1] > frame[3] + 1 for w in doc.words(page)):
            continue
        lines = page_lines(doc, page + 1)
        # (a table's title of a line of its own, not bold, may stand above its head; a bold
        # heading heads another display)
        if len(lines) > 1 and not re.match(r"z\s", line_text(lines[0]) + " ") and len(line_text(lines[0])) <= 70 and \
                not any(p[4] for p in lines[0]["pieces"]) and re.match(r"z\s", line_text(lines[1]) + " "):
            lines = lines[1:]
        if lines and re.match(r"z\s", line_text(lines[0]) + " "):
            # (the table's lines, each right under the one before: a diagram and a table that do
            # not fit one page together are parted whatever the layout)
            bottom = lines[0]["bottom"]
            for line in lines[1:]:
                if line["top"] - bottom > 0.5 * line["height"]:
                    break
                bottom = line["bottom"]
            if (frame[3] - frame[1]) + (bottom - lines[0]["top"]) * PX > 25.0 * CM:
                continue
            out.append(f'diagram on page {page} at ({frame[0] / CM:.1f}, {frame[1] / CM:.1f}) cm ends the page, '
                       f'its table "{line_text(lines[0])[:40]}" begins page {page + 1}')
    return out


DIAGRAM_HEADING = re.compile(r"(aktiver Erddruck|Erdruhedruck|erhöhter aktiver Erddruck|"
                             r"(horizontaler|vertikaler) Erddruck aus.*) \[kN/m\s*[²2]\s*\]$")


SOURCE_HEADING = re.compile(r"^(horizontaler|vertikaler) Erddruck aus")


def diagrams_left_out(doc):
    """Faults: a diagram of the earth-pressure section (its heading "aktiver Erddruck [kN/m²]",
    "horizontaler Erddruck aus ... [kN/m²]" ...) that is not drawn: below its heading, before the
    next drawing of its page, a table's rule (the table that follows the diagram) or the next such
    heading. The headings of the components ("aktiver Erddruck", "Erdruhedruck", "erhöhter aktiver
    Erddruck") head their table alone where the report prints no diagrams of the earth pressure:
    they are diagrams' headings where the report holds the diagrams of the sources ("horizontaler
    Erddruck aus ..."), which it prints with its diagrams only. A heading at the foot of a page is
    the rule of unit_headings_at_foot."""
    if not doc.drawing_log:
        return []
    frames = doc.drawing_frames()
    out = []
    diagrams = any(SOURCE_HEADING.search(line_text(l)) for n in range(1, doc.pages() + 1) for l in page_lines(doc, n))
    for n in range(1, doc.pages() + 1):
        lines = page_lines(doc, n)
        for k, line in enumerate(lines):
            text = line_text(line)
            if not DIAGRAM_HEADING.search(text) or all_bold(line):
                continue
            if not diagrams and not SOURCE_HEADING.search(text):
                continue
            bottom = line["bottom"] / PX
            drawn = min((y0 for (_, y0, _, _) in frames.get(n, []) if y0 >= bottom - 2), default=None)
            rule = min((y for (y, _, _) in doc.rules(n) if y > bottom + 1), default=None)
            heading = next((l["top"] / PX for l in lines[k + 1:] if DIAGRAM_HEADING.search(line_text(l))), None)
            stops = [y for y in (rule, heading) if y is not None]
            if not stops:
                continue
            if drawn is None or drawn > min(stops):
                out.append(f'diagram "{text}" left out: no drawing under its heading, page {n}')
    return out


def utilisation_breaks(doc):
    """Faults: a masonry utilisation diagram ("Ausnutzungen aus ...") whose checks give no ratio at
    some depths (the tables after it print "--" for U there, with a remark such as "φ ≤ 0") that
    does not say so beside the stretch: the drawing under the heading holds the reason of every
    such row (its remark; a figure drawn across those rows, from the last ratio above to the next
    below, would read as ratios there)."""
    if not doc.drawing_log:
        return []
    frames = doc.drawing_frames()
    words = doc.drawing_words()
    out = []
    heading = None  # (page, its drawing's words) of the last utilisation diagram
    for n in range(1, doc.pages() + 1):
        lines = page_lines(doc, n)
        for line in lines:
            text = line_text(line)
            if text.startswith("Ausnutzungen aus"):
                bottom = line["bottom"] / PX
                below = [f for f in frames.get(n, []) if f[1] >= bottom - 2]
                frame = min(below, key=lambda f: f[1]) if below else None
                inside = [w[4] for w in words.get(n, []) if frame and frame[0] - 1 <= w[0] and w[2] <= frame[2] + 1
                          and frame[1] - 1 <= w[1] and w[3] <= frame[3] + 1]
                heading = (n, "".join(inside))
                continue
            if text.startswith(("Nachweis der planmäßigen", "Standsicherheitsnachweise bei", "Knicksicherheitsnachweis")):
                heading = None
            tokens = text.split()
            if heading is None or len(tokens) < 3 or not re.fullmatch(r"-?\d+\.\d\d", tokens[0]) or tokens[1] != "--":
                continue
            # (the remark: from the first word that is no number)
            words_of_remark = next((tokens[i:] for i in range(2, len(tokens)) if re.search(r"[^\d.\-−]", tokens[i])), [])
            remark = " ".join(words_of_remark).rstrip("! ")
            reason = remark.replace(" ", "")
            if reason and reason not in heading[1].replace(" ", ""):
                out.append(f'utilisation diagram on page {heading[0]} does not mark the rows without a ratio '
                           f'("{text[:50]}", page {n}): no "{remark}" beside its stretch')
                heading = (heading[0], heading[1] + reason)  # (once per reason)
    return out


BAND_SYMBOL_LEGEND = "Zackenband an der Achse"


def band_symbols_unexplained(doc):
    """Faults: a masonry utilisation diagram ("Ausnutzungen aus ...", "Ausnutzung U_k, ...") whose
    tables give no ratio at some depths (a row printing "--" for U) without the line that says
    what the diagram draws along its axis there (the column of zig-zag symbols of a band without
    ordinates) between the diagram's heading and its first table: "Zackenband an der Achse: ...".
    Read with the drawing log, as the other rules of the diagrams."""
    if not doc.drawing_log:
        return []
    out = []
    heading, explained = None, False
    for n in range(1, doc.pages() + 1):
        for line in page_lines(doc, n):
            text = line_text(line)
            if text.startswith(("Ausnutzungen aus", "Ausnutzung U")):
                heading, explained, tables = (n, text[:40]), False, False
                continue
            if heading is None:
                continue
            if text.startswith(BAND_SYMBOL_LEGEND) and not tables:
                explained = True
            if text.startswith(("Nachweis für", "Nachweis der planmäßigen Exzentrizitäten")) or text.startswith("z "):
                tables = True
            if text.startswith(("Nachweis der planmäßigen Exzentrizitäten (GZG)", "Standsicherheitsnachweise bei",
                                "Knicksicherheitsnachweis")):
                heading = None
                continue
            tokens = text.split()
            if len(tokens) >= 3 and re.fullmatch(r"-?\d+\.\d\d", tokens[0]) and tokens[1] == "--" and not explained:
                out.append(f'utilisation diagram "{heading[1]}" on page {heading[0]} draws rows without a ratio '
                           f'("{text[:40]}", page {n}) without saying what it draws there ("{BAND_SYMBOL_LEGEND}: ...")')
                heading = None
    return out
