"""The minimum-pressure caption and mark and the values' colours of a diagram (page_rules.captions)."""
import unittest

import cases


class CaptionsAndColours(cases.RuleCase):
    CASES = (
        # W1 1.20 m, its layers' boundary at 0.80 m, the ground water at 0.85 m: the increased
        # active pressure's minimum governs at the foot, and the caption "M - Mindesterddruck
        # maßgebend" stands under the room the foot's values may take (a text's height and a
        # fifteenth of a centimetre below the foot's line). Faulty: the caption 0.3 cm under the
        # foot's line, as the program set it before, over the foot's value "1.4".
        ("caption_over_value_faults", "w1_120_minimum", "w1_120_caption_low",
         '"Mindesterddruck" over the value "1.4", page 2'),
        # The rule's threshold, a quarter of the smaller box's height down (the caption's 6.5 pt:
        # 1.6 pt): on the right page the caption's box begins 0.6 pt under that of the foot's "1.4".
        # Made by hand: the caption moved up until the boxes share 2.1 pt down (found), and 1.1 pt
        # (not found: INSIDE).
        ("caption_over_value_faults", "w1_120_minimum", "w1_120_caption_2pt_into_value",
         '"Mindesterddruck" over the value "1.4", page 2'),
        # The same diagram: every value in its figure's earth colour #c85028. Faulty: the colour
        # not set again after the black "M", and the values no part set a colour for left in
        # the colour last in force: "1.4" at the foot written black.
        ("value_colour_faults", "w1_120_minimum", "w1_120_values_black",
         'value "1.4" written black among values in colour #c85028, page 2'),
        # A masonry wall's extreme design values (wall matrix case16): a signed figure writes
        # each value in its sign's colour, positive blue. Faulty: min M's "3.2" left in the
        # colour drawn last, the black of a step's line.
        ("value_colour_faults", "case16_signed", "case16_signed_black",
         'value "3.2" of a signed figure written black, not in its sign\'s colour #0000ff, page 1'),
        # Wall matrix case3, its active pressure: the minimum governs from 1.00 to 2.25 m (the
        # table's values marked "*"), and each "M" stands in a band of those rows. Faulty: the
        # first "M" moved up into the band 0.00-1.00 m, where the table marks no minimum.
        ("minimum_mark_band_faults", "case3_minimum", "case3_mark_above",
         'minimum mark "M" at 0.46 m outside the rows where the minimum governs (1.00-2.25 m), page 2'),
        # The rule's threshold, a centimetre of the depths beyond the band's ends: the first "M"
        # moved up until its middle reads 0.98 m (found), and 0.995 m (not found: INSIDE).
        ("minimum_mark_band_faults", "case3_minimum", "case3_mark_just_above",
         'minimum mark "M" at 0.98 m outside the rows where the minimum governs (1.00-2.25 m), page 2'),
    )
    INSIDE = (
        ("caption_over_value_faults", "w1_120_caption_1pt_into_value"),
        ("minimum_mark_band_faults", "case3_mark_at_band"),
    )


if __name__ == "__main__":
    unittest.main()
