"""The page rules by name, the sets of them the suite runs, and the run of a set on a document.

RULES: name -> rule(doc) -> [fault line], in the order the rules of every set run. Rules read
page by page (see helpers.page_rule) that are listed one after the other run together, page by
page. SETS: "all", every rule; "values", the rules of the diagrams' values (each value a figure
must write written, at its own depth, rounded as its table prints it, its extremes written where
it leaves values to the table, a value away from its place level with no other depth's line and
its leader clear of the others), the minimum mark, its
caption and the values' colours, the level marks' texts, and the headings and captions at a
page's foot: the lines of the pages that hold a drawing alone are read, the whole wall matrix in
the time of a test. The rules of the drawings return no fault without the drawing log, the
sketch's without the areas.
"""
import collections

from . import beside, captions, diagrams, headings, lines, marks, sketch, soil_words, tables, values
from . import drawn_steps, foot_values, frames, leaders, mark_order
from .helpers import FINE_DPI

RULES = collections.OrderedDict((rule.__name__, rule) for rule in (
    lines.small_blocks,
    lines.column_rule_in_formula,
    lines.words_struck_through,
    lines.column_rule_through_word,
    headings.heading_at_foot,
    lines.check_point_sizes,
    lines.heading_gaps,
    tables.parted_forces,
    tables.parted_legend_symbols,
    tables.table_faults,
    headings.unit_headings_at_foot,
    captions.caption_over_value_faults,
    captions.value_colour_faults,
    captions.minimum_mark_band_faults,
    marks.mark_text_faults,
    lines.drawing_faults,
    lines.struck_drawing_words,
    lines.values_twice,
    sketch.head_column_terms,
    marks.level_mark_faults,
    marks.mark_drawing_faults,
    marks.earth_mark_faults,
    mark_order.mark_order_faults,
    values.diagram_value_faults,
    values.extremes_left_out,
    values.labels_rounded_off_table,
    diagrams.diagrams_parted_from_tables,
    values.diagram_placement_faults,
    values.step_slot_faults,
    drawn_steps.drawn_step_faults,
    beside.side_value_faults,
    frames.figure_frame_faults,
    foot_values.foot_value_faults,
    leaders.level_value_faults,
    leaders.leader_faults,
    diagrams.diagrams_left_out,
    diagrams.utilisation_breaks,
    diagrams.band_symbols_unexplained,
    sketch.sketch_faults,
    sketch.sketch_texts_over_texts,
    tables.characters_on_column_rules,
    soil_words.ground_words_without_soil,
))

SETS = {
    "all": list(RULES),
    "values": [
        "unit_headings_at_foot",
        "heading_at_foot",
        "caption_over_value_faults",
        "value_colour_faults",
        "minimum_mark_band_faults",
        "mark_text_faults",
        "mark_order_faults",
        "diagram_value_faults",
        "extremes_left_out",
        "labels_rounded_off_table",
        "diagram_placement_faults",
        "step_slot_faults",
        "drawn_step_faults",
        "side_value_faults",
        "figure_frame_faults",
        "foot_value_faults",
        "level_value_faults",
        "leader_faults",
    ],
}

# What the rules read beyond the words and pdftohtml's lines, for the tools started at once:
# the pixels of every page at 100 dpi (else those of the pages that hold a drawing, where a
# rule of the drawings runs), the faces (pdffonts), pdftohtml at eight times its zoom.
EVERY_PAGE = {"small_blocks", "column_rule_in_formula", "words_struck_through", "column_rule_through_word",
              "check_point_sizes", "table_faults", "diagrams_left_out", "characters_on_column_rules"}
FACES = {"heading_at_foot"}
FINE_TEXT = {"check_point_sizes", "table_faults"}
EVERY_DRAWING = {"struck_drawing_words"}


def rule_names(spec):
    """The rules a set's name ("all", "values") or comma-separated rule names give, in order;
    ValueError naming what is neither."""
    if spec in SETS:
        return list(SETS[spec])
    names = [n.strip() for n in spec.split(",") if n.strip()]
    unknown = [n for n in names if n not in RULES]
    if unknown or not names:
        raise ValueError(f'no rule named {", ".join(unknown) or "(none)"}: a set ({", ".join(SETS)}) or rule names '
                         f'({", ".join(RULES)})')
    return names


def run(doc, names):
    """The faults the rules `names` (in that order) find in the document, one line each."""
    names = list(names)
    chosen = set(names)
    pages = None
    if chosen & EVERY_PAGE:
        pages = range(1, doc.pages() + 1)
    elif doc.drawing_log:
        pages = doc.drawn_pages()
    doc.prefetch(words=True, xml=True, fonts=bool(chosen & FACES), fine_xml=bool(chosen & FINE_TEXT), pixels=pages)
    if doc.drawing_log:
        # (the fine pixels: of the pages of the diagrams, and with a drawing's words read, of
        # every page that holds a drawing)
        fine = doc.drawn_pages() if chosen & EVERY_DRAWING else {page for (page, _) in doc.diagram_frames()}
        doc.plan(FINE_DPI, fine)
    out = []
    k = 0
    while k < len(names):
        rule = RULES[names[k]]
        if not hasattr(rule, "page"):
            out += rule(doc)
            k += 1
            continue
        # (the page rules listed one after the other: page by page, each page's faults by key)
        group = []
        while k < len(names) and hasattr(RULES[names[k]], "page"):
            group.append(RULES[names[k]].page)
            k += 1
        for n in range(1, doc.pages() + 1):
            found = [f for check in group for f in check(doc, n)]
            out += [fault for (_, fault) in sorted(found, key=lambda f: f[0])]
    return out
