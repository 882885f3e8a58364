#!/usr/bin/env bash
# The long reliability run: every fuzz target for MINUTES (default 10) under libFuzzer, the monkey for
# FRAMES frames per scene (default 100000) and KILLS kills of a saving game (default 200), all under
# AddressSanitizer and UndefinedBehaviorSanitizer. Prints a summary table (Markdown) at the end.
# Usage: scripts/soak.sh [MINUTES] [FRAMES] [KILLS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
frames="${2:-100000}"
kills="${3:-200}"
jobs="${4:-2}"

scripts/deps.sh --window --fuzz
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target test_monkey test_reliability

status=0
seconds=$(awk "BEGIN { printf \"%d\", $minutes * 60 }")
scripts/fuzz.sh "$seconds" "$jobs" || status=1

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
logs=build/asan/soak
mkdir -p "$logs"
SCOUR_MONKEY_FRAMES="$frames" build/asan/tests/test_monkey >"$logs/monkey.log" 2>&1 || status=1
SCOUR_KILLS="$kills" build/asan/tests/test_reliability --gtest_filter='SaveKillTest.*' >"$logs/kill.log" 2>&1 ||
    status=1

echo
echo "| Fuzz target | Executions | Crashes and findings |"
echo "|---|---|---|"
while read -r name execs findings; do
    echo "| $name | $execs | $findings |"
done <build/fuzz/fuzz/summary.txt
echo
echo "| Monkey scene | Frames | Scene switches | Result |"
echo "|---|---|---|---|"
monkey_result=$(grep -q '\[  PASSED  \] 1 test' "$logs/monkey.log" && echo passed || echo FAILED)
grep '^monkey: ' "$logs/monkey.log" | while read -r _ scene count _ switches _; do
    echo "| $scene | $count | $switches | $monkey_result |"
done
echo
echo "| Kills | Saves lost or unreadable | Result |"
echo "|---|---|---|"
kill_line=$(grep '^save kill: ' "$logs/kill.log" || echo "save kill: ? kills, ? saves")
kill_result=$(grep -q '\[  PASSED  \] 1 test' "$logs/kill.log" && echo passed || echo FAILED)
echo "$kill_line" | awk -v r="$kill_result" '{ print "| " $3 " | " $5 " | " r " |" }'
[ "$status" -eq 0 ] || echo "soak: something failed; logs in $logs and build/fuzz/fuzz/logs" >&2
exit "$status"
