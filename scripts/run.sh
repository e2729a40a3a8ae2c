#!/usr/bin/env bash
# Builds Tarvin and starts the desktop program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${TARVIN_BUILD_DIR:-$root/build}/bin/tarvin" "$@"
