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

# Makes FOLDER/catalogue-ROWS.lcz (keyed with the benchmark key) and its figures FOLDER/catalogue-ROWS.json
# from the sample generator's rows, unless they are newer than the generator, the catalogue builder and
# the fact files of SOURCE. Usage: ensure_catalogue BUILD SOURCE FOLDER ROWS.
ensure_catalogue() {
  local build=$1 source=$2 rows=$4 base=$3/catalogue-$4
  if [[ -f $base.json && -f $base.lcz && $base.json -nt $build/tools/sample_catalogue/vantorel-sample-gen &&
        $base.json -nt $build/bench/vantorel-bench-data && -z $(find "$source/data" -newer "$base.json") ]]; then
    return
  fi
  say "generating the catalogue of $rows rows (once; kept in $3)"
  "$build/tools/sample_catalogue/vantorel-sample-gen" --data "$source/data" --rows "$rows" --out "$base.csv"
  "$build/bench/vantorel-bench-data" --csv "$base.csv" --out "$base.lcz" >"$base.json.part"
  mv "$base.json.part" "$base.json"
  rm -f "$base.csv"
}
