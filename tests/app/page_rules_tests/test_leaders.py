"""A value a reader follows to its own depth (page_rules.leaders)."""
import unittest

import cases


class ValuesFollowedToTheirDepths(cases.RuleCase):
    CASES = (
        # W1 20.00 m high under a slope and a strip of 50 kN/m², the variable resultant pressure:
        # its lines from the head to 0.75 m lie within 0.4 cm (the diagram grown to 10 cm for the
        # wall); the figure writes the head's value and those of 0.70, 0.75 and 2.75 m beside, each
        # led to its line, the values among the lines under the head left to the table. Faulty, as
        # the program wrote it before: fourteen values in one column beside from the head down,
        # each led to its line, the leaders a bundle of near-parallel hairlines, "25.7" of the head
        # (0.00 and 0.05 m) level with the lines of 0.60 and 0.70 m, "2.1" of 2.75 m with the
        # foot's depth "20.00 m".
        ("leader_faults", "tall_2000_variable", "tall_2000_variable_bundle",
         'the leaders of "13.0" (0.35 m) and "4.3" (0.60 m) run together, 0.1 pt apart'),
        ("level_value_faults", "tall_2000_variable", "tall_2000_variable_bundle",
         '"25.7" (0.00, 0.05 m) stands level with the line at 0.60 m of another depth, away from its own line'),
        ("level_value_faults", "tall_2000_variable", "tall_2000_variable_bundle",
         '"2.1" (2.75 m) stands level with the level mark "20.00 m" of another depth, away from its own line'),
        # The rule's threshold, LEADERS_APART (0.7 pt): the same page, e_v's head value "3.6" moved
        # down with its leader from the head's line, e_v's values beside of 0.70 and 0.75 m taken
        # out and "3.3" of 0.20 m (its line 2.8 pt under the head's) added under "3.6", led down
        # from its line: the two leaders 0.5 pt apart at the nearest (found), and 0.9 pt (not found:
        # INSIDE).
        ("leader_faults", "tall_2000_variable", "tall_2000_variable_leaders_close",
         'the leaders of "3.6" (0.00, 0.05 m) and "3.3" (0.20 m) run together, 0.5 pt apart'),
        # W1 as a 2.00 m cantilever (its first layer 0.10 m, c 10 kN/m², the water at 0.09 m, a
        # slope, a strip of 50 kN/m²), the permanent resultant pressure with the wall's weight.
        # Faulty, as the program wrote it before: e_v's values in the column beside from 1.11 m
        # down, "2.0" of 1.36 m level with the triangle of the foot's mark (1.70 m); and, as it wrote
        # them clear of the marks' triangles alone, "2.0" level with the foot's depth "1.70 m".
        ("level_value_faults", "cantilever_200_permanent", "cantilever_200_permanent_level_mark",
         '"2.0" (1.36 m) stands level with the level mark at 1.70 m of another depth, away from its own line'),
        ("level_value_faults", "cantilever_200_permanent", "cantilever_200_permanent_mark_text",
         '"2.0" (1.36 m) stands level with the level mark "1.70 m" of another depth, away from its own line'),
        # The rule's threshold, the line within the label's capitals (0.63 of its box, 9.0 pt:
        # 2.8 pt either side of its middle) less half a point, 2.3 pt: the cantilever's variable
        # resultant pressure, e_h's "2.7" of 0.88 m moved down with its leader until its middle
        # stands 1.9 pt over the line of 1.47 m (found), and 2.9 pt (not found: INSIDE).
        ("level_value_faults", "cantilever_200_variable", "cantilever_200_variable_value_on_line",
         '"2.7" (0.87, 0.88 m) stands level with the line at 1.47 m of another depth, away from its own line'),
    )
    INSIDE = (
        ("leader_faults", "tall_2000_variable_leaders_apart"),
        ("level_value_faults", "cantilever_200_variable_value_near_line"),
    )


if __name__ == "__main__":
    unittest.main()
