#!/usr/bin/env bash
# Our whole report and LibreOffice Writer doing the same work, in one run on this machine:
# through UNO from a Python client, and as a Basic macro inside LibreOffice. Prints each peer's
# figures and a table of the medians and how many times ours each peer takes.
#
#     bench/peers/run.sh [REPETITIONS]      (per peer, default 20; the first is the cold one)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${TARVIN_BUILD_DIR:-$root/build}"
repetitions="${1:-20}"
# The UNO bridge is built for Debian's own Python, whatever python3 is first on the PATH.
python=/usr/bin/python3

if ! "$python" -c 'import uno' 2>/dev/null; then
    apt-get install -y python3-uno
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target report_bench report_work >/dev/null

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
template="$build/bin/Отчёт.docx"
"$build/bin/report_work" "$template" "$out/work.json"

echo "== ours"
# Its context (machine, load) goes to stderr; here it comes first, in order with the rest.
"$build/bin/report_bench" --benchmark_filter=WholeReport \
    --benchmark_out="$out/ours.json" --benchmark_out_format=json 2>&1
echo "== LibreOffice through UNO"
"$python" "$here/uno_report.py" --work "$out/work.json" --template "$template" \
    --repetitions "$repetitions" --json "$out/uno.json"
echo "== LibreOffice, Basic macro inside it"
"$python" "$here/macro_report.py" --work "$out/work.json" --template "$template" \
    --repetitions "$repetitions" --json "$out/macro.json"
"$python" "$here/table.py" "$out/ours.json" "$out/uno.json" "$out/macro.json"
