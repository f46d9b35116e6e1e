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
        # W3 with an upper wall 17.5 cm thick over a facing 1.50 m high and a strip of 30 kN/m² at
        # 0.10-0.40 m: the upper wall's "17⁵" in the frame under the scale line, the strip's "10"
        # beside its dimension, off the facing. Faulty as the program printed it: the upper wall's
        # row over the frame's top, "17⁵" run into the scale line ("Maßstab 1:6017⁵"), the strip's
        # "10" beyond the face over the wall's "30" and under the facing's fill.
        ("sketch_texts_over_texts", "w3_facing_strip", "w3_facing_strip_before",
         '"Maßstab 1:60" run into "17" on its line, 0.3 pt before it in the sketch of page 1'),
        ("sketch_texts_over_texts", "w3_facing_strip", "w3_facing_strip_before",
         '"10" under a fill drawn after it (808000, pattern 59): it covers 3.4 x 4.0 pt of the text'),
        ("sketch_texts_over_texts", "w3_facing_strip", "w3_facing_strip_before",
         '"30" over "10": the boxes overlap 9.0 x 8.0 pt'),
        # The same 5.00 m high (1:100): as printed, the scale line over "17⁵".
        ("sketch_texts_over_texts", "w3_facing_500", "w3_facing_500_before",
         '"Maßstab 1:100" over "17": the boxes overlap 10.4 x 6.9 pt'),
        # W1 as a 1.00 m cantilever under a slope from the wall (2.00 / 1.00 m), first layer 0.20 m,
        # water at 0.15 m, a strip of 60 kN/m² at 0.10-0.30 m. As printed: the ground water's
        # "0.15" over "Schicht 1" (moved off the slope to where the water's text stood), the
        # wall's "30" run into the strip's "10".
        ("sketch_texts_over_texts", "cantilever_100_slope_strip", "cantilever_100_slope_strip_before",
         '"Schicht 1" over "0.15": the boxes overlap 12.4 x 4.6 pt'),
        ("sketch_texts_over_texts", "cantilever_100_slope_strip", "cantilever_100_slope_strip_before",
         '"30" over "10": the boxes overlap 1.9 x 8.0 pt'),
        # W1 under the slope 0.50 / 3.00 / 1.00 m with a strip of 60 kN/m² at 0.10-0.30 m. As
        # printed: the strip's "20" beyond its end over the cut slope's length and height, its
        # "10" under the wall of the storey above.
        ("sketch_texts_over_texts", "slope_050_strip_60", "slope_050_strip_60_before",
         '"20" over "l?\\??r = 3.00 m, h?\\??r = 1.00 m": the boxes overlap 2.1 x 7.9 pt'),
        ("sketch_texts_over_texts", "slope_050_strip_60", "slope_050_strip_60_before",
         '"10" under a fill drawn after it (6a6a6a, pattern 34): it covers 6.4 x 4.0 pt'),
        # W1 with a strip of 30 kN/m² 0.10 m under the ground from 0.00 to 0.20 m. As printed: its
        # depth "0.10" over the ground's "0.00".
        ("sketch_texts_over_texts", "strip_buried_010", "strip_buried_010_before",
         '"0.10" over "0.00": the boxes overlap 11.9 x 0.8 pt'),
        # By hand, the scale line: "17⁵" moved 2.0 pt after "Maßstab 1:60" and down until their
        # boxes share 5.6 pt of their height (the rule: more than two thirds of the lower box's,
        # 5.3 pt, and less than a third of its height apart across).
        ("sketch_texts_over_texts", "w3_facing_strip", "w3_facing_strip_upper_run_into_scale",
         '"Maßstab 1:60" run into "17" on its line, 2.0 pt before it'),
        # By hand, a fill: the strip's "10" moved left until the facing, drawn after it, covers
        # 1.1 pt of what its letters ink (the rule: more than 1 pt across and 0.5 pt down).
        ("sketch_texts_over_texts", "w3_facing_strip", "w3_facing_strip_value_under_facing",
         '"10" under a fill drawn after it (808000, pattern 59): it covers 1.1 x 4.0 pt'),
        # W1 as a 1.00 m cantilever, the ground water at 0.25 m: "Schicht 1" in the middle of its
        # layer, the water's "0.25" over its triangle near the drawing's right edge. Faulty, by
        # hand: the name moved up onto the water's line (its baseline from 2.417 to 1.860 in the
        # drawing's units, 0.027 under the line at 1.833), across the triangle, which is drawn
        # after it, and struck by the line.
        ("sketch_texts_over_texts", "cantilever_100_water_025", "cantilever_100_water_025_name_across_water",
         '"Schicht 1" under a fill drawn after it (1e1e96, pattern 64)'),
        ("words_struck_through", "cantilever_100_water_025", "cantilever_100_water_025_name_across_water",
         '"Schicht" struck through by a rule, page 1'),
    )

    INSIDE = (
        # "17⁵" 2.0 pt after the scale line, the boxes sharing 5.0 pt of their height: on lines of
        # their own. The strip's "10" with 0.9 pt of its letters under the facing.
        ("sketch_texts_over_texts", "w3_facing_strip_upper_beside_scale"),
        ("sketch_texts_over_texts", "w3_facing_strip_value_by_facing"),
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
