"""The command line of the page rules: the faults of one printed report, one a line on standard
output (none: the report holds to every rule run). A tool that fails, or an argument that names
no file or rule, stops the check with a message on standard error and a status other than 0."""
import argparse
import multiprocessing
import os
import resource
import subprocess
import sys
import time
import traceback

from .document import Document
from .registry import SETS, rule_names, run

USAGE = ("layout_lines.py [--rules SET_OR_NAMES] PDF WORK_DIR [DRAWING_LOG [AREAS]]\n"
         "       layout_lines.py --each LIST [--processes N]")


def _tool_failed(prog, e):
    err = (e.stderr or b"").decode("utf-8", "replace").strip()
    return f"{prog}: {' '.join(e.cmd)} failed ({e.returncode}){': ' + err if err else ''}"


def _check_listed(job):
    """One report of an --each list: its faults (or what stopped its check) written to its result
    file, and "status seconds" to the result file's name with ".status" (0 where the rules ran,
    1 where a tool failed; the processor seconds of its check, its tools' included)."""
    prog, spec, pdf, work, drawing_log, areas, result = job
    own, tools = time.process_time(), resource.getrusage(resource.RUSAGE_CHILDREN)
    status = 0
    try:
        os.makedirs(work, exist_ok=True)
        lines = run(Document(pdf, work, drawing_log or None, areas or None), rule_names(spec))
    except subprocess.CalledProcessError as e:
        lines, status = [_tool_failed(prog, e)], 1
    except Exception:  # (a fault of the rules on this report is this report's alone)
        lines, status = traceback.format_exc().rstrip().splitlines(), 1
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    seconds = time.process_time() - own + after.ru_utime - tools.ru_utime + after.ru_stime - tools.ru_stime
    with open(result + ".partial", "w") as f:
        f.writelines(line + "\n" for line in lines)
    os.replace(result + ".partial", result)
    with open(result + ".status", "w") as f:
        f.write(f"{status} {seconds:.1f}\n")


def each(list_path, processes, prog):
    """The reports an --each list names, a line each (tab-separated: the rule set or names, the
    PDF, a work folder of its own, the drawing log or nothing, the sketch's areas or nothing, the
    result file), checked in the list's order by `processes` processes side by side: each process goes
    on from one report to the next, so that the memory one report's pages took serves the next
    (a page's pixels in memory fresh from the system cost more than the rendering itself)."""
    jobs = []
    with open(list_path) as f:
        for k, line in enumerate(f, 1):
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 6:
                raise SystemExit(f"{prog}: {list_path}:{k}: six fields separated by tabs, not {len(fields)}")
            rule_names(fields[0])  # (a wrong set or name stops the check before any report)
            jobs.append((prog, *fields))
    if processes <= 1 or len(jobs) <= 1:
        for job in jobs:
            _check_listed(job)
        return 0
    with multiprocessing.get_context("fork").Pool(min(processes, len(jobs))) as pool:
        for _ in pool.imap_unordered(_check_listed, jobs, chunksize=1):
            pass
    return 0


def main(argv=None, prog="layout_lines.py"):
    argv = sys.argv[1:] if argv is None else argv
    if argv[:1] == ["--each"]:
        parser = argparse.ArgumentParser(prog=prog, usage=USAGE.replace("layout_lines.py", prog),
                                         description="The page rules of the reports a list names, each in its file.")
        parser.add_argument("--each", metavar="LIST", required=True,
                            help="a report a line: SET PDF WORK_DIR DRAWING_LOG AREAS RESULT, separated by tabs")
        parser.add_argument("--processes", type=int, default=1, help="the reports checked side by side")
        args = parser.parse_args(argv)
        try:
            return each(args.each, args.processes, prog)
        except ValueError as e:
            parser.error(str(e))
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
        print(_tool_failed(prog, e), file=sys.stderr)
        return 1
    for f in faults:
        print(f)
    return 0
