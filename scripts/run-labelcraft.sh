#!/usr/bin/env bash
# Installs what is missing, builds, and starts Labelcraft. Any arguments go to the program
# (a label file to open, for example).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-release.sh"
exec "$root/build/release/src/programs/labelcraft" "$@"
