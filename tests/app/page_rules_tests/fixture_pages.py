"""The fixtures of the page rules' unit tests: small reports (fixtures/NAME.zev, a page or two cut
from a report of the program by cut_report.py) rendered by zev2pdf with the renderer's drawing
log, each read once as one document of the page rules; NAME.sketch beside a report holds the
areas of its sketch's pieces (as the report tests' dumps write them). A faulty page is kept as
the change of its right report's mark-up: NAME.patch, a unified diff whose first line names
the right report (the fault the program made, cut alike, or a text moved by hand); it is read
with the right report's sketch areas.

The renderer is named by the environment: ZEV2PDF (CTest passes the built tool)."""
import atexit
import functools
import os
import shutil
import subprocess
import tempfile

from page_rules.document import Document
from page_rules.registry import RULES, run

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
_work = tempfile.mkdtemp(prefix="kw_page_rules_")
atexit.register(shutil.rmtree, _work, True)


def zev2pdf():
    tool = os.environ.get("ZEV2PDF", "")
    if not tool or not os.access(tool, os.X_OK):
        raise RuntimeError(f"ZEV2PDF names no renderer ({tool!r}): set it to the built zev2pdf")
    return tool


@functools.lru_cache(maxsize=None)
def document(name):
    """The fixture NAME rendered once, as a document of the page rules."""
    zev = os.path.join(FIXTURES, name + ".zev")
    out = os.path.join(_work, name)
    os.makedirs(out)
    areas = os.path.join(FIXTURES, name + ".sketch")
    if not os.path.exists(zev):
        diff = os.path.join(FIXTURES, name + ".patch")
        with open(diff, "rb") as f:
            base = f.readline().split()[1].decode()
        zev = os.path.join(out, name + ".zev")
        subprocess.run(["patch", "-s", "-o", zev, os.path.join(FIXTURES, base), diff], check=True,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # (the sketch's areas: the right report's)
        areas = os.path.join(FIXTURES, base[:-len(".zev")] + ".sketch")
    pdf, log = os.path.join(out, "report.pdf"), os.path.join(out, "report.drawings")
    done = subprocess.run([zev2pdf(), zev, pdf], env=dict(os.environ, ZEV_DRAWING_LOG=log),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        raise RuntimeError(f"zev2pdf {zev}: exit {done.returncode}: {done.stderr.decode(errors='replace')}")
    return Document(pdf, out, log, areas if os.path.exists(areas) else None)


def faults(name, rule):
    """The faults the rule named finds on the fixture named."""
    assert rule in RULES, f"no page rule {rule!r}"
    return run(document(name), [rule])
