#!/usr/bin/env bash
# The first search on a Jet catalogue of about the sample's size (the small benchmark catalogue's rows),
# with and without the copy kept in the user's cache folder; the copies go into a folder of this run.
set -euo pipefail
source "$BENCH_SOURCE/bench/bench_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_benchmark "$BENCH_BUILD/bench/vantorel-bench-jet-copy" "$BENCH_CATALOGUES/catalogue-$BENCH_SMALL_ROWS.lcz" \
  "$BENCH_OUT/jet_copy.benchmark.json" --work "$work"
