#!/usr/bin/env python3
"""The codes of the standards have one home, src/standards/norm_codes.h: no other file of src/
or platform/ defines a name of them (a local copy of a norm code, the wall's standard, a design
standard, a page set or a masonry standard), and no file builds a check code of the wall from
bare numbers ("ec ? 41 : 31", "(ec ? 40 : 30) + ...").

usage: check_codes.py ROOT [EXTRA_FILE ...]   (extra files are checked as if they were in src/)
"""
import os
import re
import sys

HOME = os.path.join('src', 'standards', 'norm_codes.h')
# A definition of a code name: "constexpr int NORM_X = 4", "NORM_X = 4," in an enum, "#define NORM_X".
DEFINITION = re.compile(
    r'(?:constexpr\s+\w+\s+|#\s*define\s+|^\s*)\b((?:KW_|STB_|MW_)?NORM_[A-Z0-9_]+|BEMOP_SEITE_[A-Z0-9_]+)\b\s*(?:=(?!=)|\d)',
    re.M)
# Names of that form that are no code (sizes of the name and literature tables).
NOT_CODES = {'NORM_CODE_MAX', 'NORM_LITERATUR_ZEILEN_MAX'}
CHECK_CODE = re.compile(r'\?\s*4[0-9]\s*:\s*3[0-9]\b|\?\s*3[0-9]\s*:\s*4[0-9]\b')


def check(path, shown, problems):
    try:
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
    except OSError as e:
        problems.append(f'{shown}: {e}')
        return
    for m in DEFINITION.finditer(text):
        if m.group(1) in NOT_CODES:
            continue
        line = text.count('\n', 0, m.start(1)) + 1
        problems.append(f'{shown}:{line}: {m.group(1)} is defined outside {HOME}')
    for m in CHECK_CODE.finditer(text):
        line = text.count('\n', 0, m.start()) + 1
        problems.append(f'{shown}:{line}: a check code from bare numbers (use Make_Wand_Pruefcode)')


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = argv[1]
    problems = []
    for top in ('src', 'platform'):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                shown = os.path.relpath(path, root)
                if shown == HOME:
                    continue
                check(path, shown, problems)
    for extra in argv[2:]:
        check(extra, os.path.basename(extra), problems)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
