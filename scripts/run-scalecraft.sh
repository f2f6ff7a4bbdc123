#!/usr/bin/env bash
# Installs what is missing, builds, and starts Scalecraft. Any arguments go to the program (the
# folder where the article editor's file dialogs start, for example).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-release.sh"
exec "$root/build/release/src/programs/scalecraft" "$@"
