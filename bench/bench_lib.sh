# What bench/run.sh and the scripts in bench/more/ share; sourced, never run.

say() { echo "bench: $*" >&2; }

# Runs a Google Benchmark program on a catalogue, each figure the median of $BENCH_REPETITIONS
# repetitions, interleaved at random; its JSON goes into OUT and what it prints beside it, shown only
# when the program fails. Further arguments go to the program.
run_benchmark() {
  local program=$1 catalogue=$2 out=$3
  shift 3
  "$program" --catalogue "$catalogue" "$@" --benchmark_repetitions="$BENCH_REPETITIONS" --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out_format=json --benchmark_out="$out" >"${out%.json}.log" 2>&1 || { cat "${out%.json}.log" >&2; exit 1; }
}
