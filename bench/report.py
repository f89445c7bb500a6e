"""Assembles the benchmark figures into one table, printed and written as JSON.

Usage: report.py --out FILE --small ROWS --large ROWS
                 --core ROWS=FILE ... [--window ROWS=FILE ...]
                 [--startup FILE --startup-rows ROWS] [--memory FILE --text-bytes BYTES] [--more DIR]

--core and --window take Google Benchmark JSON files (with repetitions; their medians are used): the
core's "<case>/ours" against "<case>/floor", the window's cases as window_bench_main.cpp names them;
--startup the output of startup_time.py, with the programs "ours", "empty" and "fonts"; --memory one JSON
object per line from vantorel-bench-memory, run on the large catalogue, whose values take up BYTES;
--more the rows of further benchmarks (bench/README.md, "Adding rows"). The last line printed is the JSON
file's path.
"""
import argparse
import json
import pathlib
import statistics

from bench_table import checked_row, order, print_table, row

# The most ours may take per unit of its floor, by the case's first word.
GOALS = {"case1": 1.2, "case2": 1.2, "case3": 0.5, "case4": 1.5, "case6": 2.0}
# From the small catalogue to the large one: a search that finds about as many rows at both sizes may
# take at most twice as long; the searches whose rows found grow with the catalogue may take at most
# this much more per row found.
SCALE_GOAL = 2.0
PER_MATCHED_ROW_SCALE_GOAL = 1.5
BROAD_SEARCHES = ("case1 model 62", "case2 dimensions 20x47x14", "case3 full list, first on the connection")
MATCHED_ROWS = "matched_rows"  # the counter the store's searches report (store_search.h)
# The window's own cost (its time minus the engine's, taken side by side in each iteration) against Qt's
# own cost of showing the same result: the counter OVERHEAD of "<window> S" against "<floor> S"
# (window_bench_main.cpp).
WINDOW_OVERHEADS = (("case4 window, ", "case4 Qt floor, ", "case4 window overhead, "),
                    ("case4 window drawn, ", "case4 Qt floor drawn, ", "case4 window drawn overhead, "))
OVERHEAD = "overhead_ms"
# Start-up: against an empty window, and against a window showing a label in each of the window's fonts.
STARTUP_CASES = (("empty", "case5 start-up to the window shown", 1.5),
                 ("fonts", "case5 start-up against a window with the same fonts", 1.25))


def medians(path):
    """{benchmark name: its median run}, each with "ms" added, its real time in ms."""
    with open(path, encoding="utf-8") as file:
        runs = json.load(file)["benchmarks"]
    scale_to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return {run["run_name"]: dict(run, ms=run["real_time"] * scale_to_ms[run["time_unit"]]) for run in runs
            if run.get("aggregate_name") == "median"}


def pair_rows(times, rows_of, goal_of):
    """"<case>/ours" or "<case>, <variant>/ours" against "<case>/floor"; the row's catalogue rows and goal
    from ours's run."""
    table = []
    for name in sorted(times):
        ours = times[name]
        case = name.removesuffix("/ours")
        floor = times.get(case.split(",")[0] + "/floor")
        if name.endswith("/ours") and floor:
            table.append(row(case, rows_of(ours), ours["ms"], floor["ms"], goal_of(case, ours)))
    return table


def scale_rows(small_times, large_times, small, large):
    """Ours on the large catalogue against ours on the small one; for the broad searches per matched row,
    with the floor's own change per matched row beside it, for information."""
    table = []
    for name in sorted(large_times):
        case, side = name.rsplit("/", 1)
        if name not in small_times or case not in BROAD_SEARCHES and side != "ours":
            continue
        after, before = large_times[name], small_times[name]
        if case not in BROAD_SEARCHES:
            table.append(row(f"{case} scale {large}/{small}", large, after["ms"], before["ms"], SCALE_GOAL))
            continue
        label = "" if side == "ours" else f" {side}"
        table.append(row(f"{case}{label} per matched row, scale {large}/{small}", large,
                         after["ms"] / after[MATCHED_ROWS], before["ms"] / before[MATCHED_ROWS],
                         PER_MATCHED_ROW_SCALE_GOAL if side == "ours" else None))
    return table


def core_rows(core, small, large):
    table = []
    for rows in (small, large):
        table += pair_rows(core[rows], lambda _, size=rows: size, lambda case, _: GOALS[case.split()[0]])
    return table + scale_rows(core[small], core[large], small, large)


def window_rows(window):
    table = []
    for ours, floor, case in WINDOW_OVERHEADS:
        for rows, times in window.items():
            for name in sorted(times):
                if name.startswith(ours):
                    search = name.removeprefix(ours)
                    table.append(row(case + search, rows, times[name][OVERHEAD], times[floor + search]["ms"],
                                     GOALS["case4"]))
    return table


def startup_rows(path, rows):
    with open(path, encoding="utf-8") as file:
        times = json.load(file)
    ours = statistics.median(times["ours"])
    return [row(case, rows, ours, statistics.median(times[floor]), goal) for floor, case, goal in STARTUP_CASES]


def memory_rows(path, rows, text_bytes):
    with open(path, encoding="utf-8") as file:
        runs = [json.loads(line) for line in file if line.strip()]
    mib = 1024.0
    peak = statistics.median(run["peak_kib"] for run in runs) / mib
    before = statistics.median(run["before_search_kib"] for run in runs) / mib
    return [row("case6 peak memory, full list shown (MiB, not ms)", rows, peak, before + text_bytes / mib / mib,
                GOALS["case6"])]


def limit_rows(times, rows_of):
    """"<case>/ours" with the counter "limit_ms" and no floor: held to that limit, goal 1."""
    return [row(name.removesuffix("/ours"), rows_of(ours), ours["ms"], ours["limit_ms"], 1.0)
            for name, ours in sorted(times.items())
            if name.endswith("/ours") and "limit_ms" in ours and name.split(",")[0].removesuffix("/ours") + "/floor"
            not in times]


def more_rows(folder):
    """NAME.rows.json: a list of whole rows; NAME.benchmark.json: Google Benchmark's "<case>/ours" against
    "<case>/floor" or its "limit_ms", the rows and goal from the counters "rows" and "goal" of ours (no
    goal without one)."""
    table = []
    for path in sorted(pathlib.Path(folder).glob("*.rows.json")):
        with open(path, encoding="utf-8") as file:
            table += [checked_row(entry, path) for entry in json.load(file)]
    for path in sorted(pathlib.Path(folder).glob("*.benchmark.json")):
        times = medians(path)
        rows_of = lambda ours: int(ours.get("rows", 0))
        table += pair_rows(times, rows_of, lambda _, ours: ours.get("goal")) + limit_rows(times, rows_of)
    return table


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
    parser.add_argument("--more")
    args = parser.parse_args()

    table = core_rows(by_rows(args.core), args.small, args.large) + window_rows(by_rows(args.window))
    if args.startup:
        table += startup_rows(args.startup, args.startup_rows)
    if args.memory:
        table += memory_rows(args.memory, args.large, args.text_bytes)
    if args.more:
        table += more_rows(args.more)
    table.sort(key=order)
    with open(args.out, "w", encoding="utf-8") as out:
        json.dump(table, out, indent=1, ensure_ascii=False)
    print_table(table)
    print(args.out)


main()
