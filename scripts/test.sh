#!/usr/bin/env bash
# Builds and runs every test in two configurations: with AddressSanitizer and UndefinedBehaviorSanitizer, then
# optimised as the game ships. Each is built once and its tests run in parallel.
# SCOUR_DROP_BUILDS=1 (CI) removes each build folder once its tests have passed, so a small disk holds one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --window
jobs="$(nproc)"
for preset in asan release-tests; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    # The monkey times real frames: it runs alone, after the rest have run side by side.
    ctest --preset "$preset" -j "$jobs" -E '^MonkeyTest\.'
    ctest --preset "$preset" -R '^MonkeyTest\.'
    if [ "${SCOUR_DROP_BUILDS:-0}" = 1 ]; then
        rm -rf "build/$preset"
    fi
done
