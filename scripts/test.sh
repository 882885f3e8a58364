#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --window
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
# The monkey times real frames: it runs alone, after the rest have run side by side.
ctest --preset asan -j "$(nproc)" -E '^MonkeyTest\.'
ctest --preset asan -R '^MonkeyTest\.'
