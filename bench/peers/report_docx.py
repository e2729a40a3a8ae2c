"""What the peers share: their command line, the report's work read from report_work's JSON,
the check that a written document holds it, and their summary."""

import argparse
import json
import os
import shutil
import statistics
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile

WORD_NS = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
POINTS_TO_HUNDREDTHS_MM = 2540.0 / 72.0  # 1 pt = 1/72 in, 1 in = 25.4 mm


def load_work(path):
    """(fills, lines): fills as (placeholder, text or None) in the order made, lines as
    (begin x, begin y, end x, end y) in points."""
    with open(path, encoding="utf-8") as file:
        work = json.load(file)
    fills = [(fill["placeholder"], fill["text"]) for fill in work["fills"]]
    lines = [tuple(line) for line in work["lines"]]
    return fills, lines


def drawn_lines(lines):
    """The lines as a shape's size draws them, top-left to bottom-right: each from its left
    end. One that rises to the right would need a flip; the diagram has none."""
    drawn = []
    for line in lines:
        (x1, y1), (x2, y2) = sorted([line[:2], line[2:]])
        if y2 < y1:
            raise ValueError("a line rising to the right: %r" % (line,))
        drawn.append((x1, y1, x2, y2))
    return drawn


def check_report(path, fills, lines):
    """Raises AssertionError unless the document at path holds every fill's text, no
    placeholder and one drawn shape per line."""
    with zipfile.ZipFile(path) as archive:
        xml = archive.read("word/document.xml")
    text = "".join(node.text or "" for node in ElementTree.fromstring(xml).iter(WORD_NS + "t"))
    assert "##" not in text, "%s: a placeholder is left" % path
    for placeholder, value in fills:
        assert not value or value in text, "%s: the text of %s is missing" % (path, placeholder)
    shapes = xml.count(b"<wps:wsp>") + xml.count(b"<wps:wsp ")
    assert shapes == len(lines), "%s: %d shapes, not %d" % (path, shapes, len(lines))


def summary(name, seconds):
    """The cold first repetition and the median of the warm ones, in ms."""
    warm = seconds[1:] or seconds
    return {"peer": name, "repetitions": len(seconds), "cold_ms": seconds[0] * 1e3,
            "warm_median_ms": statistics.median(warm) * 1e3,
            "warm_min_ms": min(warm) * 1e3, "warm_max_ms": max(warm) * 1e3}


def print_summary(result):
    print("%(peer)s: cold %(cold_ms).1f ms, warm median %(warm_median_ms).1f ms "
          "(min %(warm_min_ms).1f, max %(warm_max_ms).1f) over %(repetitions)d repetitions"
          % result)


def run_peer(description, name, produce):
    """Runs produce(template, copy, fills, lines, repetitions) in a scratch folder, which returns
    the seconds of each repetition and any further lines to print; checks the last report it
    wrote, keeps it when asked, and prints (and writes as JSON when asked) the summary."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--work", required=True)
    parser.add_argument("--template", required=True)
    parser.add_argument("--repetitions", type=int, default=20)
    parser.add_argument("--json")
    parser.add_argument("--keep", help="a folder to keep the last report in")
    args = parser.parse_args()
    fills, lines = load_work(args.work)
    lines = drawn_lines(lines)
    folder = tempfile.mkdtemp(prefix="tarvin-peer-report-")
    try:
        copy = os.path.join(folder, "Отчёт.docx")
        seconds, notes = produce(args.template, copy, fills, lines, args.repetitions)
        check_report(copy, fills, lines)
        if args.keep:
            shutil.copy(copy, args.keep)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    result = summary(name, seconds)
    result.update(notes)
    print_summary(result)
    for key, value in notes.items():
        print("  %s: %.1f" % (key, value))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as file:
            json.dump(result, file)
