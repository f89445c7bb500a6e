#!/usr/bin/env bash
# One designation decode per kind of input, each held to 50 µs (case12). The decoder needs no catalogue.
set -euo pipefail
out=$BENCH_OUT/designation.benchmark.json
"$BENCH_BUILD/bench/vantorel-bench-designation" --benchmark_repetitions="$BENCH_REPETITIONS" \
  --benchmark_min_time=0.2 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out_format=json --benchmark_out="$out" >"${out%.json}.log" 2>&1 || { cat "${out%.json}.log" >&2; exit 1; }
