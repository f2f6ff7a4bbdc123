#!/usr/bin/env bash
# Opens Scalecraft's QAX service window ("Везна QAX" / "Служебни") under a virtual X server (Xvfb)
# with the default service block loaded and writes its picture: docs/scalecraft-qax-service-window.png,
# or the path given.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/scalecraft-qax-service-window.png}")"

"$root/scripts/build-release.sh"
cmake --build "$root/build/release" --target shoot_qax_service_window

# The program's settings stay out of the user's own folders.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LABELCRAFT_CONFIG_DIR="$work"
export QT_QPA_PLATFORM=xcb
cd "$work"
xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24" \
  "$root/build/release/tools/windowshots/shoot_qax_service_window" "$out"
echo "Wrote $out"
