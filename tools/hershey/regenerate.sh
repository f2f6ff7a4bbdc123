#!/usr/bin/env bash
# Regenerates src/labeldesigner/model/hershey/HersheyData.cpp from Debian's Hershey font data.
# Needs hershey-fonts-data and libplot2c2 (GNU plotutils), which only this tool uses.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
for p in hershey-fonts-data libplot2c2; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    echo "Install $p first (apt-get install $p)." >&2
    exit 1
  }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O1 -Wall -Wextra -o "$work/make_hershey_glyphs" "$root/tools/hershey/make_hershey_glyphs.cpp" -ldl
"$work/make_hershey_glyphs" /usr/share/hershey-fonts "$root/src/labeldesigner/model/hershey/HersheyData.cpp"
