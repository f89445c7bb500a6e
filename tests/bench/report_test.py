"""bench/report.py run on made-up figures: the rows it derives, their arithmetic and the rows added by
further benchmarks. Usage: report_test.py REPORT_PY (run by CTest)."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

REPORT = sys.argv.pop(1) if len(sys.argv) > 1 else str(pathlib.Path(__file__).parents[2] / "bench" / "report.py")
SMALL, LARGE = 160000, 1000000


def benchmark_file(path, runs):
    """Google Benchmark's JSON with one median per run: {name: (ms, {counter: value})}."""
    entries = [dict({"run_name": name, "aggregate_name": "median", "real_time": ms * 1000.0, "time_unit": "us"},
                    **counters) for name, (ms, counters) in runs.items()]
    path.write_text(json.dumps({"benchmarks": entries}), encoding="utf-8")
    return path


def core_runs(scale):
    return {
        "case1 model 62/ours": (2.0 * scale, {"matched_rows": 20000 * scale}),
        "case1 model 62/floor": (20.0 * scale * scale, {"matched_rows": 20000 * scale}),
        "case1 model 6204-2RS/ours": (0.1 * scale, {"matched_rows": 150}),
        "case1 model 6204-2RS/floor": (0.2, {"matched_rows": 150}),
        "case3 full list/floor": (60.0 * scale, {"matched_rows": 160000 * scale}),
        "case3 full list, first on the connection/ours": (16.0 * scale, {"matched_rows": 160000 * scale}),
    }


class ReportTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = pathlib.Path(self.folder.name)
        self.more = self.dir / "more"
        self.more.mkdir()

    def tearDown(self):
        self.folder.cleanup()

    def report(self, *extra):
        out = self.dir / "table.json"
        args = [sys.executable, REPORT, "--out", str(out), "--small", str(SMALL), "--large", str(LARGE),
                "--core", f"{SMALL}={benchmark_file(self.dir / 'small.json', core_runs(1))}",
                "--core", f"{LARGE}={benchmark_file(self.dir / 'large.json', core_runs(2))}",
                "--more", str(self.more), *extra]
        run = subprocess.run(args, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.splitlines()[-1], str(out))
        return {entry["case"]: entry for entry in json.loads(out.read_text(encoding="utf-8"))}

    def test_every_row_has_the_six_keys(self):
        for case, entry in self.report().items():
            with self.subTest(case=case):
                self.assertEqual(list(entry), ["case", "rows", "ours_ms", "floor_ms", "ratio", "goal"])

    def test_scale_rows(self):
        table = self.report()
        # (case, ours, floor, ratio, goal)
        cases = [
            # twice the time for twice the rows found: the same cost per row
            (f"case1 model 62 per matched row, scale {LARGE}/{SMALL}", 0.0001, 0.0001, 1.0, 1.5),
            (f"case1 model 62 floor per matched row, scale {LARGE}/{SMALL}", 0.002, 0.001, 2.0, None),
            (f"case3 full list, first on the connection per matched row, scale {LARGE}/{SMALL}", 0.0001, 0.0001,
             1.0, 1.5),
            # the selective search finds as many rows at both sizes: whole times
            (f"case1 model 6204-2RS scale {LARGE}/{SMALL}", 0.2, 0.1, 2.0, 2.0),
        ]
        for case, ours, floor, ratio, goal in cases:
            with self.subTest(case=case):
                self.assertIn(case, table)
                self.assertEqual((table[case]["ours_ms"], table[case]["floor_ms"], table[case]["ratio"],
                                  table[case]["goal"]), (ours, floor, ratio, goal))
        self.assertNotIn(f"case1 model 62 scale {LARGE}/{SMALL}", table)

    def test_window_overheads_against_qt(self):
        runs = {"case4 window, model 62": (9.0, {"overhead_ms": 0.05}),
                "case4 Qt floor, model 62": (0.025, {}),
                "case4 window drawn, model 62": (15.0, {"overhead_ms": 6.0}),
                "case4 Qt floor drawn, model 62": (5.0, {})}
        window = benchmark_file(self.dir / "window.json", runs)
        table = self.report("--window", f"{SMALL}={window}")
        for case, ours, floor, ratio in [("case4 window overhead, model 62", 0.05, 0.025, 2.0),
                                         ("case4 window drawn overhead, model 62", 6.0, 5.0, 1.2)]:
            with self.subTest(case=case):
                self.assertEqual((table[case]["rows"], table[case]["ours_ms"], table[case]["floor_ms"],
                                  table[case]["ratio"], table[case]["goal"]), (SMALL, ours, floor, ratio, 1.5))

    def test_start_up_against_both_floors(self):
        startup = self.dir / "startup.json"
        startup.write_text(json.dumps({"ours": [50, 40, 45], "empty": [15, 15, 20], "fonts": [30, 36, 30]}))
        table = self.report("--startup", str(startup), "--startup-rows", "172162")
        for case, floor, goal in [("case5 start-up to the window shown", 15.0, 1.5),
                                  ("case5 start-up against a window with the same fonts", 30.0, 1.25)]:
            with self.subTest(case=case):
                self.assertEqual((table[case]["ours_ms"], table[case]["floor_ms"], table[case]["goal"]),
                                 (45.0, floor, goal))

    def test_rows_of_further_benchmarks(self):
        benchmark_file(self.more / "extra.benchmark.json", {
            "case9 decode/ours": (0.01, {"limit_ms": 0.05}),
            "case10 export csv/ours": (3.0, {"goal": 1.5, "rows": 1000000}),
            "case10 export csv/floor": (2.0, {}),
            "case11 no goal/ours": (1.0, {}),
            "case11 no goal/floor": (4.0, {}),
        })
        (self.more / "server.rows.json").write_text(json.dumps(
            [{"case": "case12 server errors (count, not ms)", "rows": 1000000, "ours_ms": 0, "floor_ms": 1,
              "goal": 1}]))
        table = self.report()
        # (case, rows, ours, floor, ratio, goal)
        cases = [("case9 decode", 0, 0.01, 0.05, 0.2, 1.0),
                 ("case10 export csv", 1000000, 3.0, 2.0, 1.5, 1.5),
                 ("case11 no goal", 0, 1.0, 4.0, 0.25, None),
                 ("case12 server errors (count, not ms)", 1000000, 0.0, 1.0, 0.0, 1)]
        for case, rows, ours, floor, ratio, goal in cases:
            with self.subTest(case=case):
                entry = table[case]
                self.assertEqual((entry["rows"], entry["ours_ms"], entry["floor_ms"], entry["ratio"], entry["goal"]),
                                 (rows, ours, floor, ratio, goal))

    def test_a_row_without_its_fields_is_refused(self):
        (self.more / "broken.rows.json").write_text(json.dumps([{"case": "case9 x", "ours_ms": 1}]))
        out = self.dir / "table.json"
        run = subprocess.run([sys.executable, REPORT, "--out", str(out), "--small", str(SMALL), "--large",
                              str(LARGE), "--core", f"{SMALL}={benchmark_file(self.dir / 's.json', core_runs(1))}",
                              "--core", f"{LARGE}={benchmark_file(self.dir / 'l.json', core_runs(2))}",
                              "--more", str(self.more)], capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("broken.rows.json: a row without rows, floor_ms, goal", run.stderr)
        self.assertFalse(out.exists())

    def test_order_by_case_number(self):
        benchmark_file(self.more / "late.benchmark.json", {"case10 late/ours": (1.0, {"limit_ms": 2.0}),
                                                           "case9 early/ours": (1.0, {"limit_ms": 2.0})})
        cases = list(self.report())
        self.assertLess(cases.index("case9 early"), cases.index("case10 late"))
        self.assertLess(cases.index("case1 model 62"), cases.index("case3 full list, first on the connection"))


if __name__ == "__main__":
    unittest.main()
