#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset for SECONDS each (default 10), JOBS at a time (default 2):
# first the structured seeds once, then fuzzing from the seed folders. Findings are written to
# build/fuzz/fuzz/findings/; one line per target goes to build/fuzz/fuzz/summary.txt:
#   TARGET EXECUTIONS FINDINGS
# Usage: scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
jobs="${2:-2}"
shift $(( $# > 2 ? 2 : $# ))
scripts/deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_targets

out=build/fuzz/fuzz
mkdir -p "$out/findings" "$out/logs" "$out/work"
: > "$out/summary.txt"

run_one() {
    local name="$1" seeds="$2"
    local work="$out/work/$name" log="$out/logs/$name.log"
    mkdir -p "$work"
    local dirs=()
    for s in ${seeds//,/ }; do
        if [ -d "$s" ]; then dirs+=("$s"); else cp -f "$s" "$work/"; fi
    done
    local common=(-dict=fuzz/json.dict -timeout=10 -rss_limit_mb=2560 -artifact_prefix="$out/findings/$name-")
    local status=0
    {
        "$out/$name" "${common[@]}" "$out"/structured/* &&
            "$out/$name" "${common[@]}" -max_len=8192 -max_total_time="$seconds" -print_final_stats=1 \
                "$work" "${dirs[@]}"
    } >"$log" 2>&1 || status=$?
    local execs findings
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
    findings=$(find "$out/findings" -name "$name-*" | wc -l)
    echo "$name ${execs:-0} $findings" >>"$out/summary.txt"
    if [ "$status" -ne 0 ]; then
        echo "fuzz: $name failed, see $log" >&2
        tail -40 "$log" >&2
    fi
    return "$status"
}

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
# Every input starts a game in a fresh data folder and saves, flushing to disk each time: in memory the
# targets run many times faster and do not hold up the disk for everything else on the machine.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR="/dev/shm/scour-fuzz-$$"
    mkdir -p "$TMPDIR"
    trap 'rm -rf "$TMPDIR"' EXIT
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
pids=()
while read -r name seeds; do
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then
        continue
    fi
    run_one "$name" "$seeds" &
    pids+=($!)
    if [ "${#pids[@]}" -ge "$jobs" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done <"$out/targets.txt"
for p in "${pids[@]}"; do
    wait "$p" || failed=1
done
sort -o "$out/summary.txt" "$out/summary.txt"
cat "$out/summary.txt"
exit "$failed"
