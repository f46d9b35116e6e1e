"""A diagram's texts inside its frame (page_rules.frames)."""
import unittest

import cases


class TextsInsideTheFrame(cases.RuleCase):
    CASES = (
        # W1 under a slope (0.50 m off the wall, 3.00 m long, 1.00 m high), the ground water at
        # 1.21 m, a strip of 80 kN/m² from 0.40 to 0.80 m: the variable resultant pressure, e_h
        # with nine steps, both values of each written. Right: the diagram grown taller, every
        # value in its frame. Faulty, as the program drew it at the scale of its options: the
        # column beside e_h runs 2 cm past the frame's foot, beside the head and first rows of the
        # table under it.
        ("figure_frame_faults", "slope_strip_80_variable", "slope_strip_80_variable_past_frame",
         '"8.5" of the diagram on page 2 at (2.4, 2.6) cm stands 0.8 cm beyond its frame'),
        ("figure_frame_faults", "slope_strip_80_variable", "slope_strip_80_variable_past_frame",
         'of the diagram on page 2 at (2.4, 2.6) cm stands level with "z" of the text beside the diagram'),
        # The rule's threshold, a point: on the right page each value of e_h's column beside the
        # figure ends 0.2 cm (5.7 pt) inside the frame's right edge. Made by hand: its "3.8" moved
        # right until it ends 1.5 pt past the edge (found), and 0.5 pt past it (not found: INSIDE).
        ("figure_frame_faults", "slope_strip_80_variable", "slope_strip_80_variable_value_past_frame",
         '"3.8" of the diagram on page 2 at (2.4, 2.6) cm stands 0.1 cm beyond its frame'),
    )
    INSIDE = (
        ("figure_frame_faults", "slope_strip_80_variable_value_on_frame"),
    )


if __name__ == "__main__":
    unittest.main()
