#!/usr/bin/env python3
"""Checks every #include "folder/file.h" of the program's sources against the layering table.

The table is the one of docs/ARCHITECTURE.md under "## Layering": one row per folder, the
folder (src/base, platform/qwt) and the folders whose headers it may include. A file may always
include its own folder's headers and the system's (<...>). An include of a folder that the row
does not name, or a folder that has no row, is a fault: each is printed as
"<file>:<line>: <folder> may not include <target> (\"<text>\")" and the script exits with 1. So is a library whose CMake target links a library of the table that
its row does not name (a target sees the include roots of what it links). A calculation folder
(a row of the table under "## The calculation off the screen") may include a screen header (the
headers named on its "Screen headers:" line, and every header of the folders named there as
"every header of src/<folder>") only where its row still names that header: each other is a
fault "<file>:<line>: <folder> may not include the screen header <header>".

The library of a calculation folder, or of a folder named on the line "Off the screen besides
the calculation folders:" of that section, may not link a screen library (the CMake targets
named on its line "Screen libraries:"), neither directly nor through the libraries it links,
and neither may the test executables of its test folder: each is a fault
"<folder>/CMakeLists.txt: <folder> links the screen library <target> (<chain of links>)".

  check_includes.py PROJECT_DIR [--add FILE:INCLUDE]... [--link TARGET:LIBRARY]...

The test folders follow the same table: tests/<folder> holds the tests of the library of
src/<folder> or platform/<folder> and may include that folder and every folder below it (the
folders its row names, theirs, and so on: what the library links), for the library's headers
and the test helpers of those folders alike; its test executables link only those libraries.
A test folder without a library (the check itself, the texts that must not compile, the fuzz
targets of the readers of several libraries) is named in STANDALONE_TEST_FOLDERS.

--add treats FILE (relative to PROJECT_DIR) as if it held one more line `#include "INCLUDE"`:
the test of the check itself shows that an upward include is refused. --link treats the CMake
target TARGET as if it linked LIBRARY as well.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Test folders that belong to no library.
STANDALONE_TEST_FOLDERS = ('layering', 'compile_fail', 'fuzz')
SOURCE = re.compile(r'\.(h|hpp|cpp|cc|c)$')


def section_lines(architecture, title):
    """The lines of the section "## <title>" of docs/ARCHITECTURE.md."""
    in_section = False
    with open(architecture, encoding='utf-8') as f:
        for line in f:
            if line.startswith('## '):
                in_section = line.strip() == '## ' + title
            elif in_section:
                yield line


def folder_rows(lines):
    """(folder path, second cell) of each table row whose first cell is a folder."""
    for line in lines:
        if not line.startswith('|'):
            continue
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) >= 2 and cells[0].startswith(('src/', 'platform/')):
            yield cells[0].rstrip('/'), cells[1]


def read_table(architecture):
    """{folder name: set of folder names it may include} from the layering table."""
    table = {}
    paths = {}
    for folder, cell in folder_rows(section_lines(architecture, 'Layering')):
        name = folder.split('/')[-1]
        table[name] = set(re.findall(r'[a-z_0-9]+', cell.replace('—', '')))
        paths[name] = folder
    return table, paths


HEADER = re.compile(r'`([a-z_0-9]+/[a-z_0-9]+\.h)`')


def read_screen_rules(architecture):
    """(screen headers, screen folders, {calculation folder: headers it still includes})."""
    lines = list(section_lines(architecture, 'The calculation off the screen'))
    headers, folders = set(), set()
    for line in lines:
        if line.startswith('Screen headers:'):
            headers.update(HEADER.findall(line))
            folders.update(re.findall(r'every header of src/([a-z_0-9]+)', line))
    allowed = {folder.split('/')[-1]: set(HEADER.findall(cell)) for folder, cell in folder_rows(lines)}
    return headers, folders, allowed


SCREEN_LIBRARY = re.compile(r'`([a-z_0-9]+)`')
LINK_LINE = re.compile(r'target_link_libraries\(\s*(\w+)\s+([^)]*)\)')
TEST_LINKS = re.compile(r'(?:\bLIBS|target_link_libraries\(\s*\w+\s+(?:PUBLIC|PRIVATE|INTERFACE))\s+([^)]*)\)')


def read_screen_libraries(architecture):
    """(the CMake libraries named on the line "Screen libraries:" of "## The calculation off the
    screen", the folders named on its line "Off the screen besides the calculation folders:")."""
    screen, off = set(), set()
    for line in section_lines(architecture, 'The calculation off the screen'):
        if line.startswith('Screen libraries:'):
            screen.update(SCREEN_LIBRARY.findall(line))
        elif line.startswith('Off the screen besides the calculation folders:'):
            off.update(SCREEN_LIBRARY.findall(line))
    return screen, off


def cmake_text(path):
    with open(path, encoding='utf-8') as f:
        return re.sub(r'#[^\n]*', '', f.read())


def link_graph(root, extra_links):
    """({CMake target: the targets it links}, {CMake target: the folder name of its
    CMakeLists.txt}) of the libraries of src/ and platform/, with the added links (TARGET:DEP)
    of --link."""
    graph, folder_of = {}, {}
    for top in ('src', 'platform'):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            if 'CMakeLists.txt' not in files:
                continue
            for m in LINK_LINE.finditer(cmake_text(os.path.join(dirpath, 'CMakeLists.txt'))):
                deps = [d for d in m.group(2).split()
                        if d not in ('PUBLIC', 'PRIVATE', 'INTERFACE') and '::' not in d and '$' not in d]
                graph.setdefault(m.group(1), set()).update(deps)
                folder_of[m.group(1)] = os.path.basename(dirpath)
    for target, dep in extra_links:
        graph.setdefault(target, set()).add(dep)
    return graph, folder_of


def screen_path(graph, start, screen):
    """The chain of links from `start` to the first screen library it reaches, or None."""
    seen = {start}
    todo = [[start]]
    while todo:
        chain = todo.pop(0)
        for dep in sorted(graph.get(chain[-1], ())):
            if dep in seen:
                continue
            if dep in screen:
                return chain + [dep]
            seen.add(dep)
            todo.append(chain + [dep])
    return None


def check_screen_links(root, paths, off_screen, screen, links):
    """The faults of the library of a folder off the screen, or of a test of one, that links a
    screen library (directly or through the libraries it links). The tests of a folder that
    holds a screen library of its own as well (the platform's GUI and layout libraries) test
    that one too."""
    graph, folder_of = links
    faults = []
    for name in sorted(off_screen):
        if name not in paths:
            continue
        chain = screen_path(graph, name, screen)
        if chain:
            faults.append('%s/CMakeLists.txt: %s links the screen library %s (%s)'
                          % (paths[name], name, chain[-1], ' -> '.join(chain)))
        cmake = os.path.join(root, 'tests', name, 'CMakeLists.txt')
        if any(folder_of.get(lib) == name for lib in screen) or not os.path.isfile(cmake):
            continue
        for m in TEST_LINKS.finditer(cmake_text(cmake)):
            for dep in m.group(1).split():
                chain = [dep] if dep in screen else screen_path(graph, dep, screen)
                if chain:
                    faults.append('tests/%s/CMakeLists.txt: the tests of %s link the screen library %s (%s)'
                                  % (name, name, chain[-1], ' -> '.join(chain)))
    return faults


def below(table, name):
    """The folders below `name`: those its row names, theirs, and so on."""
    found = set()
    todo = list(table[name])
    while todo:
        dep = todo.pop()
        if dep in table and dep not in found:
            found.add(dep)
            todo.extend(table[dep])
    return found


def check_test_folders(root, table, added):
    """The faults of the test folders: an include or a linked library above or beside the
    folder's library."""
    faults = []
    tests = os.path.join(root, 'tests')
    if not os.path.isdir(tests):
        return faults
    for name in sorted(os.listdir(tests)):
        folder = os.path.join(tests, name)
        if not os.path.isdir(folder) or name in STANDALONE_TEST_FOLDERS:
            continue
        if name not in table:
            faults.append('tests/%s: test folder of no folder of the layering table' % name)
            continue
        allowed = below(table, name) | {name}
        for dirpath, _, files in os.walk(folder):
            for f in sorted(files):
                path = os.path.join(dirpath, f)
                rel = os.path.normpath(os.path.relpath(path, root))
                if f == 'CMakeLists.txt':
                    for m in TEST_LINKS.finditer(cmake_text(path)):
                        for dep in m.group(1).split():
                            if dep in table and dep not in allowed:
                                faults.append('%s: the tests of %s link %s, which is not below it' % (rel, name, dep))
                    continue
                if not SOURCE.search(f):
                    continue
                with open(path, encoding='utf-8', errors='replace') as src:
                    lines = src.read().split('\n')
                lines += ['#include "%s"' % inc for inc in added.get(rel, [])]
                for n, line in enumerate(lines, 1):
                    m = INCLUDE.match(line)
                    if not m or '/' not in m.group(1):
                        continue
                    text = m.group(1)
                    if text.startswith('.'):
                        # a test helper by its path from here: its folder under tests/
                        text = os.path.relpath(os.path.normpath(os.path.join(dirpath, text)), tests)
                    target = text.split('/')[0]
                    if target in allowed:
                        continue
                    faults.append('%s:%d: the tests of %s may not include %s ("%s")' % (rel, n, name, target, m.group(1)))
    return faults


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = argv[1]
    added = {}
    extra_links = []
    i = 2
    while i < len(argv):
        if argv[i] == '--add' and i + 1 < len(argv):
            file, inc = argv[i + 1].split(':', 1)
            added.setdefault(os.path.normpath(file), []).append(inc)
            i += 2
        elif argv[i] == '--link' and i + 1 < len(argv):
            extra_links.append(tuple(argv[i + 1].split(':', 1)))
            i += 2
        else:
            print('unknown argument: ' + argv[i])
            return 2
    table, paths = read_table(os.path.join(root, 'docs', 'ARCHITECTURE.md'))
    if not table:
        print('docs/ARCHITECTURE.md: no layering table under "## Layering"')
        return 2
    screen_headers, screen_folders, calculation = read_screen_rules(os.path.join(root, 'docs', 'ARCHITECTURE.md'))
    faults = []
    if not screen_headers or not calculation:
        faults.append('docs/ARCHITECTURE.md: no screen headers or calculation folders under "## The calculation off the screen"')
    for name in sorted(calculation):
        if name not in table:
            faults.append('docs/ARCHITECTURE.md: the calculation folder %s has no row in the layering table' % name)
    # every folder of src/ and platform/ with sources has a row
    for top in ('src', 'platform'):
        for name in sorted(os.listdir(os.path.join(root, top))):
            folder = os.path.join(root, top, name)
            if not os.path.isdir(folder):
                continue
            has_sources = any(SOURCE.search(f) for f in os.listdir(folder))
            if has_sources and (name not in table or paths[name] != top + '/' + name):
                faults.append('%s/%s: folder without a row in the layering table' % (top, name))
    for name, folder in sorted(paths.items()):
        for dep in table[name]:
            if dep not in table:
                faults.append('layering table: %s names the unknown folder %s' % (folder, dep))
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            continue
        for dirpath, _, files in os.walk(base):
            for f in sorted(files):
                if not SOURCE.search(f):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.normpath(os.path.relpath(path, root))
                with open(path, encoding='utf-8', errors='replace') as src:
                    lines = src.read().split('\n')
                lines += ['#include "%s"' % inc for inc in added.get(rel, [])]
                for n, line in enumerate(lines, 1):
                    m = INCLUDE.match(line)
                    if not m or '/' not in m.group(1):
                        continue
                    target = m.group(1).split('/')[0]
                    if (name in calculation and (m.group(1) in screen_headers or target in screen_folders)
                            and m.group(1) not in calculation[name]):
                        faults.append('%s:%d: %s may not include the screen header %s' % (rel, n, name, m.group(1)))
                        continue
                    if target == name or target in table[name]:
                        continue
                    faults.append('%s:%d: %s may not include %s ("%s")' % (rel, n, name, target, m.group(1)))
    # the CMake library of a folder links only libraries of its row (its include roots follow
    # the links)
    link = re.compile(r'target_link_libraries\(\s*(\w+)\s+(?:PUBLIC|PRIVATE|INTERFACE)\s+([^)]*)\)')
    for name, folder in sorted(paths.items()):
        cmake = os.path.join(root, folder, 'CMakeLists.txt')
        if not os.path.isfile(cmake):
            continue
        with open(cmake, encoding='utf-8') as f:
            text = f.read()
        for m in link.finditer(text):
            if m.group(1) != name:
                continue
            for dep in m.group(2).split():
                if dep in table and dep != name and dep not in table[name]:
                    faults.append('%s/CMakeLists.txt: %s links %s, which its row does not name' % (folder, name, dep))
    faults += check_test_folders(root, table, added)
    screen_libraries, off_screen = read_screen_libraries(os.path.join(root, 'docs', 'ARCHITECTURE.md'))
    if not screen_libraries:
        faults.append('docs/ARCHITECTURE.md: no "Screen libraries:" under "## The calculation off the screen"')
    for name in sorted(off_screen - set(paths)):
        faults.append('docs/ARCHITECTURE.md: the folder %s off the screen has no row in the layering table' % name)
    faults += check_screen_links(root, paths, set(calculation) | off_screen, screen_libraries,
                                 link_graph(root, extra_links))
    for fault in faults:
        print(fault)
    if faults:
        print('%d fault(s) against the layering table of docs/ARCHITECTURE.md' % len(faults))
        return 1
    print('every include and link follows the layering table (%d folders)' % len(table))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
