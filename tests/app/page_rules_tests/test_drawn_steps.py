"""A step a figure draws has a step in its table (page_rules.drawn_steps)."""
import unittest

import cases


class DrawnStepsHaveTheirTableStep(cases.RuleCase):
    CASES = (
        # The wall matrix's case4 (DIN 1045-1, 14 cm, both pinned, the crack check on): the
        # reinforcement of the crack check, A_si and steA_si 9.56 at 0.72 m in both rows of that
        # depth (where two bands meet), between 9.50 at 0.71 m and 11.39 at 0.80 m: no head, foot,
        # extreme or step, and no label there. Right: "1.1", "37.8", "1.1" only. Faulty, as the
        # program wrote it with its jump rule comparing the two values instead of their labels:
        # "9.6" over a line at 0.72 m in both figures, a step the table does not have.
        ("drawn_step_faults", "case4_crack_steel", "case4_crack_steel_step_unstepped",
         'figure Asi: "9.6" with its line at 0.72 m, drawn as a step where its table has none (9.56 and 9.56 at 0.72 m)'),
    )


if __name__ == "__main__":
    unittest.main()
