"""The level marks of a diagram (page_rules.marks)."""
import unittest

import cases


class LevelMarks(cases.RuleCase):
    CASES = (
        # W1 1.20 m with marks at 0.80 m (the layers' boundary, its triangle) and 0.85 m (the
        # ground water, its symbol moved right of the 0.80 m triangle, on a line of its own):
        # "0.85 m" stands in the column left of the marks, clear of every triangle. Faulty: that
        # column not laid out again, "0.85 m" level with the 0.80 m triangle, where it reads as
        # that mark's depth.
        ("mark_text_faults", "w1_120_minimum", "w1_120_marks_level",
         'level mark "0.85 m" level with the triangle of the mark at 0.80 m, page 2'),
        # The same page without the water symbol's own line: beside the 0.80 m triangle it reads
        # as a mark of 0.80 m.
        ("mark_text_faults", "w1_120_minimum", "w1_120_water_without_line",
         "ground-water symbol at 0.85 m beside the triangle of the mark at 0.80 m without a line of its own"),
    )


if __name__ == "__main__":
    unittest.main()
