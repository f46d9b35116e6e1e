"""Page 1's sketch and the column beside it (page_rules.sketch)."""
import unittest

import cases


class Sketch(cases.RuleCase):
    CASES = (
        # W1 1.20 m read against the areas of its sketch's pieces: the label "qA" above the
        # surcharge's arrows. Faulty: "qA" moved down into the arrows' box.
        ("sketch_faults", "w1_120_minimum", "w1_120_label_in_arrows",
         '"qA" struck by the arrows of surcharge 1 in the sketch of page 1'),
        # The column beside the sketch: "Wanddicke d = 30.00 cm" on one line. Faulty: the line
        # parted after its "=".
        ("head_column_terms", "w1_120_minimum", "w1_120_term_parted",
         'a term parted at the end of the line "Wanddicke d =" of the column beside the sketch, page 1'),
    )


if __name__ == "__main__":
    unittest.main()
