#!/usr/bin/env bash
# Starts Labelcraft under a virtual X server (Xvfb) with a label that holds every kind of element
# and writes a screenshot of the main window: docs/labelcraft-main-window.png, or the path given.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/labelcraft-main-window.png}")"

"$root/scripts/build-release.sh"
cmake --build "$root/build/release" --target make_sample_label

# The label, its logo and the program's settings stay out of the user's own folders.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$root/build/release/tools/samplelabel/make_sample_label" "$work"
export LABELCRAFT_CONFIG_DIR="$work"
export QT_QPA_PLATFORM=xcb

# Opened by its bare name, so that the status bar shows no temporary folder. The screen is black
# around the window, which has no window manager's frame; the trim leaves the window alone.
cd "$work"
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" bash -c '
  "$1" every-element.eti &
  program=$!
  sleep 3
  import -window root "$2"
  kill "$program"
' _ "$root/build/release/src/programs/labelcraft" "$out"
convert "$out" -trim +repage "$out"
echo "Wrote $out"
