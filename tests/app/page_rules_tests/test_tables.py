"""Tables with their titles, legends and rows (page_rules.tables)."""
import unittest

import cases


class Tables(cases.RuleCase):
    CASES = (
        # The cantilever's permanent resultant pressure: its table and right under it the legend
        # "eh/ev horiz. und vertikale Erddruckordinate ...". Faulty: space between them that
        # sends the legend to the next page, the table ending its page.
        ("table_faults", "slope_active_steps", "slope_active_legend_parted",
         'legend "eh/ev horiz. und vertikale Erddruckordinate" parted from its table: it begins page 3, '
         'the table ends page 2'),
    )


if __name__ == "__main__":
    unittest.main()
