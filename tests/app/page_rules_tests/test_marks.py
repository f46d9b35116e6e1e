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
        # The extreme design values of a masonry wall (wall matrix case16): marks at -0.50 m (the
        # head), 0.00 m (the ground) and 2.00 m (the foot), each with its depth. Faulty: the
        # ground's depth left out; the rule reads the line's depth from the scale the head's and
        # the foot's marks set (0.01 m: the lines are read to a pixel).
        ("level_mark_faults", "case16_signed", "case16_depth_left_out", "level mark without its depth (0.01 m)"),
        # The rule's threshold for a depth on a mark's line, the box's top and bottom fifth (the
        # box 6.5 pt high: 1.3 pt): the ground's "0.00 m" moved down onto its line until the line
        # runs 1.5 pt over the box's foot (found), and 0.9 pt (not found: INSIDE).
        ("level_mark_faults", "case16_signed", "case16_depth_struck",
         'level mark "0.00 m" touches the line of a mark, page 1'),
        # Case3's active pressure: the mark of 1.20 m (the ground water) beside the figure, its
        # triangle clear of the others. Faulty: a second triangle drawn 0.08 cm under it.
        ("mark_drawing_faults", "case3_minimum", "case3_triangles_overlap", "level mark triangles overlap, page 2"),
        # The rule's threshold, half a point shared either way: the second triangle 0.10 cm under
        # the first (its box, 0.13 cm high, shares 0.9 pt: found), and 0.125 cm (0.2 pt: not found,
        # INSIDE).
        ("mark_drawing_faults", "case3_minimum", "case3_triangles_close", "level mark triangles overlap, page 2"),
        # W1 1.20 m: the increased active pressure and the pressure by its sources, both from
        # -0.30 to 0.90 m, both mark the ground water at 0.85 m. Faulty: the second one without
        # the water's depth.
        ("earth_mark_faults", "w1_120_minimum", "w1_120_water_mark_left_out",
         "marks no level 0.85 m (another diagram of the earth pressure marks it)"),
    )
    INSIDE = (
        ("level_mark_faults", "case16_depth_grazed"),
        ("mark_drawing_faults", "case3_triangles_apart"),
    )


if __name__ == "__main__":
    unittest.main()
