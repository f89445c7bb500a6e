"""Start-up time of window programs: from launching the process to its window's first frame.

Usage: startup_time.py --repetitions N --out FILE NAME=PROGRAM ...

Each program runs on the offscreen platform with Qt's widget-painting log on; the first frame is the
log's first "Flushing top level" line, when a window's content first reaches the screen. The process is
then killed. The programs take turns, after one launch each to warm the file cache, so that a drift of the
machine falls on all alike. FILE gets {"NAME": [milliseconds, ...], ...}.
"""
import argparse
import json
import os
import subprocess
import time

FIRST_FRAME = "qt.widgets.painting: Flushing top level"
LAUNCH_TIMEOUT_S = 30


def first_frame_ms(program):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="qt.widgets.painting.info=true")
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True, errors="replace")
    try:
        for line in process.stderr:
            if line.startswith(FIRST_FRAME):
                return (time.perf_counter() - start) * 1000.0
            if time.perf_counter() - start > LAUNCH_TIMEOUT_S:
                break
        raise SystemExit(f"{program}: no window was shown")
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repetitions", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("programs", nargs="+", metavar="NAME=PROGRAM")
    args = parser.parse_args()
    programs = dict(entry.split("=", 1) for entry in args.programs)
    for program in programs.values():
        first_frame_ms(program)
    times = {name: [] for name in programs}
    for _ in range(args.repetitions):
        for name, program in programs.items():
            times[name].append(first_frame_ms(program))
    with open(args.out, "w", encoding="utf-8") as out:
        json.dump(times, out)


main()
