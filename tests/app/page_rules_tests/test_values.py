"""The values a diagram's figures write and where (page_rules.values)."""
import unittest

import cases


class DiagramValues(cases.RuleCase):
    CASES = (
        # W1 as a 3.60 m cantilever under a 20° slope under active pressure, the permanent
        # resultant pressure: its table steps at 1.20 m from 7.33 to 6.37 (the layers'
        # boundary), less than a twentieth of the figure's extent (0.05 · 33.60 = 1.68), and the
        # figure writes both values at the step's line. Faulty: the step judged by the twentieth
        # alone, 6.37 not written, and 9.33 of 1.60 m right under the step's line.
        ("diagram_value_faults", "slope_active_steps", "slope_active_step_unwritten",
         "does not write 6.37 at 1.20 m (its table's value; the figure writes 0.0, 7.3, 9.3, 33.6)"),
        ("diagram_placement_faults", "slope_active_steps", "slope_active_step_unwritten",
         "6.37 at 1.20 m is not written at its depth (beside its line or tied there by a leader)"),
        # W1 as a 2.00 m cantilever (its first layer 0.10 m, c 10 kN/m², the water at 0.09 m, a
        # slope, a strip of 50 kN/m²), the variable resultant pressure: e_v steps 0.54 -> 0.64 at
        # 0.71 m ("0.5" -> "0.6") and 0.44 -> 0.55 at 0.76 m ("0.4" -> "0.6"), 0.05 m apart, less
        # than a label's height; the figure writes both values of each at its line. Faulty, as
        # the program wrote it before: the step at 0.76 m written with its upper value alone, its
        # lower "0.6" taken for the "0.6" of 0.71 m two rows up; that "0.4", beside, stands next
        # to the line of 0.87 m (0.36, "0.4" too), where the rule reads it, its leader running up
        # past that line to 0.76 m: 0.44 at 0.76 m is not written at its depth.
        ("diagram_placement_faults", "cantilever_200_variable", "cantilever_200_variable_step_unwritten",
         "0.44 at 0.76 m is not written at its depth (beside its line or tied there by a leader)"),
        # The rule's threshold, a label's near edge within k + half its height (+ 1 pt of the
        # line's place) of its line: 7.4 pt for the increased active pressure's "5.1" of 0.80 m
        # (W1 1.20 m), which stands on its line. Made by hand: moved up until its foot is 8.4 pt
        # over the line (found), and 6.4 pt (not found: INSIDE).
        ("diagram_placement_faults", "w1_120_minimum", "w1_120_value_off_its_line",
         '"5.1" stands at 0.67 m, away from the line of its depth (0.80 m) without a leader'),
        # W4 made 15.00 m high under a slope (its first layer 0.05 m, the water at 0.06 m), the
        # permanent resultant pressure with the wall's weight as the program printed it with its
        # values clear of the marks' triangles alone, each value at its line: e_h's values in its
        # label column but two beside it, e_v's six beside and two in its column (each figure read
        # by the symbol over its label column), the marks of 0.00, 0.05 and 0.06 m crowded, their
        # depths tied to their lines, the head's line (-0.30 m) along the wall's top edge, where it
        # is not read as a line: the ground's line, tied to "0.00 m", read as the ground's (not as
        # the head's, the highest depth written). Made by hand: e_h's "18.8" of 1.36 m moved 0.3 cm
        # down, away from its line.
        ("diagram_placement_faults", "w4_1500_permanent", "w4_1500_permanent_value_off_line",
         '"18.8" stands at 2.41 m, away from the line of its depth (1.36, 1.36 m) without a leader'),
        ("step_slot_faults", "slope_active_steps", "slope_active_step_unwritten",
         '"9.3" (1.60 m) stands right under the step at 1.20 m (7.33 -> 6.37) without a leader, as its lower value'),
        # W1 1.20 m, the pressure by its sources: the surcharge's figure writes its table's 1.95
        # at 0.80 m as "2.0" (the printed value rounded half away from zero). Faulty: "1.9".
        ("labels_rounded_off_table", "w1_120_minimum", "w1_120_label_rounded_down",
         'writes "1.9" at 0.86 m for its table\'s 1.95: read as the table, "2.0"'),
        # W1 made 20.00 m high without a free height (its first layer 0.05 m, the water at 0.10 m,
        # a slope from the wall 3.00 m long and 1.00 m high, a strip of 50 kN/m² from the wall to
        # 0.20 m), the variable resultant pressure, its lines from the head to 0.75 m within 0.4 cm,
        # values among them left to the table ("weitere Werte in der Tabelle"): e_h writes its
        # largest value "29.8" (29.77 at 0.05 m) under the head's "25.7", e_v its "3.9" (3.88) under
        # "3.6". Faulty, as the program printed it before a figure kept its extremes: "29.8" and
        # "3.9" left out, the head's "25.7" the largest value e_h writes (14 % less).
        ("extremes_left_out", "tall_2000_extremes", "tall_2000_extremes_left_out",
         "does not write its largest value 29.77 at 0.05 m (its table's; the figure writes 25.7, 3.1, 2.7, 2.6, 2.1, "
         "1.8, 2.0)"),
        ("extremes_left_out", "tall_2000_extremes", "tall_2000_extremes_left_out",
         "does not write its largest value 3.88 at 0.05 m"),
    )
    INSIDE = (
        ("diagram_placement_faults", "w1_120_value_near_its_line"),
    )


if __name__ == "__main__":
    unittest.main()
