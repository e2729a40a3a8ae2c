#!/usr/bin/env bash
# Builds Tarvin and writes a PNG of every window after a sample calculation, without a display.
# Usage: scripts/screenshots.sh [DIR]   (default: <build>/screenshots)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TARVIN_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" --target tarvin-screenshots
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
"$build/bin/tarvin-screenshots" "${1:-$build/screenshots}"
