"""Headings and captions at a page's foot (page_rules.headings)."""
import unittest

import cases


class HeadingsAtTheFoot(cases.RuleCase):
    CASES = (
        # The cantilever's "Zusammenstellung der Flächenlasten" (bold, short) heads the page
        # of what it heads. Faulty: space after it sends its display to the next page and
        # leaves it as page 1's last line.
        ("heading_at_foot", "slope_active_steps", "slope_active_heading_at_foot",
         'heading "Zusammenstellung der Flächenlasten" alone at the foot of page 1'),
        # W1 1.20 m: the diagram's heading of 74 characters, longer than the renderer keeps
        # with what follows, stands over its diagram because the report asks for the room of
        # both before it. Faulty: that request left out and the heading moved to the foot of
        # page 2, the diagram on page 3.
        ("unit_headings_at_foot", "w1_120_minimum", "w1_120_unit_heading_at_foot",
         'heading with its unit "horizontaler Erddruck aus Boden (g), Auflast (p), Wasserdruck (w) [kN/m2 ]" '
         'alone at the foot of page 2'),
    )


if __name__ == "__main__":
    unittest.main()
