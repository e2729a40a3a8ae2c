"""What the peers share: the report's work read from report_work's JSON, and the check that a
written document holds it."""

import json
import statistics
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
