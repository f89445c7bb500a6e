#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
#
# Each target starts from a copy of its seed corpus (fuzz/corpus/<target>) in BUILD_DIR/fuzz-work, where
# what it finds is kept between runs; fuzz_jet_header also reads the header pages of the Access files in
# ../shared/fixtures/jet when that folder is there (copied into the build tree, never into the project).
# Prints per target the number of inputs run and whether it found a crash; exits non-zero on a crash.
set -u -o pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 BUILD_DIR [SECONDS_PER_TARGET]" >&2
  exit 2
fi
build=$(cd "$1" && pwd) || exit 2
seconds=${2:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "$0: SECONDS_PER_TARGET must be a positive whole number" >&2
  exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$here")
fixtures="$source_dir/../shared/fixtures/jet"
work="$build/fuzz-work"

targets=(fuzz_catalogue_csv fuzz_search fuzz_jet_header fuzz_cursor_hotspot fuzz_settings fuzz_designation)

# A violated property aborts; UBSan findings end the run as well; leaks count as findings.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:abort_on_error=1:print_stacktrace=1}"

# Options a target needs beyond the common ones.
target_options() {
  case "$1" in
    # A header page is 4096 bytes; the bytes after it are a password to try.
    fuzz_jet_header) echo "-max_len=4200" ;;
    fuzz_catalogue_csv | fuzz_settings) echo "-max_len=8192" ;;
    fuzz_designation) echo "-max_len=300" ;;
    *) echo "" ;;
  esac
}

# Header pages of the shared Access files, as extra seeds for fuzz_jet_header.
jet_seeds() {
  local dir="$work/jet-fixture-pages"
  rm -rf "$dir"
  mkdir -p "$dir"
  if [[ -d $fixtures ]]; then
    local file
    for file in "$fixtures"/*.mdb "$fixtures"/*.accdb; do
      [[ -f $file ]] || continue
      head -c 4096 "$file" >"$dir/$(basename "$file").page"
    done
  fi
  echo "$dir"
}

# Catalogues that fuzz_search built for runs that crashed (a finished run removes its own).
rm -rf "$build/fuzz/fuzz_search-temp"

status=0
summary=()
for target in "${targets[@]}"; do
  binary="$build/fuzz/$target"
  if [[ ! -x $binary ]]; then
    summary+=("$(printf '%-22s not built' "$target")")
    status=1
    continue
  fi
  corpus="$work/corpus/$target"
  artifacts="$work/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  cp -n "$here/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  extra=()
  [[ $target == fuzz_jet_header ]] && extra+=("$(jet_seeds)")
  dict="$here/$target.dict"
  dict_option=()
  [[ -f $dict ]] && dict_option+=("-dict=$dict")
  log="$work/$target.log"
  started="$work/$target.started"
  : >"$started"

  echo "== $target: ${seconds}s"
  # shellcheck disable=SC2046
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -timeout=25 -rss_limit_mb=4096 \
    -artifact_prefix="$artifacts/" "${dict_option[@]}" $(target_options "$target") \
    "$corpus" "${extra[@]}" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  crash=$(find "$artifacts" -type f -newer "$started" 2>/dev/null | head -n 1)
  if [[ $rc -eq 0 && -z $crash ]]; then
    result="no crash"
  else
    status=1
    result="CRASH (exit $rc)${crash:+, input $crash}; log $log"
    grep -m 3 -E 'property violated|ERROR: (Address|Leak)Sanitizer|runtime error|ERROR: libFuzzer' "$log" | sed 's/^/    /'
  fi
  summary+=("$(printf '%-22s %12s inputs run, %s' "$target" "${runs:-?}" "$result")")
done

echo
echo "== fuzz summary (${seconds}s per target)"
printf '%s\n' "${summary[@]}"
exit $status
