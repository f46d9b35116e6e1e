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
        # The rule's threshold, a label's near edge within k + half its height (+ 1 pt of the
        # line's place) of its line: 7.4 pt for the increased active pressure's "5.1" of 0.80 m
        # (W1 1.20 m), which stands on its line. Made by hand: moved up until its foot is 8.4 pt
        # over the line (found), and 6.4 pt (not found: INSIDE).
        ("diagram_placement_faults", "w1_120_minimum", "w1_120_value_off_its_line",
         '"5.1" stands at 0.67 m, away from the line of its depth (0.80 m) without a leader'),
        ("step_slot_faults", "slope_active_steps", "slope_active_step_unwritten",
         '"9.3" (1.60 m) stands right under the step at 1.20 m (7.33 -> 6.37) without a leader, as its lower value'),
        # W1 1.20 m, the pressure by its sources: the surcharge's figure writes its table's 1.95
        # at 0.80 m as "2.0" (the printed value rounded half away from zero). Faulty: "1.9".
        ("labels_rounded_off_table", "w1_120_minimum", "w1_120_label_rounded_down",
         'writes "1.9" at 0.86 m for its table\'s 1.95: read as the table, "2.0"'),
    )
    INSIDE = (
        ("diagram_placement_faults", "w1_120_value_near_its_line"),
    )


if __name__ == "__main__":
    unittest.main()
