#!/usr/bin/python3
"""The report's Word work done by LibreOffice Writer through UNO from this process: for each
repetition the built template is copied, loaded hidden, filled (each fill searched from the
start of the document and its first match replaced, as our report does), the lines are drawn
anchored at the paragraph of the bookmark "LineDiagram", and the copy is stored as Word 2007
XML over itself. A repetition is timed from the copy to the end of the store; closing the
document is not timed.

    uno_report.py --work WORK.json --template Отчёт.docx [--repetitions N] [--json OUT]
                   [--keep DIR]
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import uno  # noqa: E402  (after the path, like the modules beside it)
from com.sun.star.awt import Size  # noqa: E402
from com.sun.star.text.TextContentAnchorType import AT_PARAGRAPH  # noqa: E402

from office import Office, properties  # noqa: E402
from report_docx import (POINTS_TO_HUNDREDTHS_MM, check_report, drawn_lines,  # noqa: E402
                         load_work, print_summary, summary)

HORI_NONE = uno.getConstantByName("com.sun.star.text.HoriOrientation.NONE")
VERT_NONE = uno.getConstantByName("com.sun.star.text.VertOrientation.NONE")
PAGE_FRAME = uno.getConstantByName("com.sun.star.text.RelOrientation.PAGE_FRAME")
PARAGRAPH = uno.getConstantByName("com.sun.star.text.RelOrientation.FRAME")
THROUGH = uno.Enum("com.sun.star.text.WrapTextMode", "THROUGH")
BLACK = 0x000000
# Our Word draws 0.75 pt lines: 9525 EMU, strokeweight .75pt in src/wordserver/line_shape.cpp.
LINE_WIDTH = round(0.75 * POINTS_TO_HUNDREDTHS_MM)


def hundredths(points):
    return round(points * POINTS_TO_HUNDREDTHS_MM)


def fill(document, placeholder, text):
    descriptor = document.createSearchDescriptor()
    descriptor.SearchString = placeholder
    descriptor.SearchCaseSensitive = True
    found = document.findFirst(descriptor)
    if found is not None and text is not None:
        found.setString(text)


def line_anchor(document):
    bookmarks = document.getBookmarks()
    if bookmarks.hasByName("LineDiagram"):
        return bookmarks.getByName("LineDiagram").getAnchor()
    return document.getText().getStart()


def add_line(document, anchor, line):
    """x from the page's left edge, y from the top of the anchoring paragraph, black, 0.75 pt
    and wrapped by nothing, as our Word draws them; the line as drawn_lines gives it. Writer
    takes the place only from properties set before the shape is inserted; they go over in
    one call, in the sorted order that call wants."""
    x1, y1, x2, y2 = line
    shape = document.createInstance("com.sun.star.drawing.LineShape")
    shape.setPropertyValues(
        ("AnchorType", "HoriOrient", "HoriOrientPosition", "HoriOrientRelation", "LineColor",
         "LineWidth", "Surround", "VertOrient", "VertOrientPosition", "VertOrientRelation"),
        (AT_PARAGRAPH, HORI_NONE, hundredths(x1), PAGE_FRAME, BLACK, LINE_WIDTH, THROUGH,
         VERT_NONE, hundredths(y1), PARAGRAPH))
    shape.setSize(Size(hundredths(x2 - x1), hundredths(y2 - y1)))
    anchor.getText().insertTextContent(anchor, shape, False)


def report(desktop, template, copy, fills, lines):
    """The seconds one report took; the document is closed afterwards, untimed."""
    started = time.perf_counter()
    shutil.copyfile(template, copy)
    url = uno.systemPathToFileUrl(copy)
    document = desktop.loadComponentFromURL(url, "_blank", 0, properties(Hidden=True))
    for placeholder, text in fills:
        fill(document, placeholder, text)
    anchor = line_anchor(document)
    for line in lines:
        add_line(document, anchor, line)
    document.storeToURL(url, properties(FilterName="MS Word 2007 XML", Overwrite=True))
    seconds = time.perf_counter() - started
    document.close(True)
    return seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--work", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--repetitions", type=int, default=20)
    parser.add_argument("--json")
    parser.add_argument("--keep", help="a folder to keep the last report in")
    args = parser.parse_args()
    fills, lines = load_work(args.work)
    lines = drawn_lines(lines)
    folder = tempfile.mkdtemp(prefix="tarvin-uno-report-")
    try:
        copy = os.path.join(folder, "Отчёт.docx")
        with Office() as office:
            seconds = []
            for _ in range(args.repetitions):
                seconds.append(report(office.desktop, args.template, copy, fills, lines))
                check_report(copy, fills, lines)
            if args.keep:
                shutil.copy(copy, args.keep)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    result = summary("UNO", seconds)
    print_summary(result)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as file:
            json.dump(result, file)


if __name__ == "__main__":
    main()
