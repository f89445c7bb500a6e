"""The benchmark table: its rows, their order, and how it is printed.

A row is {"case", "rows", "ours_ms", "floor_ms", "ratio", "goal"}: ours against its floor, both in ms (or
in the unit the case's name gives), ratio = ours / floor, met when the ratio is at most the goal; a row
whose goal is None is for information.
"""
import math
import re

KEYS = ("case", "rows", "ours_ms", "floor_ms", "ratio", "goal")
SIGNIFICANT_DIGITS = 4  # a cost per matched row is a few ten-thousandths of a millisecond


def significant(value, digits=SIGNIFICANT_DIGITS):
    return 0.0 if value == 0 else round(value, digits - 1 - math.floor(math.log10(abs(value))))


def row(case, rows, ours, floor, goal):
    return {"case": case, "rows": rows, "ours_ms": significant(ours), "floor_ms": significant(floor),
            "ratio": round(ours / floor, 3), "goal": goal}


def checked_row(entry, origin):
    """A row given whole by a benchmark of its own, its ratio worked out here."""
    missing = [key for key in KEYS if key != "ratio" and key not in entry]
    if missing:
        raise SystemExit(f"{origin}: a row without {', '.join(missing)}: {entry}")
    return row(entry["case"], entry["rows"], entry["ours_ms"], entry["floor_ms"], entry["goal"])


def met(entry):
    return None if entry["goal"] is None else entry["ratio"] <= entry["goal"]


def order(entry):
    """The key to sort a table by, keeping the order rows were made in where it ties: by case number,
    each case's rows before its scale rows, smaller catalogues first, rows with goals first."""
    number = re.match(r"case(\d+)", entry["case"])
    return (int(number.group(1)) if number else math.inf, " scale " in entry["case"], entry["rows"],
            entry["goal"] is None)


def figure(value):
    return f"{value:.3f}" if abs(value) >= 0.01 or value == 0 else f"{value:.3g}"


def print_table(table):
    header = ("case", "rows", "ours ms", "floor ms", "ratio", "goal", "met")
    lines = [(r["case"], str(r["rows"]), figure(r["ours_ms"]), figure(r["floor_ms"]), f"{r['ratio']:.3f}",
              "-" if r["goal"] is None else f"{r['goal']:g}",
              {None: "-", True: "yes", False: "NO"}[met(r)]) for r in table]
    widths = [max(len(cells[i]) for cells in [header, *lines]) for i in range(len(header))]
    for cells in [header, *lines]:
        print("  ".join(cell.ljust(width) if i == 0 else cell.rjust(width)
                        for i, (cell, width) in enumerate(zip(cells, widths))))
