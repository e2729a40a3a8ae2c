#!/usr/bin/python3
"""The run's figures side by side: our whole report (the median of report_bench's WholeReport)
and each peer's warm median, with how many times ours each peer takes.

    table.py OURS.json (report_bench --benchmark_out) UNO.json MACRO.json
"""

import json
import sys

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def our_median_ms(path):
    with open(path, encoding="utf-8") as file:
        runs = json.load(file)["benchmarks"]
    for run in runs:
        if run.get("aggregate_name") == "median" and run["run_name"].startswith("WholeReport"):
            return run["real_time"] * TO_MS[run["time_unit"]]
    raise SystemExit("%s: no median of WholeReport" % path)


def main():
    ours = our_median_ms(sys.argv[1])
    peers = []
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as file:
            peers.append(json.load(file))
    print()
    print("%-34s %12s %12s %10s" % ("", "median, ms", "cold, ms", "× ours"))
    print("%-34s %12.3f %12s %10s" % ("ours (report_bench WholeReport)", ours, "", ""))
    for peer in peers:
        name = "%s (warm, %d runs)" % (peer["peer"], peer["repetitions"] - 1)
        print("%-34s %12.1f %12.1f %10.1f"
              % (name, peer["warm_median_ms"], peer["cold_ms"], peer["warm_median_ms"] / ours))


if __name__ == "__main__":
    main()
