#!/usr/bin/env python3
"""Cuts a fixture out of a report of the program (the mark-up "_NN.ZEV", or a dump of the report
tests): the report's first lines up to its contents entry, then pieces of its blocks, each from
the block that writes FROM (after the piece before) to the block before the one that writes
UNTIL, each with the margins in force there, and the end mark. The
renderer lays the pieces out on a page or two of their own.
  cut_report.py REPORT OUT FROM UNTIL [FROM UNTIL ...]
FROM and UNTIL are texts of the report as the program writes them (code page 850); an empty
FROM is the report's first block (page 1's sketch and the column beside it), an empty UNTIL its
end. (The rules take page 1's first drawing for the wall's sketch: a piece of diagrams keeps the
report's first block before it.)"""
import sys


def block_start(lines, k):
    """The first line of the block line k belongs to: its "#SHOW..." line (or line k, a layout
    line), with the layout lines and blank lines right before it."""
    while k > 0 and not lines[k].startswith((b"#SHOW", b"#LAYOUT")):
        k -= 1
    while k > 0 and (lines[k - 1].startswith(b"#LAYOUT") or not lines[k - 1].strip()):
        k -= 1
    return k


def main(report, out, *pieces):
    lines = open(report, "rb").read().splitlines(keepends=True)
    head = next(k for k, line in enumerate(lines) if line.startswith(b"#CONTENTS")) + 2
    # (the end mark: the report's last line that is not empty)
    end = next(k for k in range(len(lines) - 1, 0, -1) if lines[k].strip())
    find = lambda text, after: next(k for k in range(after, end) if text.encode("cp850") in lines[k])
    kept, after = lines[:head], head
    for start, until in zip(pieces[0::2], pieces[1::2]):
        first = block_start(lines, find(start, after)) if start else head
        last = block_start(lines, find(until, first + 1)) if until else end
        # (the margins in force where the piece begins in the report: the last ones set before it)
        margins = [line for line in lines[head:first] if line.startswith(b"#LAYOUT setMargins")]
        if margins and margins[-1] != next((line for line in reversed(kept) if line.startswith(b"#LAYOUT setMargins")), None):
            kept.append(margins[-1])
        kept += lines[first:last]
        after = last
    with open(out, "wb") as f:
        f.write(b"".join(kept + [lines[end].rstrip(b"\r\n") + b"\n"]))


if __name__ == "__main__":
    main(*sys.argv[1:])
