"""The words of a wall without soil in use:
  - a report whose wall has no soil in use says so on its first page ("keine Anschüttung (kein
    Boden angegeben)", or "keine Anschüttung (Anschütthöhe hc = 0.050 m < 0.10 m)" where the
    backfill is lower than 0.10 m), and every depth it prints counts from the wall head. No line
    of it then places a depth by the ground level ("z = 2.75 m ab GOK") or a point by the
    backfill ("in Mitte der Anschütthöhe"): "Anschütthöhe" stands only before its symbol hc, the
    backfill's height as a value the wall has (its value under 0.10 m, a method's condition
    "Anschütthöhe hc ≤ 1.15·h") (`ground_words_without_soil`).
"""
import re

from .helpers import CM, PX, line_text, page_lines

NO_SOIL = "keine Anschüttung"
# (the backfill's height followed by anything but its symbol: a word, a bracket, a line's end)
GROUND = re.compile(r"ab GOK|Anschütthöhe(?!\s*hc\b)")


def ground_words_without_soil(doc):
    """Faults: on a report whose wall has no soil in use, a line that counts a depth from the
    ground or names a point by the backfill (see the head of this module)."""
    lines = [(n, line, line_text(line)) for n in range(1, doc.pages() + 1) for line in page_lines(doc, n)]
    if not any(NO_SOIL in text for (_, _, text) in lines):
        return []
    out = []
    for k, (n, line, text) in enumerate(lines):
        # (a symbol may begin the next line where the line ends with the word)
        after = lines[k + 1][2] if k + 1 < len(lines) and lines[k + 1][0] == n else ""
        for m in GROUND.finditer(text + "\n" + after):
            if m.start() >= len(text):
                break
            left = line["pieces"][0][0]
            out.append(f'"{m.group(0)}" on a wall without soil in use ("{NO_SOIL}"), whose depths count from '
                       f'the head: "{text}", page {n} at ({left / PX / CM:.1f}, {line["top"] / PX / CM:.1f}) cm')
    return out
