#!/usr/bin/env bash
# The long reliability run: every fuzz target for MINUTES (default 10) under libFuzzer, the monkey for
# FRAMES frames per scene (default 100000) and KILLS kills of a saving game (default 200), all under
# AddressSanitizer and UndefinedBehaviorSanitizer. A count of 0 leaves that part out. The monkey and the
# kills run beside the fuzz targets, which take JOBS cores (default 2) between them; the monkey's scenes are
# shared out among LANES processes (default 2), each playing its scenes in turn. Prints a summary table
# (Markdown) at the end; logs are in build/asan/soak and build/fuzz/fuzz/logs.
# Usage: scripts/soak.sh [MINUTES] [FRAMES] [KILLS] [JOBS] [LANES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
frames="${2:-100000}"
kills="${3:-200}"
jobs="${4:-2}"
lanes="${5:-2}"

scripts/deps.sh --window --fuzz
status=0
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
logs=build/asan/soak
mkdir -p "$logs"
if [ "$frames" != 0 ] || [ "$kills" != 0 ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs" --target test_monkey test_reliability
fi
monkey_pids=()
kill_pid=""
rm -f "$logs"/monkey-*.log
if [ "$frames" != 0 ]; then
    mapfile -t scenes < <(grep -o '"[^"]*"' assets/scenes/build.json | tr -d '"' | grep -vx scenes)
    for ((lane = 0; lane < lanes; ++lane)); do
        mine=""
        for ((i = lane; i < ${#scenes[@]}; i += lanes)); do
            mine+="${mine:+,}${scenes[i]}"
        done
        [ -n "$mine" ] || continue
        SCOUR_MONKEY_FRAMES="$frames" SCOUR_MONKEY_SCENES="$mine" build/asan/tests/test_monkey \
            >"$logs/monkey-$lane.log" 2>&1 &
        monkey_pids+=($!)
    done
fi
if [ "$kills" != 0 ]; then
    SCOUR_KILLS="$kills" build/asan/tests/test_reliability --gtest_filter='SaveKillTest.*' >"$logs/kill.log" 2>&1 &
    kill_pid=$!
fi
if [ "$minutes" != 0 ]; then
    scripts/fuzz.sh "$(awk "BEGIN { printf \"%d\", $minutes * 60 }")" "$jobs" || status=1
fi
for pid in "${monkey_pids[@]}" $kill_pid; do
    wait "$pid" || status=1
done

passed() { grep -q '\[  PASSED  \] 1 test' "$1" && echo passed || echo FAILED; }
if [ "$minutes" != 0 ]; then
    echo
    echo "| Fuzz target | Seconds | Executions | Crashes and findings |"
    echo "|---|---|---|---|"
    while read -r name execs findings; do
        echo "| $name | $((minutes * 60)) | $execs | $findings |"
    done <build/fuzz/fuzz/summary.txt
fi
if [ "$frames" != 0 ]; then
    echo
    echo "| Monkey scene | Frames | Scene switches | Result |"
    echo "|---|---|---|---|"
    for log in "$logs"/monkey-*.log; do
        result=$(passed "$log")
        grep '^monkey: ' "$log" | while read -r _ scene count _ switches _; do
            echo "| $scene | $count | $switches | $result |"
        done
    done
fi
if [ "$kills" != 0 ]; then
    echo
    echo "| Kills | Save files lost or unreadable | Result |"
    echo "|---|---|---|"
    line=$(grep '^save kill: ' "$logs/kill.log" || echo "save kill: ? kills, ? saves")
    echo "$line" | awk -v r="$(passed "$logs/kill.log")" '{ print "| " $3 " | " $5 " | " r " |" }'
fi
[ "$status" -eq 0 ] || echo "soak: something failed; see the logs in $logs and build/fuzz/fuzz/logs" >&2
exit "$status"
