"""Headings and captions at a page's foot, parted from what they head:
  - a heading left at the foot of a page: the lowest line of a page other than the last is set
    wholly in a bold face (pdftohtml -xml, faces named by pdffonts), holds letters and is short
    (70 characters at most: a longer bold line is a statement of a result, such as the
    slenderness line, not the heading of what follows; the renderer keeps only short ones with
    the next block) (`heading_at_foot`);
  - a caption left at the foot of a page: the lowest line of a page other than the last is set
    wholly in the text face at the captions' 9 pt, not bold (a table's title of the second or
    third kind, such as the standard's name above its table of values); a legend right under
    its table (less than 10 of pdftohtml's pixels apart) ends a page rightly (`heading_at_foot`);
  - a heading with its unit in brackets (its words bold, the unit not: the title of a diagram),
    long or short, left at the foot of a page (`unit_headings_at_foot`).
"""
import html
import re

from .helpers import all_bold, line_text, page_rule, page_lines


@page_rule
def heading_at_foot(doc, n):
    """Faults of page n, not the last: a heading or a caption alone at its foot (see the head of
    this module)."""
    out = []
    if n >= doc.pages():
        return out
    items = []
    for m in re.finditer(r'<text top="(\d+)" left="(\d+)" width="(\d+)" height="(\d+)" font="(\d+)">(.*?)</text>', doc.xml_page(n)):
        items.append((int(m.group(1)), int(m.group(4)), doc.fonts.get(m.group(5), ""), html.unescape(re.sub("<[^>]+>", "", m.group(6))), m.group(5)))
    if not items:
        return out
    low = max(i[0] + i[1] for i in items)
    last = [i for i in items if i[0] + i[1] >= low - 3]
    # the page number and head stand at the top; the lowest line is the content's last
    # (a line without letters, the bottom edge of a bold error frame, heads nothing)
    short = len(" ".join(i[3].strip() for i in last)) <= 70
    if last and short and all(i[2] in doc.bold for i in last) and any(re.search(r"[A-Za-z]", i[3]) for i in last):
        out.append(((3,), f'heading "{" ".join(i[3].strip() for i in last)}" alone at the foot of page {n}'))
    # A caption (the text face at the captions' 9 pt, not bold: a table's title of the second or
    # third kind) as the lowest line: it belongs on the page of what it captions. A legend is
    # set below its table (a line of the monospaced face right above the legend's lines) and
    # ends a page rightly.
    elif last and all(i[4] in doc.captions and i[2] not in doc.bold for i in last) and any(re.search(r"[A-Za-z]", i[3]) for i in last):
        # Up from the foot over the caption's lines (indices and exponents in a smaller face
        # beside them): a line of the monospaced face first is the table of a legend.
        legend = False
        below = low
        for top in sorted({i[0] for i in items}, reverse=True):
            row = [i for i in items if i[0] == top]
            if any(i[4] in doc.mono for i in row):
                # Right under its table (the legend is moved up to it); a title set a line's
                # height or more below a table heads the next one.
                legend = below - max(i[0] + i[1] for i in row) < 10
                break
            below = top
            if any(i[2] in doc.bold or i[4] not in doc.captions and i[1] >= 14 for i in row):
                break
        if not legend:
            out.append(((3,), f'caption "{" ".join(i[3].strip() for i in last)[:70]}" alone at the foot of page {n}'))
    return out


def unit_headings_at_foot(doc):
    """Faults: a heading with its unit ("aktiver Erddruck [kN/m²]": its words bold, the unit in
    brackets not; the title of a diagram or table) left at the foot of a page other than the last,
    what it heads on the next page, whatever its length (the renderer keeps only short headings
    with what follows them: "horizontaler Erddruck aus Boden (g), Auflast (p), Wasserdruck (w)
    [kN/m²]" is the report's to keep with its diagram). A line set wholly in bold is the other
    rule's."""
    out = []
    for n in range(1, doc.pages()):
        lines = page_lines(doc, n)
        if not lines:
            continue
        last = lines[-1]
        worded = [p for p in last["pieces"] if re.search(r"[A-Za-z]", p[2])]
        text = line_text(last)
        if not worded or not worded[0][4] or all_bold(last):
            continue
        unit = "".join(p[2] for p in last["pieces"] if not p[4]).replace(" ", "")
        if re.fullmatch(r"\[[^\[\]]*\]?", unit):
            out.append(f'heading with its unit "{text}" alone at the foot of page {n}')
    return out
