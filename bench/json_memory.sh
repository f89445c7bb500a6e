#!/usr/bin/env bash
# Peak memory of `vantorel-catalogue search` writing the full list as JSON and as TSV, in MiB, with the
# time it takes. Usage: bench/json_memory.sh BUILD_DIR CATALOGUE (keyed with the benchmark key).
set -euo pipefail

build=$(realpath "${1:?usage: bench/json_memory.sh BUILD_DIR CATALOGUE}")
catalogue=$(realpath "${2:?usage: bench/json_memory.sh BUILD_DIR CATALOGUE}")
password=$(mktemp)
figures=$(mktemp)
trap 'rm -f "$password" "$figures"' EXIT
echo 'Bench#Key2011' >"$password"

echo "case8 search output of the full list of $(basename "$catalogue")"
printf '%-8s %12s %10s %14s\n' format "peak MiB" seconds "output bytes"
for format in json tsv; do
  bytes=$(/usr/bin/time -o "$figures" -f '%M %e' "$build/app/vantorel-catalogue" search --catalogue "$catalogue" \
            --password-file "$password" --format "$format" | wc -c)
  read -r kib seconds <"$figures"
  printf '%-8s %12.1f %10s %14s\n' "$format" "$(bc -l <<<"$kib / 1024")" "$seconds" "$bytes"
done
