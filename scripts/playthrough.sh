#!/usr/bin/env bash
# Plays the game in a real window under Xvfb with a real mouse, from the menu to a clean bathroom, with sound
# through SDL2_mixer into a file. Afterwards checks what a child's game would have kept: the bathroom in
# cleaning.txt. Usage: scripts/playthrough.sh [BUILD_DIR] (default build/release; built when missing).
# Leaves its screenshots, the sound file and the game's data folder in $PLAYTHROUGH_OUT (default a new
# folder under /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build/release}
out=${PLAYTHROUGH_OUT:-$(mktemp -d /tmp/scour-playthrough.XXXXXX)}
mkdir -p "$out"

for tool in Xvfb xdotool xwd convert; do
    if ! command -v "$tool" >/dev/null; then
        apt-get install -y xvfb xdotool x11-apps imagemagick >/dev/null
        break
    fi
done
if [ ! -x "$build/app/scour" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$(nproc)" >/dev/null
    build=build/release
fi

W=1280
H=800
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 ${W}x${H}x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/sound.raw" \
    "$build/app/scour" --data-dir "$out/data" --size ${W}x${H} >"$out/game.log" 2>&1 &
game=$!
for _ in $(seq 100); do
    wid=$(xdotool search --pid "$game" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "playthrough: no game window"; exit 1; }
sleep 1

# Screen pixels of a node of a scene at this window size (y down), from the scene file: the room of the
# bathroom is a band 800 high across the middle, its children placed from its centre.
at() {
    python3 - "$root/assets/scenes/$1.json" "$2" $W $H <<'PY'
import json, sys
scene, path, w, h = sys.argv[1], sys.argv[2].split('/'), float(sys.argv[3]), float(sys.argv[4])
nodes = json.load(open(scene))['nodes']
scale = min(w / 1280, h / 800)
x, y = w / 2, h / 2
pw, ph = w / scale, h / scale
level = nodes
for name in path:
    n = [c for c in level if c.get('name') == name][0]
    r = n.get('rect', {})
    amin = r.get('anchorMin', [0.5, 0.5])
    amax = r.get('anchorMax', amin)
    size = r.get('size', [0, 0])
    pos = r.get('pos', [0, 0])
    ax = (amin[0] + amax[0]) / 2 - 0.5
    ay = (amin[1] + amax[1]) / 2 - 0.5
    x += (ax * pw + pos[0]) * scale
    y -= (ay * ph + pos[1]) * scale
    pw = (amax[0] - amin[0]) * pw + size[0]
    ph = (amax[1] - amin[1]) * ph + size[1]
    level = n.get('children', [])
print(int(round(x)), int(round(y)))
PY
}
shot() { xwd -root -silent | convert xwd:- "$out/$1.png"; }
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep "${3:-0.6}"
}
# Presses on the thing at (x1, y1), carries it to (x2, y2) in small steps and rubs there a while.
carry() {
    local x1=$1 y1=$2 x2=$3 y2=$4 rubs=${5:-0}
    xdotool mousemove "$x1" "$y1"
    sleep 0.1
    xdotool mousedown 1
    for i in $(seq 1 12); do
        xdotool mousemove $((x1 + (x2 - x1) * i / 12)) $((y1 + (y2 - y1) * i / 12))
        sleep 0.03
    done
    for _ in $(seq 1 "$rubs"); do
        xdotool mousemove_relative -- 14 0
        sleep 0.05
        xdotool mousemove_relative -- -14 0
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.9
}
alive() { kill -0 "$game" 2>/dev/null || { echo "playthrough: the game stopped"; cat "$out/game.log"; exit 1; }; }

shot menu
read -r x y < <(at Menu Canvas/Play); click "$x" "$y" 1.5
shot intro
click $((W / 2)) $((H / 2)) 1.5
shot lobby
read -r x y < <(at Lobby Canvas/Room/Doors/Strip/Bathroom); click "$x" "$y" 1.5
alive
shot bathroom-dirty

# Each tool over each of its spots, rubbing until it is clean; a tool goes back to its place when let go.
rub_all() {
    local tool=$1
    shift
    for spot in "$@"; do
        read -r tx ty < <(at Bathroom "Canvas/Room/$tool")
        read -r sx sy < <(at Bathroom "Canvas/Room/$spot")
        carry "$tx" "$ty" "$sx" "$sy" 14
        alive
    done
}
rub_all Sponge Tile1 Tile2 Tile3 Tile4 Tub1 Tub2 Tub3
rub_all Cloth Mirror1 Mirror2 Mirror3
shot bathroom-half
rub_all Shower Puddle1 Puddle2
read -r bx by < <(at Bathroom Canvas/Room/Basket)
for toy in Duck Boat Ball Fish; do
    read -r x y < <(at Bathroom "Canvas/Room/Play/$toy")
    carry "$x" "$y" "$bx" "$by"
done
read -r x y < <(at Bathroom Canvas/Room/Play/Towel)
read -r rx ry < <(at Bathroom Canvas/Room/Rail/Hang)
carry "$x" "$y" "$rx" "$ry"
read -r x y < <(at Bathroom Canvas/Room/Drain/Plug)
read -r hx hy < <(at Bathroom Canvas/Room/Hook)
carry "$x" "$y" "$hx" "$hy"
sleep 1.5
alive
shot bathroom-clean
read -r x y < <(at Bathroom Canvas/Room/Home); click "$x" "$y" 1.5
shot lobby-after

xdotool key --window "$wid" Escape >/dev/null 2>&1 || true
kill -TERM "$game"
wait "$game" || true
game=""
if ! grep -q bathroom "$out/data/cleaning.txt" 2>/dev/null; then
    echo "playthrough: the bathroom was not recorded as cleaned (see $out)"
    exit 1
fi
sound=$(stat -c %s "$out/sound.raw" 2>/dev/null || echo 0)
if [ "$sound" -le 0 ]; then
    echo "playthrough: no sound was played (see $out)"
    exit 1
fi
echo "playthrough: bathroom clean, $sound bytes of sound, pictures in $out"
