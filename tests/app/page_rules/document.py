"""One printed report as the page rules read it: its PDF, the renderer's log of its drawings and
the areas of its sketch's pieces.

Each poppler tool runs once for the document and each page is rendered at most once at each
resolution; what a rule reads is cached for the whole document and handed out read-only (bytes,
str, tuples, frozensets, read-only mappings), so that no rule can change what another one reads.
Pages are rendered when a rule first asks for one, together with the other pages `plan` names
for that resolution (at 100 dpi every page unless told otherwise; the registry plans the pages
the rules of a set read: at 200 dpi those of the diagrams, or of every drawing).

KW_RENDER_PARTS: how many tools one document runs side by side (a rendering split into that many
runs of pages, the other tools started beside the first one). Without it, up to four, half the
processors; with 1, one tool at a time, each when it is first needed.
"""
import os
import re
import subprocess
import types

from .helpers import DARK, DPI, TEXT, letters, plain, thin_runs


def render_parts():
    """The tools one document runs side by side (KW_RENDER_PARTS, else half the processors, at
    most four)."""
    value = os.environ.get("KW_RENDER_PARTS", "").strip()
    if value:
        try:
            parts = int(value)
        except ValueError:
            raise SystemExit(f'KW_RENDER_PARTS="{value}" is no whole number')
        return max(1, parts)
    return max(1, min(4, (os.cpu_count() or 1) // 2))


def _read_pgms(f):
    """The grey images pdftoppm writes one after the other to the file f (P5, a byte a pixel, its
    head "P5", width and height, and 255 on lines of their own): [(width, height, pixels)], each
    read at once."""
    out = []
    while f.readline().strip() == b"P5":
        w, h = (int(v) for v in f.readline().split())
        f.readline()
        out.append((w, h, f.read(w * h)))
    return out


def _ranges(pages, gap=0):
    """Sorted pages as runs of pages: [(first, last)], runs apart by `gap` pages or fewer joined
    (a page rendered beside the others costs less than a run of the tool of its own)."""
    out = []
    for n in sorted(pages):
        if out and out[-1][1] >= n - 1 - gap:
            out[-1][1] = n
        else:
            out.append([n, n])
    return [tuple(r) for r in out]


class Document:
    """A report's PDF (`pdf`), a folder for the pages' renders (`work`, each removed once read),
    the renderer's log of the drawings (`drawing_log`, ZEV_DRAWING_LOG) and the areas of page 1's
    sketch (`areas`), either None where the report has none."""

    def __init__(self, pdf, work, drawing_log=None, areas=None):
        self.pdf, self.work = pdf, work
        self.drawing_log, self.areas = drawing_log, areas
        self.parts = render_parts()
        self._running = {}  # a tool's arguments -> its process, started and not yet read
        self._output = {}  # a tool's arguments -> its output
        self._pixels = {}  # (dpi, page) -> (width, height, pixels)
        self._planned = {}  # dpi -> the pages rendered together when one of them is asked for
        self._memo = {}

    # -- tools ------------------------------------------------------------------------------

    def _start(self, *args):
        if args not in self._running and args not in self._output:
            self._running[args] = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def _tool(self, *args):
        """The output of a tool, run once for the document; a failure stops the check."""
        if args not in self._output:
            self._start(*args)
            p = self._running.pop(args)
            out, err = p.communicate()
            if p.returncode != 0:
                raise subprocess.CalledProcessError(p.returncode, args, out, err)
            self._output[args] = out
        return self._output[args]

    def memo(self, key, compute):
        """What compute() returns, found once for the document (`key` names it). What it returns
        is handed to every rule that asks: it must be read-only."""
        if key not in self._memo:
            self._memo[key] = compute()
        return self._memo[key]

    _PDFTOTEXT = ("pdftotext", "-bbox")
    _PDFTOHTML = ("pdftohtml", "-xml", "-i", "-stdout", "-q")
    _PDFTOHTML_FINE = ("pdftohtml", "-xml", "-i", "-zoom", "12.0", "-stdout", "-q")

    def prefetch(self, words=False, xml=False, fine_xml=False, fonts=False, pixels=None):
        """Starts the tools a set of rules reads, side by side where `parts` allows (with one
        part, nothing: each tool runs when first needed). pixels: the pages to render at 100
        dpi (rendered now, in `parts` runs side by side)."""
        if pixels is not None:
            self.plan(DPI, pixels)
        if self.parts <= 1:
            return
        tools = [self._PDFTOTEXT + (self.pdf, "-")] if words else []
        tools += [self._PDFTOHTML + (self.pdf,)] if xml else []
        tools += [("pdffonts", self.pdf)] if fonts else []
        tools += [self._PDFTOHTML_FINE + (self.pdf,)] if fine_xml else []
        for args in tools:
            self._start(*args)
        if pixels:
            self.pixels(min(pixels), DPI)

    # -- pages and their pixels ---------------------------------------------------------------

    def pages(self):
        """The number of pages (pdftotext -bbox writes each page, an empty one too: the words'
        tool serves, one tool less for each report)."""
        return len(self._bbox())

    def plan(self, dpi, pages):
        """The pages rendered together at `dpi` when a rule first asks for one of them (at 100 dpi
        every page, unless planned otherwise): a run of the tool over several pages costs much
        less than a run for each page."""
        self._planned[dpi] = frozenset(pages)

    def pixels(self, n, dpi=DPI):
        """Page n rendered in grey by pdftoppm at `dpi`: (width, height, pixels), a byte a pixel."""
        key = (dpi, n)
        if key not in self._pixels:
            planned = self._planned.get(dpi)
            if planned is None and dpi == DPI:
                planned = range(1, self.pages() + 1)
            pages = [p for p in planned if (dpi, p) not in self._pixels] if planned and n in planned else [n]
            self._render(dpi, pages)
        return self._pixels[key]

    def _runs(self, pages, gap):
        """The pages as runs of pages (see _ranges), the longest split so that `parts` runs go
        side by side."""
        runs = _ranges(pages, gap)
        while len(runs) < self.parts:
            longest = max(runs, key=lambda r: r[1] - r[0])
            if longest[1] == longest[0]:
                break
            mid = (longest[0] + longest[1]) // 2
            runs.remove(longest)
            runs += [(longest[0], mid), (mid + 1, longest[1])]
        return sorted(runs)

    def _render(self, dpi, pages):
        """The pages at `dpi`, whole, in runs of pages (a run of the tool costs more than a page
        rendered in a run: about three pages, at 100 dpi and at 200 dpi alike). Whole: pdftoppm's pixels of a
        part of a page (-x, -y, -W, -H) may differ from the page's by a grey level here and
        there."""
        runs = self._runs(pages, gap=3)
        # (the images written to a file of the work folder and read at once: read from a pipe in
        # its small pieces they cost twice the time)
        while runs:
            batch, runs = runs[:self.parts], runs[self.parts:]
            started = []
            for (first, last) in batch:
                args = ("pdftoppm", "-gray", "-r", str(dpi), "-f", str(first), "-l", str(last), self.pdf)
                path = os.path.join(self.work, f"pages_{dpi}_{first}.pgm")
                with open(path, "wb") as out:
                    started.append((first, args, path, subprocess.Popen(args, stdout=out, stderr=subprocess.PIPE)))
            for (first, args, path, p) in started:
                _, err = p.communicate()
                try:
                    if p.returncode != 0:
                        raise subprocess.CalledProcessError(p.returncode, args, None, err)
                    with open(path, "rb") as f:
                        images = _read_pgms(f)
                finally:
                    os.remove(path)
                for k, image in enumerate(images):
                    self._pixels[(dpi, first + k)] = image

    def dark(self, n):
        """Page n at 100 dpi as bytes, 1 where dark (below 110) and 0 elsewhere."""
        return self.memo(("dark", n), lambda: self.pixels(n)[2].translate(DARK))

    def rules(self, n):
        """The horizontal thin lines of page n at least 0.8 cm long: ((y, x0, x1), ...) in points."""
        def find():
            w, h, _ = self.pixels(n)
            across = thin_runs(h, w, 0.8, self.dark(n))
            pt = 72.0 / DPI
            return tuple(((y + 0.5) * pt, x0 * pt, x1 * pt) for (y, x0, x1) in across)
        return self.memo(("rules", n), find)

    def columns(self, n):
        """The vertical thin lines of page n at least 0.4 cm long: ((x, y0, y1), ...) in points."""
        def find():
            w, h, _ = self.pixels(n)
            dark = self.dark(n)
            down = thin_runs(w, h, 0.4, b"".join(dark[x::w] for x in range(w)))
            pt = 72.0 / DPI
            return tuple(((x + 0.5) * pt, y0 * pt, y1 * pt) for (x, y0, y1) in down)
        return self.memo(("columns", n), find)

    # -- words and lines of text ------------------------------------------------------------

    def words(self, n):
        """The words of page n with their boxes (pdftotext -bbox): ((xMin, yMin, xMax, yMax, text),
        ...) in points."""
        return self._bbox().get(n, ())

    def _bbox(self):
        """pdftotext -bbox read once: {page: its words}, every page of the document a key."""
        def read():
            bbox = self._tool(*self._PDFTOTEXT, self.pdf, "-").decode("utf-8", "replace")
            out = {}
            for k, page in enumerate(re.findall(r"<page .*?</page>", bbox, re.S), 1):
                out[k] = tuple((float(m.group(1)), float(m.group(2)), float(m.group(3)), float(m.group(4)), m.group(5))
                               for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                                                    r'yMax="([\d.]+)">([^<]*)</word>', page))
            return types.MappingProxyType(out)
        return self.memo("words", read)

    @property
    def xml(self):
        """pdftohtml -xml of the document (its pixels are 1.5 points)."""
        return self.memo("xml", lambda: self._tool(*self._PDFTOHTML, self.pdf).decode("utf-8", "replace"))

    @property
    def fine_xml(self):
        """pdftohtml -xml at eight times its zoom (a pixel is 1/12 point), so that a block set a few
        per cent smaller shows."""
        return self.memo("fine_xml", lambda: self._tool(*self._PDFTOHTML_FINE, self.pdf).decode("utf-8", "replace"))

    FINE_ZOOM = 12.0

    def xml_page(self, n, fine=False):
        """The <page> element of page n in pdftohtml's output (or its fine one)."""
        def split():
            source = self.fine_xml if fine else self.xml
            return {int(m.group(1)): m.group(0) for m in re.finditer(r'<page number="(\d+)".*?</page>', source, re.S)}
        return self.memo(("xml_pages", fine), split)[n]

    @property
    def bold(self):
        """The tags of the bold faces (pdffonts: a subset's tag before "+")."""
        def read():
            tags = set()
            for line in self._tool("pdffonts", self.pdf).decode().splitlines()[2:]:
                name = line.split()[0] if line.split() else ""
                if "+" in name and "Bold" in name:
                    tags.add(name.split("+")[0])
            return frozenset(tags)
        return self.memo("bold", read)

    @property
    def fonts(self):
        """pdftohtml's font ids -> the tag of their face."""
        return self.memo("fonts", lambda: types.MappingProxyType(
            {m.group(1): m.group(2).split("+")[0]
             for m in re.finditer(r'<fontspec id="(\d+)" size="[\d.]+" family="([^"]+)"', self.xml)}))

    @property
    def sizes(self):
        """pdftohtml's font ids -> their size."""
        return self.memo("sizes", lambda: types.MappingProxyType(
            {m.group(1): float(m.group(2)) for m in re.finditer(r'<fontspec id="(\d+)" size="([\d.]+)"', self.xml)}))

    @property
    def mono(self):
        """The font ids of the monospaced text face."""
        return self.memo("mono", lambda: frozenset(
            m.group(1) for m in re.finditer(r'<fontspec id="(\d+)" size="[\d.]+" family="[^"]*Mono[^"]*"', self.xml)))

    @property
    def captions(self):
        """The font ids of the captions' face: the sans text face at 9 pt (13.5 of pdftohtml's
        1.5-point pixels)."""
        return self.memo("captions", lambda: frozenset(
            m.group(1) for m in re.finditer(r'<fontspec id="(\d+)" size="14" family="([^"]+)"', self.xml)
            if "Mono" not in m.group(2)))

    @property
    def body(self):
        """The body's height (pdftohtml's pixels): the height of most letters of the text face.
        The body is the face's running text, not the figures of a long table set smaller to fit
        (a tall wall's tables by depth)."""
        def find():
            heights = {}
            for m in re.finditer(TEXT, self.xml):
                if m.group(5) in self.mono:
                    heights[int(m.group(4))] = heights.get(int(m.group(4)), 0) + letters(plain(m.group(6)))
            return max(heights, key=heights.get) if heights else 0
        return self.memo("body", find)

    def fine_layout(self):
        """The fine pdftohtml output with what the rules read of it: (zoom, the output, the ids of
        the monospaced face, the body's height in its pixels)."""
        def find():
            fine = self.fine_xml
            mono_fine = frozenset(m.group(1) for m in
                                  re.finditer(r'<fontspec id="(\d+)" size="[\d.]+" family="[^"]*Mono[^"]*"', fine))
            sizes = {}
            for m in re.finditer(TEXT, fine):
                if m.group(5) in mono_fine:
                    sizes[int(m.group(4))] = sizes.get(int(m.group(4)), 0) + letters(plain(m.group(6)))
            return self.FINE_ZOOM, fine, mono_fine, max(sizes, key=sizes.get) if sizes else 0
        return self.memo("fine_layout", find)

    # -- the renderer's log of the drawings and the sketch's areas ----------------------------

    def _file_lines(self, path):
        """The lines of a file the document names (bytes beyond ASCII read "?"), read once; ()
        where it names none."""
        def read():
            if not path:
                return ()
            with open(path, "rb") as f:
                return tuple(f.read().decode("ascii", "replace").splitlines(keepends=True))
        return self.memo(("file_lines", path), read)

    def log_lines(self):
        """The lines of the drawing log; () without one."""
        return self._file_lines(self.drawing_log)

    def area_lines(self):
        """The lines of the sketch's areas file; () without one."""
        return self._file_lines(self.areas)

    def drawings(self):
        """The drawings named in the log, in its order: ((page, (x0, y0, x1, y1)), ...) in points."""
        def read():
            out = []
            for line in self.log_lines():
                f = line.split()
                if f and f[0] == "drawing":
                    out.append((int(f[1]), tuple(float(v) for v in f[2:6])))
            return tuple(out)
        return self.memo("drawings", read)

    def drawn_pages(self):
        """The pages that hold a drawing."""
        return frozenset(page for (page, _) in self.drawings())

    def diagram_frames(self):
        """The frames of the diagrams (page 1's first drawing, the wall's sketch, apart):
        ((page, (x0, y0, x1, y1)), ...) in points."""
        return tuple(d for (k, d) in enumerate(self.drawings()) if not (k == 0 and d[0] == 1))

    def drawing_frames(self):
        """The drawings' frames of each page: {page: ((x0, y0, x1, y1), ...)} in points."""
        def group():
            frames = {}
            for (page, frame) in self.drawings():
                frames.setdefault(page, []).append(frame)
            return types.MappingProxyType({k: tuple(v) for k, v in frames.items()})
        return self.memo("drawing_frames", group)

    def drawing_texts(self):
        """The texts of each drawing as the log writes them after its line: ((page, frame,
        ((x0, y0, x1, y1, colour, text), ...)), ...) in points, colour "rrggbb"."""
        def read():
            out = []
            for line in self.log_lines():
                f = line.rstrip("\n").split(" ", 6)
                if f[0] == "drawing":
                    out.append((int(f[1]), tuple(float(v) for v in f[2:6]), []))
                elif f[0] == "text" and out and len(f) == 7:
                    out[-1][2].append(tuple(float(v) for v in f[1:5]) + (f[5], f[6]))
            return tuple((page, frame, tuple(texts)) for (page, frame, texts) in out)
        return self.memo("drawing_texts", read)

    def drawing_fills(self):
        """The areas each drawing fills as the log writes them among its texts: ((page, frame,
        ((x0, y0, x1, y1, colour, pattern, texts_before), ...)), ...) in points, colour "rrggbb",
        texts_before the number of the drawing's texts drawn before the fill (a text whose index
        is below it lies under the fill where they meet)."""
        def read():
            out = []
            for line in self.log_lines():
                f = line.split()
                if f and f[0] == "drawing":
                    out.append((int(f[1]), tuple(float(v) for v in f[2:6]), [], [0]))
                elif f and f[0] == "text" and out:
                    out[-1][3][0] += 1
                elif f and f[0] == "fill" and out and len(f) == 7:
                    out[-1][2].append(tuple(float(v) for v in f[1:5]) + (f[5], int(f[6]), out[-1][3][0]))
            return tuple((page, frame, tuple(fills)) for (page, frame, fills, _) in out)
        return self.memo("drawing_fills", read)

    def drawing_words(self):
        """The words of each page that lie wholly inside a drawing's frame (the drawings' own
        labels): {page: ((xMin, yMin, xMax, yMax, text), ...)}, the pages in the log's order."""
        def find():
            frames = {}
            for (page, frame) in self.drawings():
                frames.setdefault(page, set()).add(frame)
            out = {}
            for page, boxes in frames.items():
                out[page] = tuple(w for w in self.words(page)
                                  if any(w[0] >= x0 - 1 and w[2] <= x1 + 1 and w[1] >= y0 - 1 and w[3] <= y1 + 1
                                         for (x0, y0, x1, y1) in boxes))
            return types.MappingProxyType(out)
        return self.memo("drawing_words", find)
