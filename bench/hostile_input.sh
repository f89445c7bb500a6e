#!/usr/bin/env bash
# Hostile input: model numbers made of runs of '%' and long patterns (each against the plain pattern it
# means, medians in ms), then the peak memory of the command line's full list as JSON and as TSV.
# Usage: bench/hostile_input.sh BUILD_DIR SMALL_CATALOGUE LARGE_CATALOGUE (keyed with the benchmark key).
set -euo pipefail

build=$(realpath "${1:?usage: bench/hostile_input.sh BUILD_DIR SMALL_CATALOGUE LARGE_CATALOGUE}")
small=${2:?usage: bench/hostile_input.sh BUILD_DIR SMALL_CATALOGUE LARGE_CATALOGUE}
large=${3:?usage: bench/hostile_input.sh BUILD_DIR SMALL_CATALOGUE LARGE_CATALOGUE}

echo "case7 hostile model numbers on $(basename "$small") (median of 5; ours against the plain pattern)"
"$build/bench/vantorel-bench-hostile" --catalogue "$small" --benchmark_repetitions=5 --benchmark_min_time=0.1 \
  --benchmark_report_aggregates_only=true --benchmark_filter='.*' 2>/dev/null | grep -E '_median|^Benchmark'
"$(dirname "$0")/json_memory.sh" "$build" "$large"
