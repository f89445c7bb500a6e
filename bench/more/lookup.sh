#!/usr/bin/env bash
# Tolerant model numbers against the plain search, and the search by measured size against 5 ms, on
# both benchmark catalogues (the tolerant searches build no keys: `build` wrote them).
set -euo pipefail
source "$BENCH_SOURCE/bench/bench_lib.sh"
for rows in "$BENCH_SMALL_ROWS" "$BENCH_LARGE_ROWS"; do
  run_benchmark "$BENCH_BUILD/bench/vantorel-bench-lookup" "$BENCH_CATALOGUES/catalogue-$rows.lcz" \
    "$BENCH_OUT/lookup-$rows.benchmark.json"
done
