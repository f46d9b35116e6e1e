"""The table the unit tests of the page rules share: each rule on the page it was written for
(its fault there, the stable part of the message it gives) and on the same page right, and the
rule's threshold shown by a page just past it (among the faulty pages) and one just inside it."""
import unittest

from fixture_pages import faults


class RuleCase(unittest.TestCase):
    """CASES: (rule, right fixture, faulty fixture, the stable part of the fault's message): the
    rule finds nothing on the right page and that fault on the faulty one. INSIDE: (rule, fixture):
    a page of the rule's fault just inside its threshold, where the rule finds nothing (its page
    just past the threshold among CASES)."""
    CASES = ()
    INSIDE = ()

    def test_each_rule_fires_on_its_fault_and_is_quiet_on_a_right_page(self):
        for rule, right, faulty, message in self.CASES:
            with self.subTest(rule=rule, page=right):
                self.assertEqual(faults(right, rule), [])
            with self.subTest(rule=rule, page=faulty):
                found = faults(faulty, rule)
                self.assertTrue(any(message in f for f in found),
                                f'{rule} on {faulty}: no fault with "{message}" among {found}')

    def test_each_rule_is_quiet_just_inside_its_threshold(self):
        for rule, page in self.INSIDE:
            with self.subTest(rule=rule, page=page):
                self.assertEqual(faults(page, rule), [])
