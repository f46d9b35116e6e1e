#!/usr/bin/env python3
"""The program's documents, sources and tests speak as its own: no file under docs/, platform/,
scripts/, src/ and tests/, nor README.md and examples/README.md, speaks of "the original", "the
family" or a "program family" (a model the program would follow from outside). The code's own
families (a check code's family, the family flags of a standard, a block file's family) are
written without "the": "its family", "a check code's family". This folder, which names the
phrases, is left out.
Usage: check_own_voice.py ROOT [EXTRA_FILE...]  (extra files are checked as well: the check's
own refusal test). Prints one line per hit, FILE:LINE: "PHRASE", and exits with 1 when any."""
import os
import re
import sys

PHRASES = re.compile(r"\bthe[\s/#*]+original\b|\bthe[\s/#*]+family\b|\bprogram[\s/#*]+family\b|\bthis[\s/#*]+family\b"
                     r"|\bfamily(?:'s)?\s+(?:shell|editor|viewer|set editor|programs?)\b", re.I)

root = sys.argv[1]
files = [os.path.join(root, "README.md"), os.path.join(root, "examples", "README.md")]
own_folder = os.path.realpath(os.path.dirname(os.path.abspath(__file__)))
for folder in ("docs", "platform", "scripts", "src", "tests"):
    for base, dirs, names in os.walk(os.path.join(root, folder)):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".")
                         and os.path.realpath(os.path.join(base, d)) != own_folder)
        files += [os.path.join(base, n) for n in sorted(names)]
files += sys.argv[2:]

hits = 0
for path in files:
    try:
        text = open(path, "rb").read()
    except OSError as e:
        print(f"{path}: not readable ({e.strerror})")
        hits += 1
        continue
    if b"\0" in text:
        continue  # a picture or another binary file
    text = text.decode("utf-8", "replace")
    # Phrases broken over a line (and a comment's leader) count as well.
    for m in PHRASES.finditer(text):
        line = text.count("\n", 0, m.start()) + 1
        print(f'{os.path.relpath(path, root)}:{line}: "{" ".join(m.group(0).split())}"')
        hits += 1
sys.exit(1 if hits else 0)
