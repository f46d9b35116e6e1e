"""The sets of rules the page checks run (page_rules.registry): the set "values", which the walls of
the wall matrix are checked by, finds every fault of the diagrams' values on the page it was
written for, as each rule alone finds it there."""
import unittest

from fixture_pages import document
from page_rules.registry import rule_names, run


class ValuesSet(unittest.TestCase):
    # The faulty pages of the diagrams' values (each value a figure must write written, at its own
    # depth, rounded as its table prints it), the minimum mark, its caption and the values'
    # colours, the level marks' texts, and the headings and captions at a page's foot: (page, the
    # stable part of the fault's message). The faults are those the rules' own tests show, each
    # on its page (see the tests of the rules for the walls and what was changed).
    FAULTS = (
        # the headings at a page's foot
        ("w1_120_unit_heading_at_foot", 'heading with its unit "horizontaler Erddruck aus Boden (g), Auflast (p), '
                                        'Wasserdruck (w) [kN/m2 ]" alone at the foot of page 2'),
        ("slope_active_heading_at_foot", 'heading "Zusammenstellung der Flächenlasten" alone at the foot of page 1'),
        # the minimum's caption and mark, the values' colours
        ("w1_120_caption_low", '"Mindesterddruck" over the value "1.4", page 2'),
        ("w1_120_values_black", 'value "1.4" written black among values in colour #c85028, page 2'),
        ("case16_signed_black", 'value "3.2" of a signed figure written black, not in its sign\'s colour #0000ff'),
        ("case3_mark_above", 'minimum mark "M" at 0.46 m outside the rows where the minimum governs (1.00-2.25 m)'),
        ("case3_mark_just_above", 'minimum mark "M" at 0.98 m outside the rows where the minimum governs (1.00-2.25 m)'),
        # the level marks' texts
        ("w1_120_marks_level", 'level mark "0.85 m" level with the triangle of the mark at 0.80 m, page 2'),
        ("w1_120_water_without_line",
         "ground-water symbol at 0.85 m beside the triangle of the mark at 0.80 m without a line of its own"),
        ("w4_1500_marks_ground_first", 'level mark "-0.30 m" under "0.00 m": the depths out of their order, page 2'),
        ("w4_1500_marks_ground_close", 'level marks "-0.30 m" and "0.00 m" within a text height of each other '
                                       'across the columns of the depths, page 2'),
        # the values: written, at their depths, rounded as the table, a step only where the table
        # steps, beside the label column, inside the frame, the foot's value at the foot
        ("slope_active_step_unwritten", "does not write 6.37 at 1.20 m (its table's value; the figure writes "
                                        "0.0, 7.3, 9.3, 33.6)"),
        ("slope_active_step_unwritten",
         "6.37 at 1.20 m is not written at its depth (beside its line or tied there by a leader)"),
        ("slope_active_step_unwritten", '"9.3" (1.60 m) stands right under the step at 1.20 m (7.33 -> 6.37) '
                                        'without a leader, as its lower value'),
        ("w1_120_value_off_its_line",
         '"5.1" stands at 0.67 m, away from the line of its depth (0.80 m) without a leader'),
        ("w1_120_label_rounded_down", 'writes "1.9" at 0.86 m for its table\'s 1.95: read as the table, "2.0"'),
        ("case4_crack_steel_step_unstepped", 'figure Asi: "9.6" with its line at 0.72 m, drawn as a step where its '
                                             'table has none (9.56 and 9.56 at 0.72 m)'),
        ("w1_cantilever_1170_beside_level", 'the step at 1.20 m (1.07 -> 0.97) reads backwards: its lower value "1.0" '
                                            'before its upper value "1.1"'),
        ("w1_cantilever_1170_beside_level",
         '"1.7" (2.74 m) beside the label column within a text height of "1.0" (1.20 m) of another depth'),
        ("w1_cantilever_1170_side_close",
         '"0.0" (1.19 m) beside the label column within a text height of "0.1" (1.20 m) of another depth'),
        ("slope_strip_80_variable_past_frame",
         '"8.5" of the diagram on page 2 at (2.4, 2.6) cm stands 0.8 cm beyond its frame'),
        ("slope_strip_80_variable_past_frame",
         'of the diagram on page 2 at (2.4, 2.6) cm stands level with "z" of the text beside the diagram'),
        ("slope_strip_80_variable_value_past_frame",
         '"3.8" of the diagram on page 2 at (2.4, 2.6) cm stands 0.1 cm beyond its frame'),
        ("slope_strip_60_vertical_foot_left_out", 'its lowest value "1.3" is not the foot\'s 1.18 at 0.70 m'),
        ("tall_2000_extremes_left_out", "does not write its largest value 29.77 at 0.05 m"),
        ("cantilever_200_variable_step_unwritten",
         "0.44 at 0.76 m is not written at its depth (beside its line or tied there by a leader)"),
        ("tall_2000_variable_bundle", '"1.8" stands under the foot\'s line at 20.00 m, where it reads as the foot\'s '
                                      'value 1.95'),
        # a value followed to its own depth: level with no line or mark of another depth, its
        # leader clear of the others
        ("tall_2000_variable_bundle",
         '"25.7" (0.00, 0.05 m) stands level with the line at 0.60 m of another depth, away from its own line'),
        ("tall_2000_variable_bundle",
         '"2.1" (2.75 m) stands level with the level mark "20.00 m" of another depth, away from its own line'),
        ("cantilever_200_variable_value_on_line",
         '"2.7" (0.87, 0.88 m) stands level with the line at 1.47 m of another depth, away from its own line'),
        ("cantilever_200_permanent_level_mark",
         '"2.0" (1.36 m) stands level with the level mark at 1.70 m of another depth, away from its own line'),
        ("cantilever_200_permanent_mark_text",
         '"2.0" (1.36 m) stands level with the level mark "1.70 m" of another depth, away from its own line'),
        ("tall_2000_variable_bundle", 'the leaders of "13.0" (0.35 m) and "4.3" (0.60 m) run together, 0.1 pt apart'),
        ("tall_2000_variable_leaders_close",
         'the leaders of "3.6" (0.00, 0.05 m) and "3.3" (0.20 m) run together, 0.5 pt apart'),
    )

    def test_the_values_set_finds_each_fault_of_the_diagrams_values(self):
        names = rule_names("values")
        for page, message in self.FAULTS:
            with self.subTest(page=page, fault=message):
                found = run(document(page), names)
                self.assertTrue(any(message in f for f in found),
                                f'the set "values" on {page}: no fault with "{message}" among {found}')


if __name__ == "__main__":
    unittest.main()
