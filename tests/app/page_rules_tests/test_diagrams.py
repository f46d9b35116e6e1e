"""Diagrams drawn whole and with their tables (page_rules.diagrams)."""
import unittest

import cases


class Diagrams(cases.RuleCase):
    CASES = (
        # The cantilever's permanent resultant pressure: its diagram and its table on one page
        # (the report asks for the room of both). Faulty: in place of that request, space that
        # sends the table to the next page while the diagram ends its page.
        ("diagrams_parted_from_tables", "slope_active_steps", "slope_active_table_parted",
         'cm ends the page, its table "z'),
        # W1 1.20 m: the heading "horizontaler Erddruck aus Boden (g), Auflast (p), Wasserdruck
        # (w) [kN/m²]" with its diagram under it. Faulty: the drawing's block left out of the
        # report, the heading over the next display.
        ("diagrams_left_out", "w1_120_minimum", "w1_120_diagram_left_out",
         'diagram "horizontaler Erddruck aus Boden (g), Auflast (p), Wasserdruck (w) [kN/m2 ]" left out: '
         'no drawing under its heading, page 2'),
        # A masonry wall (wall matrix case31) whose compression check gives no ratio from
        # -0.43 m down (φ ≤ 0: the table prints "--" for U_d): its utilisation diagram writes
        # the reason "φ ≤ 0" beside those rows, and the line under its heading says what the
        # band symbols on its axis mean. Faulty: the drawing's two "φ ≤ 0" left out, and the
        # line "Zackenband an der Achse: ..." left out.
        ("utilisation_breaks", "case31_utilisation", "case31_reason_left_out",
         'does not mark the rows without a ratio ("-0.43   --'),
        ("band_symbols_unexplained", "case31_utilisation", "case31_band_unexplained",
         'without saying what it draws there ("Zackenband an der Achse: ...")'),
    )


if __name__ == "__main__":
    unittest.main()
