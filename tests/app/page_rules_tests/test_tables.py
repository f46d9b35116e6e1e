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
        # The same table with its forces right under its legend ("Horizontaler Anteil der
        # Erddruckkraft Eh = 44.03 kN/m" ...). Faulty: space before the forces that sends them to
        # the next page.
        ("parted_forces", "slope_active_steps", "slope_active_forces_parted",
         'forces "Horizontaler Anteil der Erddruckkraft Eh = 44.03 kN/m" parted from their table: they begin page 3, '
         'the table ends page 2'),
        # The same table: each value in its column, clear of the column rules. Faulty: the 6.37
        # of 1.20 m two cells to the right, its last figure on the rule (near its edge, where the
        # rule through a word's middle does not look).
        ("characters_on_column_rules", "slope_active_steps", "slope_active_value_on_rule",
         '"6.37" struck by a column rule, page 2'),
        # Case31's utilisation tables, each with its legend ("U = NEd / NRd: Druckausnutzungsgrad,
        # NEd,MEd,ed: maßgebende Bemessungsgrößen und Ausmitte, ..."), set at the text's width.
        # Faulty: the section set in the narrow column beside page 1's sketch (its margins not
        # set back), the legend wrapped between a symbol and its explanation.
        ("parted_legend_symbols", "case31_utilisation", "case31_legend_narrow",
         'legend symbol parted from its explanation: "U = NEd / NRd: Druckausnutzungsgrad,  NEd,MEd,ed:", page 2'),
    )


if __name__ == "__main__":
    unittest.main()
