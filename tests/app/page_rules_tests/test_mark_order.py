"""The level marks of a diagram in the order of their depths (page_rules.mark_order)."""
import unittest

import cases


class LevelMarksInDepthOrder(cases.RuleCase):
    CASES = (
        # W4 made 15.00 m high under a slope, its first layer 0.05 m thick, the ground water at
        # 0.06 m, 0.30 m above the backfill (1:380 on the page, 0.26 cm a metre): the marks of the
        # head, the ground, the boundary and the water within 0.1 cm. Right: the head keeps its
        # triangle, "-0.30 m" over it; "0.00 m", "0.05 m", "0.06 m" left of the marks, in their
        # order, a text height under it. Faulty, as the program placed them with the ground's
        # triangle first and the column left of the marks read apart from the one over them:
        # "0.00 m" over the ground's triangle, "-0.30 m" in the column under it.
        ("mark_order_faults", "w4_1500_marks", "w4_1500_marks_ground_first",
         'level mark "-0.30 m" under "0.00 m": the depths out of their order, page 2'),
        # The depths of the two columns a text height apart: on the right page the middle of
        # "-0.30 m" over the head's triangle and that of "0.00 m" left of the marks stand 10.0 pt
        # apart; the rule asks two text heights less half a point between the middles, 2 · 4.10
        # - 0.5 = 7.7 pt (the capitals of a 6.5 pt depth, 0.144 cm: 4.10 pt). Made by hand:
        # "0.00 m" with its leader moved up until the middles stand 6.7 pt apart, a point inside
        # the limit (found: the two read as one row), and 8.2 pt apart, half a point beyond it (not
        # found: INSIDE); the depths still in their order down the page.
        ("mark_order_faults", "w4_1500_marks", "w4_1500_marks_ground_close",
         'level marks "-0.30 m" and "0.00 m" within a text height of each other across the columns of the '
         'depths, page 2'),
    )
    INSIDE = (
        ("mark_order_faults", "w4_1500_marks_ground_apart"),
    )


if __name__ == "__main__":
    unittest.main()
