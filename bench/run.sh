#!/usr/bin/env bash
# Runs every benchmark on catalogues generated for it and prints one table of medians, ours against the
# floor, with each goal; the same table goes to a JSON file, named on the last line.
# Usage: bench/run.sh BUILD_DIR (a build of the project, with bench/ and tools/sample_catalogue/ built).
set -euo pipefail

build=$(realpath "${1:?usage: bench/run.sh BUILD_DIR}")
source_dir=$(realpath "$(dirname "$0")/..")
bench_dir=$source_dir/bench
programs=$build/bench
data=$build/bench-data        # the generated catalogues, kept for the next run
results=$build/bench-results  # this run's figures
python=/usr/bin/python3
small_rows=160000
large_rows=1000000
export BENCH_REPETITIONS=7  # each figure is the median of these
rm -rf "$results"
mkdir -p "$data" "$results/more"
source "$bench_dir/bench_lib.sh"

json_field() { "$python" -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$1" "$2"; }

report_args=(--out "$results/bench-table.json" --small $small_rows --large $large_rows --more "$results/more")
for rows in $small_rows $large_rows; do
  ensure_catalogue "$build" "$source_dir" "$data" "$rows"
  say "core searches on $rows rows"
  run_benchmark "$programs/vantorel-bench-core" "$data/catalogue-$rows.lcz" "$results/core-$rows.json"
  report_args+=(--core "$rows=$results/core-$rows.json")
  if [[ -x $programs/vantorel-bench-window ]]; then
    say "window searches on $rows rows, and Qt showing the same screens"
    run_benchmark "$programs/vantorel-bench-window" "$data/catalogue-$rows.lcz" "$results/window-$rows.json"
    report_args+=(--window "$rows=$results/window-$rows.json")
  fi
done

if [[ -x $programs/vantorel-bench-empty-window && -x $programs/vantorel-bench-font-window && -x $build/app/vantorel ]]; then
  say "start-up"
  "$python" "$bench_dir/startup_time.py" --repetitions $((2 * BENCH_REPETITIONS)) --out "$results/startup.json" \
    ours="$build/app/vantorel" empty="$programs/vantorel-bench-empty-window" fonts="$programs/vantorel-bench-font-window"
  sample_rows=$("$build/app/vantorel-catalogue" info | sed -n 's/^rows: //p')
  report_args+=(--startup "$results/startup.json" --startup-rows "$sample_rows")
fi

if [[ -x $programs/vantorel-bench-memory ]]; then
  say "peak memory with the full list of the large catalogue shown"
  : >"$results/memory.jsonl"
  for _ in $(seq "$BENCH_REPETITIONS"); do
    "$programs/vantorel-bench-memory" --catalogue "$data/catalogue-$large_rows.lcz" >>"$results/memory.jsonl" \
      2>"$results/memory.log" || { cat "$results/memory.log" >&2; exit 1; }
  done
  report_args+=(--memory "$results/memory.jsonl" --text-bytes "$(json_field "$data/catalogue-$large_rows.json" text_bytes)")
fi

# Further benchmarks, one script each in bench/more/, in name order; each writes its rows into
# $BENCH_OUT (bench/README.md, "Adding rows").
for script in "$bench_dir"/more/*.sh; do
  [[ -e $script ]] || continue
  say "$(basename "$script" .sh)"
  BENCH_BUILD=$build BENCH_SOURCE=$source_dir BENCH_CATALOGUES=$data BENCH_SMALL_ROWS=$small_rows \
    BENCH_LARGE_ROWS=$large_rows BENCH_OUT=$results/more bash "$script"
done

"$python" "$bench_dir/report.py" "${report_args[@]}"
