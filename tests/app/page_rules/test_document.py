"""The document the page rules read: each page rendered once at each resolution, each page of a
run of pages its own, and what it hands out read-only.

Run: python3 -m unittest discover -s tests/app/page_rules -t tests/app (poppler-utils)."""
import contextlib
import os
import re
import subprocess
import sys
import tempfile
import unittest

from unittest import mock

from page_rules import document
from page_rules.document import Document
from page_rules.helpers import DPI, FINE_DPI, thin_runs
from page_rules.registry import SETS, run


def write_pdf(path, pages):
    """A PDF of A4 pages, each drawn by its content stream (PDF operators, Helvetica as /F1)."""
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", None,
               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
    kids = []
    for content in pages:
        data = content.encode("latin-1")
        objects.append(f"<< /Length {len(data)} >>\nstream\n{content}\nendstream")
        objects.append(f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.276 841.89] "
                       f"/Resources << /Font << /F1 3 0 R >> >> /Contents {len(objects)} 0 R >>")
        kids.append(f"{len(objects)} 0 R")
    objects[1] = f"<< /Type /Pages /Kids [{' '.join(kids)}] /Count {len(kids)} >>"
    out, offsets = b"%PDF-1.4\n", []
    for k, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += f"{k} 0 obj\n{body}\nendobj\n".encode("latin-1")
    xref = len(out)
    out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode("latin-1")
    out += "".join(f"{o:010d} 00000 n \n" for o in offsets).encode("latin-1")
    out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode("latin-1")
    with open(path, "wb") as f:
        f.write(out)


def page(top_pt, text):
    """A page with a text line and a drawing: a frame of lines 200 pt wide and 150 pt high whose
    top stands `top_pt` below the page's top, a slanted line and a word inside it (PDF's y runs
    up from the foot, 841.89 pt)."""
    y = 841.89 - top_pt
    return (f"BT /F1 11 Tf 72 {841.89 - 100:.2f} Td ({text}) Tj ET\n"
            f"0.5 w 80 {y - 150:.2f} 200 150 re S\n"
            f"1 w 90 {y - 140:.2f} m 270 {y - 10:.2f} l S\n"
            f"BT /F1 9 Tf 100 {y - 40:.2f} Td (1.25) Tj ET\n")


@contextlib.contextmanager
def parts(count):
    """KW_RENDER_PARTS set to `count` (the document reads it when made)."""
    before = os.environ.get("KW_RENDER_PARTS")
    os.environ["KW_RENDER_PARTS"] = count
    try:
        yield
    finally:
        if before is None:
            del os.environ["KW_RENDER_PARTS"]
        else:
            os.environ["KW_RENDER_PARTS"] = before


class DocumentTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.pdf = os.path.join(self.dir.name, "report.pdf")
        # Four pages, a drawing on pages 1, 3 and 4 (its frame in the log, as the renderer writes
        # it: page, frame x0 y0 x1 y1 and ink, in points from the page's top left).
        self.tops = {1: 300.0, 3: 451.3, 4: 120.0}
        write_pdf(self.pdf, [page(300.0, "Erster Abschnitt"), page(0, "Zweiter Abschnitt").split("0.5 w")[0],
                             page(451.3, "Dritter Abschnitt"), page(120.0, "Vierter Abschnitt")])
        self.log = os.path.join(self.dir.name, "report.drawings")
        with open(self.log, "w") as f:
            for n, top in self.tops.items():
                f.write(f"drawing {n} 80.00 {top:.2f} 280.00 {top + 150:.2f} 80.00 {top:.2f} 280.00 {top + 150:.2f}\n")

    def tearDown(self):
        self.dir.cleanup()

    def test_each_page_is_rendered_once_at_each_resolution(self):
        # Every rule of both sets on one document, with one part and with three: no page is
        # rendered twice at a resolution however often and in whatever order the rules read it.
        for count in ("1", "3"):
            for name in SETS:
                with self.subTest(parts=count, rules=name):
                    with parts(count):
                        doc = Document(self.pdf, self.dir.name, self.log)
                    # (every tool the document starts, seen where it starts them)
                    with mock.patch.object(document.subprocess, "Popen", wraps=subprocess.Popen) as popen:
                        run(doc, SETS[name])
                        for n in (1, 2, 3, 4, 3, 1):
                            doc.pixels(n)
                            doc.pixels(n, FINE_DPI)
                    runs = [(int(a[a.index("-r") + 1]), int(a[a.index("-f") + 1]), int(a[a.index("-l") + 1]))
                            for a in (c.args[0] for c in popen.call_args_list) if a[0] == "pdftoppm"]
                    rendered = [(dpi, n) for (dpi, first, last) in runs for n in range(first, last + 1)]
                    self.assertEqual(sorted(rendered), sorted(set(rendered)), runs)
                    self.assertEqual({n for (dpi, n) in rendered if dpi == FINE_DPI}, {1, 2, 3, 4})

    def test_pages_rendered_together_are_each_their_own_page(self):
        # Pages rendered in one run of pdftoppm (its images one after the other) must each be the
        # page a run of its own gives: pages 3 and 4 planned together at 200 dpi, the four pages at
        # 100 dpi in one run and in three.
        single = {}
        for (dpi, n) in ((FINE_DPI, 3), (FINE_DPI, 4), (100, 1), (100, 2), (100, 3), (100, 4)):
            whole = subprocess.run(["pdftoppm", "-gray", "-r", str(dpi), "-f", str(n), "-l", str(n), "-singlefile",
                                    self.pdf], check=True, stdout=subprocess.PIPE).stdout
            m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", whole)
            single[(dpi, n)] = (int(m.group(1)), int(m.group(2)), whole[m.end():])
        for count in ("1", "3"):
            with parts(count):
                doc = Document(self.pdf, self.dir.name, self.log)
            doc.plan(FINE_DPI, {3, 4})
            for (dpi, n), image in single.items():
                with self.subTest(parts=count, dpi=dpi, page=n):
                    self.assertTrue(doc.pixels(n, dpi) == image, f"page {n} at {dpi} dpi is not its own")

    def test_what_the_document_hands_out_is_read_only(self):
        doc = Document(self.pdf, self.dir.name, self.log)
        words = doc.words(1)
        self.assertIn("Erster", [w[4] for w in words])
        with self.assertRaises(TypeError):
            words[0] = (0, 0, 0, 0, "")
        from page_rules.helpers import page_lines
        lines = page_lines(doc, 1)
        with self.assertRaises(TypeError):
            lines[0]["top"] = 0
        with self.assertRaises(AttributeError):
            lines[0]["pieces"].append(None)
        for value in (doc.rules(1), doc.columns(1), doc.drawings(), doc.drawing_texts(), doc.drawing_fills()):
            self.assertIsInstance(value, tuple)
        for value in (doc.bold, doc.mono, doc.captions):
            self.assertIsInstance(value, frozenset)
        with self.assertRaises(TypeError):
            doc.drawing_words()[1] = ()
        self.assertIs(doc.words(1), words, "read once")

    def test_every_page_is_counted_an_empty_one_too(self):
        # (the pages counted from the words' tool: a page without a word is a page of its own)
        path = os.path.join(self.dir.name, "blank_end.pdf")
        write_pdf(path, [page(300.0, "Erster Abschnitt"), ""])
        info = subprocess.run(["pdfinfo", path], check=True, stdout=subprocess.PIPE, text=True).stdout
        self.assertIn("Pages:           2", info)
        self.assertEqual(Document(path, self.dir.name).pages(), 2)
        self.assertEqual(Document(self.pdf, self.dir.name, self.log).pages(), 4)


class ThinRunsTest(unittest.TestCase):
    """The thin lines of a page's marks against a reading pixel by pixel: each run of dark pixels
    along a line, at least the length asked for, light two pixels above and below along at least
    four fifths of it."""

    @staticmethod
    def by_pixels(lines, length, min_cm, marks):
        min_run = int(min_cm / 2.54 * DPI)
        at = lambda i, j: marks[i * length + j] if 0 <= i < lines else 0
        out = []
        for i in range(lines):
            j = 0
            while j < length:
                if not at(i, j):
                    j += 1
                    continue
                k = j
                while k < length and at(i, k):
                    k += 1
                light = sum(1 for x in range(j, k) if not at(i - 2, x) and not at(i + 2, x))
                if k - j >= min_run and light >= 0.8 * (k - j):
                    out.append((i, j, k))
                j = k
        return out

    def test_runs_as_read_pixel_by_pixel(self):
        n = int(0.4 / 2.54 * DPI)  # (the shortest run of 0.4 cm: 15 pixels)
        w = 40

        def page(rows):
            return b"".join(bytes(r) for r in rows)

        def row(*runs):
            r = [0] * w
            for (a, b) in runs:
                r[a:b] = [1] * (b - a)
            return r
        blank = row()
        cases = {
            "one just long enough, one a pixel short": [blank, blank, row((0, n), (20, 20 + n - 1)), blank, blank],
            "across a line's end, cut there": [blank, row((30, 40)), row((0, 30)), blank, blank, blank],
            "at the very end of the page": [blank, blank, blank, blank, row((40 - n, 40))],
            "the whole first line": [row((0, 40)), blank, blank],
            "dark two lines above it, a bar": [blank, row((5, 35)), blank, row((5, 35)), blank, row((5, 35))],
            "dark above a fifth of it": [row((0, 6)), blank, row((0, 30)), blank, blank],
            "dark above over a fifth of it": [row((0, 7)), blank, row((0, 30)), blank, blank],
            "a page of dots and runs": [row(*[(j, j + 1 + (i + j) % 17) for j in range(0, 40, 19)]) for i in range(9)],
        }
        for name, rows in cases.items():
            marks = page(rows)
            with self.subTest(name):
                want = self.by_pixels(len(rows), w, 0.4, marks)
                self.assertEqual(thin_runs(len(rows), w, 0.4, marks), want)
        # (the cases hold runs found and runs refused)
        self.assertTrue(self.by_pixels(5, w, 0.4, page(cases["one just long enough, one a pixel short"])))


class EachTest(unittest.TestCase):
    """layout_lines.py --each: the reports of a list, each read on its own (one process after the
    other, or several side by side), each report's faults in its result file as the single
    report's command line prints them, a report whose tool fails marked so without stopping the
    others."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        d = self.dir.name
        self.pdf = os.path.join(d, "report.pdf")
        # (a value struck through by a rule of the page: words_struck_through finds it)
        write_pdf(self.pdf, [page(300.0, "Erster Abschnitt") + "1 w 70 741.89 m 250 741.89 l S\n"])
        self.broken = os.path.join(d, "broken.pdf")
        with open(self.broken, "wb") as f:
            f.write(b"%PDF-1.4\nno document\n")

    def tearDown(self):
        self.dir.cleanup()

    def test_each_report_in_its_file_a_failed_tool_its_own(self):
        from page_rules.cli import main
        d = self.dir.name
        single = subprocess.run([sys.executable, "-m", "page_rules", "--rules", "words_struck_through", self.pdf,
                                 os.path.join(d, "single")], cwd=os.path.dirname(os.path.dirname(document.__file__)),
                                check=True, stdout=subprocess.PIPE, text=True).stdout
        self.assertIn("struck through", single)
        for processes in ("1", "2"):
            with self.subTest(processes=processes):
                listed = os.path.join(d, f"list{processes}")
                results = [os.path.join(d, f"{name}{processes}.faults") for name in ("broken", "report", "again")]
                with open(listed, "w") as f:
                    for pdf, result in zip((self.broken, self.pdf, self.pdf), results):
                        f.write("\t".join(["words_struck_through", pdf, result + ".work", "", "", result]) + "\n")
                with parts("1"):
                    self.assertEqual(main(["--each", listed, "--processes", processes]), 0)
                for result, status in zip(results, ("1", "0", "0")):
                    with open(result + ".status") as f:
                        self.assertEqual(f.read().split()[0], status, result)
                with open(results[0]) as f:
                    self.assertRegex(f.read(), r"^layout_lines\.py: pdftotext -bbox .*broken\.pdf - failed \(\d+\)")
                for result in results[1:]:
                    with open(result) as f:
                        self.assertEqual(f.read(), single)


if __name__ == "__main__":
    unittest.main()
