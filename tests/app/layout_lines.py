#!/usr/bin/env python3
"""The page rules of a printed report, one fault a line (the rules: tests/app/page_rules).
Usage: layout_lines.py [--rules SET_OR_NAMES] PDF WORK_DIR [DRAWING_LOG [AREAS]]
SET_OR_NAMES: "all", "values" or rule names, comma-separated (page_rules/registry.py); without
it KW_PAGE_RULES=values picks "values", else "all". KW_RENDER_PARTS: how many tools one report
runs side by side (page_rules/document.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from page_rules.cli import main  # noqa: E402

sys.exit(main())
