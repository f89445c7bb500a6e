#!/usr/bin/env bash
# The export of the full list of the large catalogue: to .xlsx against libxlsxwriter alone (case20), to
# CSV against a raw write of the same bytes (case21) and against reading the same rows and writing them
# plainly (case22); then the peak memory of `vantorel-catalogue search --format xlsx|csv --out` on the
# large catalogue against the small one (case23: flat when the ratio stays near 1).
set -euo pipefail
source "$BENCH_SOURCE/bench/bench_lib.sh"

large=$BENCH_CATALOGUES/catalogue-$BENCH_LARGE_ROWS.lcz
small=$BENCH_CATALOGUES/catalogue-$BENCH_SMALL_ROWS.lcz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_benchmark "$BENCH_BUILD/bench/vantorel-bench-export" "$large" "$BENCH_OUT/export.benchmark.json" --folder "$work"

echo 'Bench#Key2011' >"$work/password"
# Peak resident memory in MiB of one export of the full list of CATALOGUE in FORMAT.
peak_mib() {
  /usr/bin/time -o "$work/time" -f '%M' "$BENCH_BUILD/app/vantorel-catalogue" search --catalogue "$1" \
    --password-file "$work/password" --format "$2" --out "$work/out.$2" --force
  rm -f "$work/out.$2"
  python3 -c 'import sys; print(int(open(sys.argv[1]).read().split()[-1]) / 1024)' "$work/time"
}
rows=()
for format in xlsx csv; do
  rows+=("{\"case\": \"case23 export peak memory (MiB), $format, large against small catalogue\",
           \"rows\": $BENCH_LARGE_ROWS, \"ours_ms\": $(peak_mib "$large" "$format"),
           \"floor_ms\": $(peak_mib "$small" "$format"), \"goal\": 1.25}")
done
(IFS=,; echo "[${rows[*]}]") >"$BENCH_OUT/export.rows.json"
