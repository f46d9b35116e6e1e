"""The command line of the page rules: the faults of one printed report, one a line on standard
output (none: the report holds to every rule run). A tool that fails, or an argument that names
no file or rule, stops the check with a message on standard error and a status other than 0."""
import argparse
import os
import subprocess
import sys

from .document import Document
from .registry import SETS, rule_names, run

USAGE = "layout_lines.py [--rules SET_OR_NAMES] PDF WORK_DIR [DRAWING_LOG [AREAS]]"


def main(argv=None, prog="layout_lines.py"):
    parser = argparse.ArgumentParser(
        prog=prog, usage=USAGE.replace("layout_lines.py", prog),
        description="The page rules of a printed report: its faults, one a line.")
    parser.add_argument("--rules", help=f'a set ({", ".join(SETS)}) or rule names, comma-separated; '
                                        'without it KW_PAGE_RULES=values picks "values", else "all"')
    parser.add_argument("pdf", metavar="PDF")
    parser.add_argument("work", metavar="WORK_DIR", help="a folder for the pages' renders")
    parser.add_argument("drawing_log", metavar="DRAWING_LOG", nargs="?", help="the renderer's log (ZEV_DRAWING_LOG)")
    parser.add_argument("areas", metavar="AREAS", nargs="?", help="the areas of page 1's sketch's pieces")
    args = parser.parse_args(argv)
    spec = args.rules or ("values" if os.environ.get("KW_PAGE_RULES") == "values" else "all")
    try:
        names = rule_names(spec)
    except ValueError as e:
        parser.error(str(e))
    for path in (args.pdf, args.drawing_log, args.areas):
        if path is not None and not os.path.isfile(path):
            parser.error(f"{path}: no such file")
    os.makedirs(args.work, exist_ok=True)
    doc = Document(args.pdf, args.work, args.drawing_log, args.areas)
    try:
        faults = run(doc, names)
    except subprocess.CalledProcessError as e:
        err = (e.stderr or b"").decode("utf-8", "replace").strip()
        print(f"{prog}: {' '.join(e.cmd)} failed ({e.returncode}){': ' + err if err else ''}", file=sys.stderr)
        return 1
    for f in faults:
        print(f)
    return 0
