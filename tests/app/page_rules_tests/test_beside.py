"""A value beside a figure read against its label column (page_rules.beside)."""
import unittest

import cases


class ValuesBeside(cases.RuleCase):
    CASES = (
        # W1 as an 11.70 m cantilever, its second layer φ 28°, γ 19 / 11 kN/m³, c 5 kN/m², the
        # ground water at 1.19 m, 1 cm over the layers' boundary at 1.20 m (0.003 cm apart on the
        # page): the vertical pressure of the soil e_gv = 0.5 e_av of the active pressure (the
        # share at rest has no vertical part): 0.5 · 5.37 tan 21.67° = 1.07 at 1.19 and 1.20 m,
        # under the boundary the minimum 0.5 · 3.84 tan 26.67° = 0.97, 1.73 -> 1.16 at 2.74 m.
        # Right: the values that the label column cannot hold stand beside it a text height
        # clear of its values of other depths, "1.1" over "1.0". Faulty, as the program printed
        # it: "1.1" beside on the row of "1.0" right of it (the step read 1.0, 1.1), and "1.7"
        # (2.74 m) beside right under "1.0" (1.20 m).
        ("side_value_faults", "w1_cantilever_1170_sources", "w1_cantilever_1170_beside_level",
         'the step at 1.20 m (1.07 -> 0.97) reads backwards: its lower value "1.0" before its upper value "1.1"'),
        ("side_value_faults", "w1_cantilever_1170_sources", "w1_cantilever_1170_beside_level",
         '"1.7" (2.74 m) beside the label column within a text height of "1.0" (1.20 m) of another depth'),
        # The rule's threshold, a text height between the two (their middles 2 text heights less
        # half a point apart: 10.9 pt): on the right page the total's "0.0" (1.19 m) beside its
        # label column stands 11.3 pt over the "0.1" (1.20 m) in it. Made by hand: the "0.0" moved
        # down 1 pt (found), and 0.3 pt (not found: INSIDE).
        ("side_value_faults", "w1_cantilever_1170_sources", "w1_cantilever_1170_side_close",
         '"0.0" (1.19 m) beside the label column within a text height of "0.1" (1.20 m) of another depth'),
    )
    INSIDE = (
        ("side_value_faults", "w1_cantilever_1170_side_apart"),
    )


if __name__ == "__main__":
    unittest.main()
