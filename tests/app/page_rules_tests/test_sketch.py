"""Page 1's sketch and the column beside it (page_rules.sketch)."""
import unittest

import cases
from fixture_pages import faults


class Sketch(cases.RuleCase):
    CASES = (
        # W1 1.20 m read against the areas of its sketch's pieces: the label "qA" above the
        # surcharge's arrows. Faulty: "qA" moved down into the arrows' box.
        ("sketch_faults", "w1_120_minimum", "w1_120_label_in_arrows",
         '"qA" struck by the arrows of surcharge 1 in the sketch of page 1'),
        # The column beside the sketch: "Wanddicke d = 30.00 cm" on one line. Faulty: the line
        # parted after its "=".
        ("head_column_terms", "w1_120_minimum", "w1_120_term_parted",
         'a term parted at the end of the line "Wanddicke d =" of the column beside the sketch, page 1'),
        # W1 as a 2.00 m cantilever, its first layer 0.10 m thick under a slope 0.50 m off the
        # wall: the second layer's mark "0.10" right of the ground water's, clear of "Schicht 1"
        # (the page's head block, where the subscript of "α_c" touches "B500A" on the next line,
        # is not the sketch's). Faulty as the program printed it: the mark moved off the slope
        # onto the name, its box over the name's 10.1 x 2.7 pt.
        ("sketch_texts_over_texts", "cantilever_200_thin_layer", "cantilever_200_thin_layer_mark_on_name",
         '"0.10" over "Schicht 1": the boxes overlap 10.1 x 2.7 pt in the sketch of page 1'),
        # By hand: "Schicht 1" moved over the ground water's "0.09", their boxes overlapping 2.0 pt
        # across and 0.7 pt down (the rule: more than 1 pt and 0.5 pt).
        ("sketch_texts_over_texts", "cantilever_200_thin_layer", "cantilever_200_thin_layer_name_over",
         '"Schicht 1" over "0.09": the boxes overlap 2.0 x 0.7 pt in the sketch of page 1'),
        # By hand: "Schicht 1" on the baseline of "0.09", 1.6 pt before it (the rule: less than a
        # third of the boxes' 5.5 pt height, 1.8 pt): "Schicht 10.09".
        ("sketch_texts_over_texts", "cantilever_200_thin_layer", "cantilever_200_thin_layer_name_run_into",
         '"Schicht 1" run into "0.09" on its line, 1.6 pt before it in the sketch of page 1'),
    )

    # Texts of the sketch just within the rule's bounds, by hand: "Schicht 1" 2.2 pt before "0.09"
    # on its baseline; "Schicht 1" over "0.09", its box 2.0 pt across and 0.3 pt down into the
    # other's (a text standing on the capitals of the one under it reaches 1.4 pt into its box).
    APART = ("cantilever_200_thin_layer_name_apart", "cantilever_200_thin_layer_name_over_apart")

    def test_texts_just_apart_are_no_fault(self):
        for page in self.APART:
            with self.subTest(page=page):
                self.assertEqual(faults(page, "sketch_texts_over_texts"), [])


if __name__ == "__main__":
    unittest.main()
