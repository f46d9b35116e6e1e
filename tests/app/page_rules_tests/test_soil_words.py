"""The words of a wall without soil in use (page_rules.soil_words)."""
import unittest

import cases
from fixture_pages import document, faults
from page_rules.helpers import line_text, page_lines


class GroundWordsWithoutSoil(cases.RuleCase):
    CASES = (
        # W1 with a free height of 2.70 m (backfill 0.05 m, computed without soil): page 1 says
        # "keine Anschüttung (Anschütthöhe hc = 0.050 m < 0.10 m)", and the largest compression and
        # the check points count from the head. Faulty: "ab GOK" after their depths, as the
        # program printed them before.
        ("ground_words_without_soil", "w1_270_no_soil", "w1_270_no_soil_ground_level",
         '"ab GOK" on a wall without soil in use ("keine Anschüttung"), whose depths count from the head: '
         '"Nachweise am Wandkopf (z = 0.00 m ab GOK)", page'),
        # The masonry wall without soil: the method's condition "Anschütthöhe hc ≤ 1.15·h" and the
        # limit-load point at the wall's middle, "in Wandmitte". Faulty: that point named the
        # middle of the backfill, as the program printed it before.
        ("ground_words_without_soil", "masonry_no_soil_limit_load", "masonry_no_soil_middle_of_backfill",
         '"Anschütthöhe" on a wall without soil in use ("keine Anschüttung"), whose depths count from the head: '
         '"Grenzlastnachweis in Mitte der Anschütthöhe (z = 1.30 m)", page'),
    )

    def test_a_wall_with_soil_keeps_its_words(self):
        # W1 1.20 m with its soil counts its check points from the ground, "ab GOK": right there.
        doc = document("w1_120_check_points")
        said = [line_text(l) for n in range(1, doc.pages() + 1) for l in page_lines(doc, n) if "ab GOK" in line_text(l)]
        self.assertTrue(said)
        self.assertEqual(faults("w1_120_check_points", "ground_words_without_soil"), [])


if __name__ == "__main__":
    unittest.main()
