#!/usr/bin/env bash
# The catalogue on a PostgreSQL server (vantorel-bench-server): searches on the large catalogue against
# raw libpq, and 50 desks at once. Skipped, saying so, where PostgreSQL or the program is absent.
set -euo pipefail
source "$BENCH_SOURCE/bench/bench_lib.sh"

program=$BENCH_BUILD/bench/vantorel-bench-server
if [[ ! -x $program ]] || ! compgen -G '/usr/lib/postgresql/*/bin/initdb' >/dev/null; then
  say "no PostgreSQL server or no vantorel-bench-server: server rows skipped"
  exit 0
fi
run_benchmark "$program" "$BENCH_CATALOGUES/catalogue-$BENCH_LARGE_ROWS.lcz" "$BENCH_OUT/server.benchmark.json" \
  --desks-out "$BENCH_OUT/server.rows.json"
