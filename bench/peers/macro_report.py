#!/usr/bin/python3
"""The report's Word work done inside LibreOffice by the Basic of Report.bas: the module is
written into the fresh profile's application library Standard before soffice starts, and run
once through the script provider with every repetition inside it, timed by the office's own
clock (GetSystemTicks, whole milliseconds) from the copy to the end of the store.

    macro_report.py --work WORK.json --template Отчёт.docx [--repetitions N] [--json OUT]
                     [--keep DIR]
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import uno  # noqa: E402  (after the path, like the modules beside it)

from office import Office  # noqa: E402
from report_docx import (check_report, drawn_lines, load_work, print_summary,  # noqa: E402
                         summary)

PRESETS = "/usr/lib/libreoffice/presets"
SCRIPT = "vnd.sun.star.script:Standard.Module1.Report?language=Basic&location=application"

MODULE_HEAD = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" '
    '"module.dtd">\n'
    '<script:module xmlns:script="http://openoffice.org/2000/script" script:name="Module1" '
    'script:language="StarBasic">')

# A profile whose setup is marked done: without the mark the first start copies the presets
# over the profile, our module with them (desktop/source/app/userinstall.cxx in LibreOffice).
SETUP_DONE = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
    'xmlns:xs="http://www.w3.org/2001/XMLSchema" '
    'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
    '<item oor:path="/org.openoffice.Setup/Office"><prop oor:name="ooSetupInstCompleted" '
    'oor:op="fuse"><value>true</value></prop></item>\n'
    '</oor:items>\n')


def install_module(profile):
    """The profile as a first start makes it, from the presets, with Report.bas as Module1 of
    the library Standard (which the presets' script.xlb lists)."""
    user = os.path.join(profile, "user")
    shutil.copytree(PRESETS, user)
    with open(os.path.join(user, "registrymodifications.xcu"), "w", encoding="utf-8") as file:
        file.write(SETUP_DONE)
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Report.bas")
    with open(source, encoding="utf-8") as file:
        code = file.read()
    module = os.path.join(user, "basic", "Standard", "Module1.xba")
    with open(module, "w", encoding="utf-8") as file:
        file.write(MODULE_HEAD + escape(code, {'"': "&quot;", "'": "&apos;"}) + "</script:module>")


def run_macro(office, template, copy, fills, lines, repetitions):
    factory = office.context.ServiceManager.createInstanceWithContext(
        "com.sun.star.script.provider.MasterScriptProviderFactory", office.context)
    script = factory.createScriptProvider("").getScript(SCRIPT)
    arguments = (uno.systemPathToFileUrl(os.path.abspath(template)),
                 uno.systemPathToFileUrl(copy),
                 tuple(placeholder for placeholder, _ in fills),
                 tuple(text or "" for _, text in fills),
                 tuple(text is not None for _, text in fills),
                 tuple(float(value) for line in lines for value in line),
                 repetitions)
    started = time.perf_counter()
    milliseconds, _, _ = script.invoke(arguments, (), ())
    seconds = time.perf_counter() - started
    if not isinstance(milliseconds, tuple):
        raise RuntimeError("the macro failed: %r" % (milliseconds,))
    return milliseconds, seconds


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
    folder = tempfile.mkdtemp(prefix="tarvin-macro-report-")
    try:
        copy = os.path.join(folder, "Отчёт.docx")
        with Office(install_module) as office:
            milliseconds, total = run_macro(office, args.template, copy, fills, lines,
                                            args.repetitions)
        check_report(copy, fills, lines)
        if args.keep:
            shutil.copy(copy, args.keep)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    result = summary("Basic macro", [value / 1e3 for value in milliseconds])
    result["invoke_ms_per_repetition"] = total * 1e3 / args.repetitions
    print_summary(result)
    print("  the one invoke, as seen from here: %.1f ms per repetition"
          % result["invoke_ms_per_repetition"])
    if args.json:
        with open(args.json, "w", encoding="utf-8") as file:
            json.dump(result, file)


if __name__ == "__main__":
    main()
