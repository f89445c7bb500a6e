"""Assembles the benchmark figures into one table, printed and written as JSON.

Usage: report.py --out FILE --small ROWS --large ROWS
                 --core ROWS=FILE ... [--window ROWS=FILE ...]
                 [--startup FILE --startup-rows ROWS] [--memory FILE --text-bytes BYTES]

--core and --window take Google Benchmark JSON files (with repetitions; their medians are used), the
window's with the same searches through the store as their floors;
--startup the output of startup_time.py; --memory one JSON object per line from vantorel-bench-memory,
run on the large catalogue, whose values take up BYTES. Every ratio is ours / floor; a goal is met when the
ratio is at most the goal; a row without a goal is for information. The last line printed is the JSON
file's path.
"""
import argparse
import json
import statistics

# The most ours may take per unit of its floor, by the case's first word.
GOALS = {"case1": 1.2, "case2": 1.2, "case3": 0.5, "case4": 1.5, "case5": 1.5, "case6": 2.0}
SCALE_GOAL = 2.0
# The window's benchmarks by how their names begin, with their goals: until the grids are bound, and
# (no goal: drawing is Qt's) until they are also drawn.
WINDOW_CASES = {"case4 window, ": GOALS["case4"], "case4 window drawn, ": None}


def medians(path):
    """{benchmark name: median real time in ms}."""
    with open(path, encoding="utf-8") as file:
        runs = json.load(file)["benchmarks"]
    return {run["run_name"]: run["real_time"] for run in runs
            if run.get("aggregate_name") == "median" and run["time_unit"] == "ms"}


def row(case, rows, ours, floor, goal):
    return {"case": case, "rows": rows, "ours_ms": round(ours, 3), "floor_ms": round(floor, 3),
            "ratio": round(ours / floor, 3), "goal": goal}


def floor_of(name, times):
    """The floor of "<case>/ours" or "<case>, <variant>/ours": "<case>/floor"."""
    case = name.removesuffix("/ours").split(",")[0]
    return case + "/floor" if case + "/floor" in times else None


def core_rows(core, small, large):
    table = []
    for rows in (small, large):
        times = core[rows]
        for name, ours in times.items():
            floor = floor_of(name, times)
            if name.endswith("/ours") and floor:
                table.append(row(name.removesuffix("/ours"), rows, ours, times[floor], GOALS[name.split()[0]]))
    for name, ours in core[large].items():
        if name.endswith("/ours") and name in core[small]:
            table.append(row(f"{name.removesuffix('/ours')} scale {large}/{small}", large, ours, core[small][name],
                             SCALE_GOAL))
    return table


def window_rows(window):
    """Each against the same search through the store, measured in the same run of the window's program."""
    table = []
    for rows, times in window.items():
        for name, ours in times.items():
            for prefix, goal in WINDOW_CASES.items():
                floor = times.get(name.removeprefix(prefix) + "/ours")
                if name.startswith(prefix) and floor:
                    table.append(row(name, rows, ours, floor, goal))
    return table


def startup_rows(path, rows):
    with open(path, encoding="utf-8") as file:
        times = json.load(file)
    return [row("case5 start-up to the window shown", rows, statistics.median(times["ours"]),
                statistics.median(times["floor"]), GOALS["case5"])]


def memory_rows(path, rows, text_bytes):
    with open(path, encoding="utf-8") as file:
        runs = [json.loads(line) for line in file if line.strip()]
    mib = 1024.0
    peak = statistics.median(run["peak_kib"] for run in runs) / mib
    before = statistics.median(run["before_search_kib"] for run in runs) / mib
    return [row("case6 peak memory, full list shown (MiB, not ms)", rows, peak, before + text_bytes / mib / mib,
                GOALS["case6"])]


def print_table(table):
    header = ("case", "rows", "ours ms", "floor ms", "ratio", "goal", "met")
    lines = [(r["case"], str(r["rows"]), f"{r['ours_ms']:.3f}", f"{r['floor_ms']:.3f}", f"{r['ratio']:.3f}",
              "-" if r["goal"] is None else f"{r['goal']:g}",
              "-" if r["goal"] is None else ("yes" if r["ratio"] <= r["goal"] else "NO")) for r in table]
    widths = [max(len(cells[i]) for cells in [header, *lines]) for i in range(len(header))]
    for cells in [header, *lines]:
        print("  ".join(cell.ljust(width) if i == 0 else cell.rjust(width)
                        for i, (cell, width) in enumerate(zip(cells, widths))))


def by_rows(entries):
    return {int(rows): medians(path) for rows, path in (entry.split("=", 1) for entry in entries)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--small", type=int, required=True)
    parser.add_argument("--large", type=int, required=True)
    parser.add_argument("--core", action="append", required=True)
    parser.add_argument("--window", action="append", default=[])
    parser.add_argument("--startup")
    parser.add_argument("--startup-rows", type=int)
    parser.add_argument("--memory")
    parser.add_argument("--text-bytes", type=int)
    args = parser.parse_args()

    table = core_rows(by_rows(args.core), args.small, args.large) + window_rows(by_rows(args.window))
    if args.startup:
        table += startup_rows(args.startup, args.startup_rows)
    if args.memory:
        table += memory_rows(args.memory, args.large, args.text_bytes)
    table.sort(key=lambda r: (r["case"].split()[0], " scale " in r["case"], r["rows"], r["goal"] is None, r["case"]))
    with open(args.out, "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1, ensure_ascii=False)
    print_table(table)
    print(args.out)


main()
