"""The page rules of a printed report (tests/app/layout_lines.py runs them): the report's PDF as
a reader sees it, with the renderer's log of its drawings and the areas of its sketch, read by
rules of lines and words (lines), headings at a page's foot (headings), tables (tables), the
diagrams' values (values), the steps they draw against their tables (drawn_steps), a value
beside a figure against its label column (beside), their level marks (marks), their captions
and colours (captions), whole diagrams (diagrams), page 1's sketch (sketch) and the words of a
wall without soil (soil_words). Each rule takes the document (document.Document) and gives its faults, one
line each; registry names them and runs sets of them."""
