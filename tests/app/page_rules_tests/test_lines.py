"""Lines, words and drawings across the page (page_rules.lines)."""
import unittest

import cases


class LinesAndDrawings(cases.RuleCase):
    CASES = (
        # W1 1.20 m, its increased active pressure: every line of the drawing inside its frame.
        # Faulty: a line drawn from the foot's value line 20 units to the left, off the page.
        ("drawing_faults", "w1_120_minimum", "w1_120_ink_beyond_frame",
         "drawing on page 2 at (2.4, 3.1) cm inks 17.9 cm beyond its frame"),
        # The rule's threshold, 2.5 points of ink beyond the frame (the ink measured in whole
        # points, a line along the frame's edge inking half its width beyond it): the line drawn
        # from the foot's value line to 3.0 pt left of the frame (found), and to 2.0 pt (not
        # found: INSIDE).
        ("drawing_faults", "w1_120_minimum", "w1_120_ink_past_frame",
         "drawing on page 2 at (2.4, 3.1) cm inks 0.1 cm beyond its frame"),
        # The same diagram writes "1.8" once at 0.80 m. Faulty: a second "1.8" right under it,
        # on the same right edge, as a diagram writes the two values of a jump.
        ("values_twice", "w1_120_minimum", "w1_120_value_twice",
         'value "1.8" printed twice, one under the other, page 2'),
        # The rule's threshold, a quarter of the value's box (9.0 pt high: 2.3 pt) between the two:
        # the second "1.8" 1.7 pt under the first (found), and 2.9 pt under it (not found: INSIDE).
        ("values_twice", "w1_120_minimum", "w1_120_value_twice_close",
         'value "1.8" printed twice, one under the other, page 2'),
        # The depth "0.85 m" of the ground water's mark, in the column left of the marks, clear
        # of the marks' lines. Faulty: a line drawn through it and on beyond it.
        ("words_struck_through", "w1_120_minimum", "w1_120_mark_struck", "struck through by a line, page 2"),
        # Page 1's sketch: the surcharge's label "qA" over its arrows, clear of them. Faulty: the
        # label moved down among the arrows, whose shafts run through it.
        ("struck_drawing_words", "w1_120_minimum", "w1_120_label_in_arrows",
         '"qA" struck by a vertical line, page 1'),
        # W3 with an upper wall over a facing: the step's depth "1.50", turned up the page on the
        # inner side, its own dimension line 0.35 pt inside the box the words' tool gives it, in
        # the descent under its baseline, where it touches no digit (the rule read it struck).
        # Faulty, by hand: the value moved 1.5 pt towards its line, which then runs 1.85 pt inside
        # its box (the rule: more than a sixth of its 9.5 pt width, 1.6 pt, inside a turned word).
        ("struck_drawing_words", "w3_facing_strip", "w3_facing_strip_step_struck",
         '"1.50" struck by a vertical line, page 1'),
        # W1 1.20 m, its check point at the head, every line at the body size. Faulty: a line of
        # its shear design run together without a blank (dots for its blanks) and repeated, too
        # long to break: the renderer sets its block smaller to fit it, at 11 px where the body is
        # 15 px, below 0.8 of it (found). The rule's threshold: one character shorter, the block
        # set at 12 px, 0.8 of the body (not found: INSIDE).
        ("small_blocks", "w1_120_check_points", "w1_120_check_point_unbroken_small",
         'block set below the body size (11 instead of 15 px high) from "Biegebemessung (GZT)", page 1'),
        # The cantilever's table of the permanent resultant pressure: its head's e_res between the
        # column rules. Faulty: e_res six cells to the right, the rule between two characters of
        # its index (its pieces less than 2 pt apart: one formula).
        ("column_rule_in_formula", "slope_active_steps", "slope_active_index_on_rule",
         '"re" cut by a column rule, page 2'),
        # The cantilever's table of the permanent resultant pressure, its values clear of the
        # column rules. Faulty: the 6.37 of 1.20 m three cells to the right, the rule through
        # its middle.
        ("column_rule_through_word", "slope_active_steps", "slope_active_value_across_rule",
         '"6.37" cut by a column rule, page 2'),
        # W1 1.20 m, its check point at the head: every line at the body size. Faulty: a line of
        # its shear design 18 blanks wider than the text, so that the renderer sets the whole
        # block a little smaller to fit it.
        ("check_point_sizes", "w1_120_check_points", "w1_120_check_point_shrunk",
         'check point or closing line set at 97% of the body size ("Biegebemessung (GZT)"), page 1'),
        # The rule's threshold, any size but the body's: the same line 17 blanks wider, one more
        # than the text area holds, is the first the renderer shrinks (found); 16 blanks wider it
        # fills the text area at the body size (not found: INSIDE).
        ("check_point_sizes", "w1_120_check_points", "w1_120_check_point_one_blank_over",
         'check point or closing line set at 97% of the body size ("Biegebemessung (GZT)"), page 1'),
        # W1 1.20 m, its check points: "Nachweise am Wandfuß (z = 0.90 m ab GOK)" set a line
        # apart from the summary of the check point above. Faulty: moved up to 0.8 pt under it.
        ("heading_gaps", "w1_120_check_points", "w1_120_check_point_heading_close",
         'heading "Nachweise am Wandfuß (z = 0.90 m ab GOK)" 0.8 pt under the line above it, page 2'),
        # The rule's threshold, 4 points: the same heading moved up to 3.5 pt under the line
        # above (found), and to 4.5 pt (not found: INSIDE).
        ("heading_gaps", "w1_120_check_points", "w1_120_check_point_heading_near",
         'heading "Nachweise am Wandfuß (z = 0.90 m ab GOK)" 3.5 pt under the line above it, page 2'),
    )
    INSIDE = (
        ("heading_gaps", "w1_120_check_point_heading_apart"),
        # The step's "1.50" moved 1.0 pt towards its line: 1.35 pt inside its box.
        ("struck_drawing_words", "w3_facing_strip_step_by_line"),
        ("drawing_faults", "w1_120_ink_on_frame"),
        ("values_twice", "w1_120_value_twice_apart"),
        ("check_point_sizes", "w1_120_check_point_full_width"),
        ("small_blocks", "w1_120_check_point_unbroken_at_limit"),
    )


if __name__ == "__main__":
    unittest.main()
