#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from this build tree, unpacked with dpkg-deb into
# a folder that stands for the root, and run from there.
#   package_test.sh BUILD_DIR WORK_DIR STEP
# STEP "make" builds and unpacks the package into WORK_DIR; every other step checks one thing of it.
set -euo pipefail
build=$1 work=$2 step=$3
root="$work/root"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The unpacked programs must not see the settings of whoever runs the tests.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"

deb() { find "$work/out" -maxdepth 1 -name 'vantorel_*.deb' | head -n 1; }

case "$step" in
make)
  rm -rf "$work" && mkdir -p "$work/out" "$HOME"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
  [ -n "$(deb)" ] || fail "no .deb in $work/out"
  dpkg-deb -x "$(deb)" "$root"
  dpkg-deb -e "$(deb)" "$work/control"
  ;;
contents)
  for file in usr/bin/vantorel usr/bin/vantorel-catalogue etc/vantorel/vantorel.ini \
    usr/share/vantorel/db1.lcz usr/share/vantorel/img/xl.gif usr/share/vantorel/img/harrow.cur \
    usr/share/vantorel/img/深沟球轴承.gif usr/share/applications/example.quillmar.vantorel.desktop \
    usr/share/metainfo/example.quillmar.vantorel.metainfo.xml usr/share/man/man1/vantorel.1.gz \
    usr/share/man/man1/vantorel-catalogue.1.gz usr/share/doc/vantorel/copyright \
    usr/share/doc/vantorel/changelog.Debian.gz; do
    [ -f "$root/$file" ] || fail "the package lacks $file"
  done
  for size in 16 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/vantorel.png"
    [ -f "$icon" ] || fail "the package lacks the ${size}x${size} icon"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size x $size: $(file -b "$icon")"
  done
  grep -qx /etc/vantorel/vantorel.ini "$work/control/conffiles" || fail "vantorel.ini is not a conffile"
  depends=$(dpkg-deb -f "$(deb)" Depends)
  for library in libqt6widgets6 libsqlcipher0 libmdb3 libcsv3 libstdc++6; do
    [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: $depends"
  done
  ;;
desktop-entry)
  desktop-file-validate "$root/usr/share/applications/example.quillmar.vantorel.desktop"
  grep -q '^Name\[zh_CN\]=' "$root/usr/share/applications/example.quillmar.vantorel.desktop" || fail "no Name[zh_CN]"
  ;;
metainfo)
  appstreamcli validate --no-net "$root/usr/share/metainfo/example.quillmar.vantorel.metainfo.xml"
  ;;
lintian)
  status=0
  lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$(deb)" >"$work/lintian.log" 2>&1 || status=$?
  # Lintian says so when it runs as root; that is not a finding.
  grep -v 'running with root privileges' "$work/lintian.log" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors"
  ;;
catalogue-search)
  out=$("$root/usr/bin/vantorel-catalogue" search --model 6204 --format tsv)
  grep -q $'^exact\t6204\t6204\t' <<<"$out" || fail "no exact row for 6204 in: ${out:0:300}"
  info=$("$root/usr/bin/vantorel-catalogue" info)
  grep -qx "file: $root/usr/share/vantorel/db1.lcz" <<<"$info" || fail "not the packaged catalogue: $info"
  ;;
user-settings)
  # A user's own settings name their own catalogue without touching the installation's.
  mkdir -p "$XDG_CONFIG_HOME/vantorel"
  printf '[catalogue]\nfile = ../mine/db1.lcz\n' >"$XDG_CONFIG_HOME/vantorel/vantorel.ini"
  mkdir -p "$XDG_CONFIG_HOME/mine"
  cp "$root/usr/share/vantorel/db1.lcz" "$XDG_CONFIG_HOME/mine/db1.lcz"
  info=$("$root/usr/bin/vantorel-catalogue" info)
  rm -rf "$XDG_CONFIG_HOME/vantorel" "$XDG_CONFIG_HOME/mine"
  grep -qx "file: $XDG_CONFIG_HOME/vantorel/../mine/db1.lcz" <<<"$info" || fail "the user's catalogue was not used: $info"
  ;;
window-starts)
  # The window has no way to end by itself: alive after a few seconds, with no complaint, is a start.
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  QT_QPA_PLATFORM=offscreen "$root/usr/bin/vantorel" >"$work/window.log" 2>&1 &
  pid=$!
  sleep 3
  kill -0 "$pid" 2>/dev/null || { cat "$work/window.log"; fail "the window ended by itself"; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  cat "$work/window.log"
  ! grep -Eiq "cannot|could not|error|fail" "$work/window.log" || fail "the window complained"
  ;;
clean)
  rm -rf "$work"
  ;;
*)
  fail "unknown step $step"
  ;;
esac
