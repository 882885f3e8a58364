#!/usr/bin/env bash
# Builds the game (release) and starts it. Extra arguments go to the game (--fullscreen, --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/app/scour "$@"
