#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests, the benchmarks, the package
# (dpkg-shlibdeps, the validators, lintian) and the screenshots need. Safe to run again: it only
# installs what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libsqlcipher-dev sqlcipher
  mdbtools-dev mdbtools
  libcsv-dev libutfcpp-dev libutf8proc-dev nlohmann-json3-dev
  libxlsxwriter-dev libzip-dev libexpat1-dev
  libpq-dev postgresql
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-noto-cjk
  xvfb xauth x11-apps
  python3 python3-pil
  strace bc
  dpkg-dev desktop-file-utils appstream lintian file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
