"""The foot's value of a figure at the foot (page_rules.foot_values)."""
import unittest

import cases


class FootValueAtTheFoot(cases.RuleCase):
    CASES = (
        # W1 made 1.00 m high under a slope, its layers' boundary at 0.50 m, the ground water at
        # 0.49 m, a strip of 60 kN/m² from 0.20 to 0.40 m: the strip's vertical pressure e_pv,2
        # steps 1.19 -> 1.25 at 0.68 m ("1.2" -> "1.3"), 1.18 at the foot 0.70 m ("1.2"). Right:
        # "1.2", "1.3" and the foot's "1.2", the lowest. Faulty, as the program wrote it: the foot's
        # "1.2" taken for the "1.2" of 0.68 m, 0.02 m above it, and left out; "1.3" the lowest value.
        ("foot_value_faults", "slope_strip_60_vertical", "slope_strip_60_vertical_foot_left_out",
         'its lowest value "1.3" is not the foot\'s 1.18 at 0.70 m'),
        # W1 20.00 m high under a slope and a strip of 50 kN/m², the variable resultant pressure:
        # e_h 1.82 -> 1.95 at 9.80 m, 1.95 on to the foot; the figure writes "1.8" and "2.0" at
        # 9.80 m, "2.0" standing for the foot on the level run to it. Faulty, as the program wrote
        # it before: fourteen values in one column beside from the head down, "1.8" (9.80 m) and
        # "2.0" under the foot's line, "1.8" read there as the foot's value.
        ("foot_value_faults", "tall_2000_variable", "tall_2000_variable_bundle",
         '"1.8" stands under the foot\'s line at 20.00 m, where it reads as the foot\'s value 1.95'),
    )


if __name__ == "__main__":
    unittest.main()
