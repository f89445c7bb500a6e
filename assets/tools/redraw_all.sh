#!/bin/sh
# Redraws every picture of the installation from the programs beside this script.
# Needs Debian's python3 with python3-pil and fonts-noto-cjk; the output is the
# same, byte for byte, on every run.
set -eu
tools=$(cd "$(dirname "$0")" && pwd)
assets=$(dirname "$tools")
py="/usr/bin/python3 -B"  # -B: leave no __pycache__ in the tree
mkdir -p "$assets/img"
$py "$tools/draw_bearings.py" "$assets/img"
$py "$tools/make_cursor.py" "$assets/img/harrow.cur"
$py "$tools/make_banner.py" "$assets/banner.jpg"
$py "$tools/make_icon.py" "$assets/vantorel.png" "$assets/vantorel.ico"
mkdir -p "$assets/icons"
$py "$tools/make_icon.py" --sizes "$assets/icons"
