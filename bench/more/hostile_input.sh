#!/usr/bin/env bash
# Hostile model numbers (runs of '%', long patterns) through the store on a catalogue of the sample
# catalogue's size, each held to 100 ms (case7).
set -euo pipefail
source "$BENCH_SOURCE/bench/bench_lib.sh"
rows=$("$BENCH_BUILD/app/vantorel-catalogue" info | sed -n 's/^rows: //p')
ensure_catalogue "$BENCH_BUILD" "$BENCH_SOURCE" "$BENCH_CATALOGUES" "$rows"
run_benchmark "$BENCH_BUILD/bench/vantorel-bench-hostile" "$BENCH_CATALOGUES/catalogue-$rows.lcz" \
  "$BENCH_OUT/hostile_input.benchmark.json" --rows "$rows"
