#!/usr/bin/env bash
# Peak resident memory of `vantorel-catalogue search` writing the full list of the large catalogue as JSON,
# against the same list as TSV, in MiB, median of the repetitions (case8: JSON about as flat as TSV).
set -euo pipefail
source "$BENCH_SOURCE/bench/bench_lib.sh"
catalogue=$BENCH_CATALOGUES/catalogue-$BENCH_LARGE_ROWS.lcz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'Bench#Key2011' >"$work/password"

# The median peak in MiB of writing the full list in FORMAT to nowhere.
peak_mib() {
  : >"$work/peaks"
  for _ in $(seq "$BENCH_REPETITIONS"); do
    /usr/bin/time -o "$work/time" -f '%M' "$BENCH_BUILD/app/vantorel-catalogue" search --catalogue "$catalogue" \
      --password-file "$work/password" --format "$1" >/dev/null
    tail -n 1 "$work/time" >>"$work/peaks"
  done
  python3 -c 'import statistics, sys; print(statistics.median(int(l) for l in open(sys.argv[1])) / 1024)' "$work/peaks"
}
echo "[{\"case\": \"case8 search output peak memory (MiB), full list as JSON against TSV\",
        \"rows\": $BENCH_LARGE_ROWS, \"ours_ms\": $(peak_mib json), \"floor_ms\": $(peak_mib tsv), \"goal\": 1.25}]" \
  >"$BENCH_OUT/json_memory.rows.json"
