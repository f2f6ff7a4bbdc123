#!/usr/bin/env bash
# Installs what is missing and builds both programs into build/release.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLC_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target labelcraft scalecraft
