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
    )


if __name__ == "__main__":
    unittest.main()
