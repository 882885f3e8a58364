#!/usr/bin/env bash
# Plays the whole house in a real window under Xvfb with a real mouse, with sound through SDL2_mixer into a
# file: menu, story, lobby, then the hallway, garden, bathroom, bedroom and kitchen each played clean and left
# for the lobby, and the piano's three tunes played after it shows them. Afterwards checks what a child's game
# would have kept: every room recorded clean, and a sparkle on every door of the lobby.
# Usage: scripts/playthrough.sh [BUILD_DIR] [WIDTHxHEIGHT]   (default build/release, 1280x800; the game and
# its placeof tool are built when missing). Leaves its screenshots, the sound file, the places it looked up
# and the game's data folder in $PLAYTHROUGH_OUT (default a new folder under /tmp).
#
# Where things are comes from the game itself: tools/placeof lays a scene out headless at the window's size
# on a copy of the game's data folder, so what the child has done so far counts.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
size=${2:-1280x800}
W=${size%x*}
H=${size#*x}
out=${PLAYTHROUGH_OUT:-$(mktemp -d /tmp/scour-playthrough.XXXXXX)}
mkdir -p "$out/places"
started=$(date +%s)

fail() {
    echo "playthrough: $*" >&2
    echo "playthrough: see $out" >&2
    exit 1
}

for tool in Xvfb xdotool xwd convert; do
    if ! command -v "$tool" >/dev/null; then
        apt-get install -y xvfb xdotool x11-apps imagemagick >/dev/null
        break
    fi
done
if [ ! -x "$build/app/scour" ] || [ ! -x "$build/tools/placeof/placeof" ]; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake --preset release >/dev/null
        build=build/release
    fi
    cmake --build "$build" --target scour placeof -j "$(nproc)" >/dev/null
fi
placeof=$build/tools/placeof/placeof

# The server picks a display no one else uses and says which.
Xvfb -displayfd 3 -screen 0 "${W}x${H}x24" -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || fail "Xvfb did not start: $(tail -3 "$out/xvfb.log")"
display=:$(head -1 "$out/display")
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getmouselocation >/dev/null 2>&1 || fail "the X server on $display does not answer"

# Leaks inside the X and sound client libraries are theirs, not the game's.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/sound.raw" \
    "$build/app/scour" --data-dir "$out/data" --size "${W}x${H}" >"$out/game.log" 2>&1 &
game=$!
wid=""
for _ in $(seq 100); do
    wid=$(xdotool search --pid "$game" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || fail "no game window: $(tail -3 "$out/game.log")"
sleep 1

alive() {
    kill -0 "$game" 2>/dev/null && return 0
    tail -20 "$out/game.log" >&2
    fail "the game stopped${1:+ ($1)}"
}

# --- Where things are -------------------------------------------------------------------------------------

# Lays SCENE out as the game would show it now; later look-ups are in that scene.
scene=""
places=""
scale=1
# The lobby's doors stand on a strip the child drags sideways: the drags made on it since the lobby came up
# are made again where it is laid out, so the look-ups follow the strip to where it really is.
lobby_drags=()
places() {
    scene=$1
    places=$out/places/$scene.txt
    local drags=() d
    if [ "$scene" = Lobby ]; then
        for d in "${lobby_drags[@]}"; do drags+=(--drag "$d"); done
    fi
    "$placeof" --scene "$scene" --data-dir "$out/data" --size "${W}x${H}" --settle "${2:-3}" "${drags[@]}" \
        >"$places" 2>"$out/places/$scene.err" || fail "cannot lay out $scene: $(cat "$out/places/$scene.err")"
    scale=$(awk 'NR == 1 { print $5 }' "$places")
}
# The line of NAME: the node Canvas/Room/NAME, else the first node whose path ends in /NAME.
line_of() {
    local l
    l=$(awk -F'\t' -v want="Canvas/Room/$1" '$1 == want { print; exit }' "$places")
    [ -n "$l" ] || l=$(awk -F'\t' -v tail="/$1" \
        'length($1) > length(tail) && substr($1, length($1) - length(tail) + 1) == tail { print; exit }' "$places")
    [ -n "$l" ] || fail "no $1 in the $scene"
    echo "$l"
}
# Sets X Y to the centre of the node below the room that shows the picture named NAME.
at_picture() {
    local l
    l=$(awk -F'\t' -v tail="/$1" \
        'length($6) > length(tail) && substr($6, length($6) - length(tail) + 1) == tail { print; exit }' "$places")
    [ -n "$l" ] || fail "no picture $1 in the $scene"
    read -r X Y <<<"$(echo "$l" | cut -f2)"
}
# Sets X Y to the centre of NAME on the window (the place to touch it).
at() {
    local l
    l=$(line_of "$1")
    read -r X Y <<<"$(echo "$l" | cut -f2)"
}
# Sets PX PY to the pivot of NAME: what the game lines up when a thing is put somewhere.
pivot() {
    local l
    l=$(line_of "$1")
    read -r PX PY <<<"$(echo "$l" | cut -f3)"
}
# Sets SW SH to the size of NAME's box on the window.
box() {
    local l
    l=$(line_of "$1")
    read -r SW SH <<<"$(echo "$l" | cut -f4)"
}
shown() { [ "$(line_of "$1" | cut -f5)" = on ]; }
# Layout units to window pixels.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }'; }

# --- The mouse ----------------------------------------------------------------------------------------------

shot() { xwd -id "$wid" -silent | convert xwd:- "$out/$1.png"; }
FX=0
FY=0
mouse() {
    FX=$1
    FY=$2
    xdotool mousemove --window "$wid" "$FX" "$FY"
}
tap() {
    mouse "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep "${3:-0.6}"
}
tap_on() {
    at "$1"
    tap "$X" "$Y" "${2:-0.6}"
    alive "after a tap on $1"
}
# The finger goes down on NAME and stays down; GX GY is where it went down.
GX=0
GY=0
grab() {
    at "$1"
    GX=$X
    GY=$Y
    mouse "$X" "$Y"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
}
# The finger slides to (x, y) in small steps.
slide() {
    local x0=$FX y0=$FY i
    for i in $(seq 1 12); do
        mouse $((x0 + ($1 - x0) * i / 12)) $((y0 + ($2 - y0) * i / 12))
        sleep 0.03
    done
}
# The held thing, grabbed when its part PART was at (PX0, PY0), goes so that PART comes onto TARGET's pivot.
PX0=0
PY0=0
bring() {
    pivot "$1"
    slide $((GX + PX - PX0)) $((GY + PY - PY0))
}
# Rubs back and forth where the finger is for about SECONDS.
rub() {
    local n=$(($1 * 10)) d i
    d=$(px 14)
    [ "$d" -ge 4 ] || d=4
    for i in $(seq 1 "$n"); do
        mouse $((FX + d)) "$FY"
        sleep 0.05
        mouse $((FX - d)) "$FY"
        sleep 0.05
    done
}
lift() {
    xdotool mouseup 1
    sleep "${1:-0.9}"
}
# Picks THING up by PART (THING itself when not given) and keeps hold of it.
pick() {
    grab "$1"
    pivot "${2:-$1}"
    PX0=$PX
    PY0=$PY
}
# Carries THING onto TARGET and lets go there.
put() {
    pick "$1"
    bring "$2"
    lift "${3:-1.2}"
    alive "after putting $1 on $2"
}
# Rubs each SPOT clean with TOOL (worked by its part PART), in one stroke of the finger.
scrub() {
    local tool=$1 part=$2 spot
    shift 2
    pick "$tool" "$part"
    for spot in "$@"; do
        bring "$spot"
        rub 3
        alive "rubbing $spot with the $tool"
    done
    lift 1.5
}

# --- The house ----------------------------------------------------------------------------------------------

lower() { echo "$1" | tr '[:upper:]' '[:lower:]'; }
cleaned_last() { grep -q "\"m_lastCleanedScene\":\"$(lower "$1")\"" "$out/data/cleaning.txt" 2>/dev/null; }

# Whether NAME's box lies wholly on the window and, when it stands on the lobby's strip, inside the strip's
# window too.
in_view() {
    local x0 y0 x1 y1
    at "$1"
    box "$1"
    x0=$((X - SW / 2))
    y0=$((Y - SH / 2))
    x1=$((X + SW / 2))
    y1=$((Y + SH / 2))
    [ "$x0" -ge 0 ] && [ "$y0" -ge 0 ] && [ "$x1" -le "$W" ] && [ "$y1" -le "$H" ] || return 1
    if [ "$scene" = Lobby ] && (line_of Doors) >/dev/null 2>&1; then
        at Doors
        box Doors
        [ "$x0" -ge $((X - SW / 2)) ] && [ "$x1" -le $((X + SW / 2)) ] || return 1
    fi
    return 0
}
# Drags the lobby's strip as far as it goes: "left" brings the doors on its right into view.
drag_strip() {
    at Doors
    local from=$X to
    # From the middle of its window to the edge of the screen: further than the strip goes.
    if [ "$1" = left ]; then to=2; else to=$((W - 2)); fi
    mouse "$from" "$Y"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
    slide "$to" "$Y"
    lift 1.5
    alive "dragging the lobby's doors $1"
    lobby_drags+=("$from,$Y,$to,$Y")
    places Lobby 2
}
# Brings the door of ROOM into view on the lobby's strip, the way it has to go.
show_door() {
    in_view "$1" && return 0
    (line_of Doors) >/dev/null 2>&1 || fail "the door of the $1 is off the screen"
    at "$1"
    local door=$X
    at Doors
    if [ "$door" -gt "$X" ]; then drag_strip left; else drag_strip right; fi
    in_view "$1" || fail "the door of the $1 does not come into view"
}
# From the lobby through the door of ROOM. The room is laid out first, from what the game has saved, so its
# look-ups are ready the moment it comes up.
enter() {
    places Lobby 3
    show_door "$1"
    at "$1"
    local door_x=$X door_y=$Y
    places "$1" "${2:-3}"
    tap "$door_x" "$door_y" "${3:-2}"
    alive "entering the $1"
    lobby_drags=()
}
# Back to the lobby by the room's house button.
leave() {
    local home=Home
    (line_of Home/Button) >/dev/null 2>&1 && home=Home/Button
    tap_on "$home" 2.5
    lobby_drags=()
}
# Waits for ROOM to be recorded clean, then keeps its picture.
came_clean() {
    local room=$1 i
    for i in $(seq 30); do
        cleaned_last "$room" && break
        sleep 0.2
    done
    cleaned_last "$room" || {
        shot "$(lower "$room")-not-clean"
        fail "the $room did not come clean; cleaning.txt: $(cat "$out/data/cleaning.txt" 2>/dev/null)"
    }
    sleep 2
    shot "$(lower "$room")-clean"
    echo "playthrough: the $room is clean ($(($(date +%s) - started)) s)"
}

hallway() {
    enter Hallway
    shot hallway-dirty
    scrub Brush Brush Print1 Print2 Print3
    scrub Cloth Cloth Smudge1 Smudge2 Smudge3
    pick Duster
    bring Frame
    rub 4
    lift 2.5
    put Coat Pegs/CoatSpot
    put Hat Pegs/HatSpot
    put RedL Rack/SlotRedL
    put RedR Rack/SlotRedR
    put GreenL Rack/SlotGreenL
    put GreenR Rack/SlotGreenR
    tap_on LampShade 1.5
    for _ in 1 2 3 4; do tap_on Book 0.8; done
    at_picture pic_boat
    tap "$X" "$Y" 1
    came_clean Hallway
    leave
}

garden() {
    enter Garden
    shot garden-dirty
    scrub Rake Rake/Teeth Leaf1 Leaf2 Leaf3 Leaf4 Leaf5
    put Bottle Bin
    put Paper Bin
    put Tin Bin
    # The can fills while the tap runs.
    grab Tap
    sleep 2
    lift 0.5
    scrub Can Can/Spout Bed1 Bed2 Bed3
    local flower
    for flower in Flower1 Flower2 Flower3; do
        tap_on "$flower" 0.6
        tap_on "$flower" 0.6
    done
    came_clean Garden
    leave
}

bathroom() {
    enter Bathroom
    shot bathroom-dirty
    scrub Sponge Sponge Tile1 Tile2 Tile3 Tile4 Tub1 Tub2 Tub3
    scrub Cloth Cloth Mirror1 Mirror2 Mirror3
    scrub Shower Shower Puddle1 Puddle2
    local toy
    for toy in Duck Boat Ball Fish; do put "Play/$toy" Basket; done
    put Play/Towel Rail/Hang
    put Drain/Plug Hook 2
    came_clean Bathroom
    leave
}

bedroom() {
    enter Bedroom
    shot bedroom-dirty
    scrub Duster Duster Smudge1 Smudge2 Smudge3
    scrub Sponge Sponge Stain1 Stain2 Stain3 Stain4
    # Side by side along the shelf, a little above it so they land on it.
    local i=0 toy dx up
    up=$(px 60)
    pivot Shelf/Row
    local rx=$PX ry=$PY
    for toy in Ball Blocks Car Rocket; do
        dx=$(px $((-120 + 80 * i)))
        pick "$toy"
        slide $((GX + rx + dx - PX0)) $((GY + ry - up - PY0))
        lift 1.8
        alive "putting the $toy on the shelf"
        i=$((i + 1))
    done
    tap_on Pillow 0.8
    tap_on Blanket 0.8
    came_clean Bedroom
    leave
}

kitchen() {
    enter Kitchen
    shot kitchen-dirty
    scrub Sponge Sponge Grime1 Grime2 Grime3
    local thing
    for thing in Plate1 Plate2 Plate3; do put "$thing" PlateShelf/Pile; done
    # Pushed off the table, each crumb falls to the floor where the broom goes.
    pivot SweepZone
    local floor=$((PY - $(px 60)))
    for thing in Crumb1 Crumb2 Crumb3 Crumb4; do
        pick "$thing"
        slide "$GX" $((GY + floor - PY0))
        lift 1.6
        alive "pushing $thing off the table"
    done
    # The broom keeps to the strip of floor it sweeps: along the middle of it to each crumb.
    pivot SweepZone
    local zone=$PY
    pick Broom
    for thing in Crumb1 Crumb2 Crumb3 Crumb4; do
        pivot "$thing"
        slide $((GX + PX - PX0)) $((GY + zone - PY0))
        rub 3
        alive "sweeping $thing"
    done
    lift 1.5
    for thing in Teapot Cup Bowl; do put "$thing" Tray/Row; done
    put Milk FridgeTop
    put Juice FridgeTop
    put Apple FridgeBottom
    put Carrot FridgeBottom
    put Peel Bin/Mouth
    put Core Bin/Mouth
    tap_on Creams/cream_pink 0.3
    at Cake
    local cx=$X cy=$Y i
    for i in 0 1 2 3 4 5 6 7; do
        tap $((cx + $(px $((-56 + 16 * i))))) $((cy - $(px $((40 - 8 * (i % 3)))))) 0.3
    done
    alive "dotting the cake"
    came_clean Kitchen
    leave
}

# The piano shows each tune by lighting its keys; the keys it lit are played back in the same order, and the
# tune's star must light. A tune not taken is asked for again with the note, a few times.
piano() {
    # Laid out, and drawn, once its first tune has been shown, with every key at rest.
    places Lobby 3
    show_door Piano
    at Piano
    local door_x=$X door_y=$Y
    places Piano 10
    "$placeof" --scene Piano --size "${W}x${H}" --settle 10 --picture "$out/piano-at-rest.png" \
        Canvas/Room/Keys >/dev/null || fail "cannot draw the piano"
    tap "$door_x" "$door_y" 0
    alive "entering the piano"
    local k points="" tune=1 keys next tries=0 star
    for k in 0 1 2 3 4 5 6; do
        at "Keys/Key$k"
        points="$points $X,$Y"
    done
    watch() { watch_keys "$points" "$out/piano-look$1.log" "$out/piano-at-rest.png" || fail "cannot watch the piano"; }
    keys=$(watch 1)
    while [ "$tune" -le 3 ]; do
        echo "playthrough: the piano shows tune $tune: $keys"
        for k in $keys; do
            at "Keys/Key$k"
            tap "$X" "$Y" 0.3
        done
        alive "playing tune $tune"
        # The next tune is shown soon after: watched at once, while the star stays lit.
        next=""
        if [ "$tune" -lt 3 ]; then next=$(watch "$tune-after"); else sleep 1; fi
        shot "piano-tune$tune"
        star=$(lit_percent "$out/piano-at-rest.png" "$out/piano-tune$tune.png" "Stars/Star$((tune - 1))")
        if [ "$star" -ge 20 ]; then
            echo "playthrough: the piano's star for tune $tune lights ($star% of it changed)"
            tune=$((tune + 1))
            tries=0
        else
            tries=$((tries + 1))
            [ "$tries" -lt 3 ] || fail "the piano's star for tune $tune does not light ($star% of it changed)"
            echo "playthrough: the piano did not take tune $tune"
        fi
        keys=$next
        if [ "$tune" -le 3 ] && [ -z "$keys" ]; then
            # Nothing shown by itself: the note asks for the tune.
            tap_on Note 0
            keys=$(watch "$tune-asked")
        fi
    done
    sleep 2
    shot piano-played
    leave
}

# How much of NAME's box looks other in AFTER than in BEFORE, in percent.
lit_percent() {
    at "$3"
    box "$3"
    local crop="${SW}x${SH}+$((X - SW / 2))+$((Y - SH / 2))" n
    convert "$1" -crop "$crop" +repage "$out/crop-before.png"
    convert "$2" -crop "$crop" +repage "$out/crop-after.png"
    n=$(compare -metric AE -fuzz 15% "$out/crop-before.png" "$out/crop-after.png" null: 2>&1 || true)
    rm -f "$out/crop-before.png" "$out/crop-after.png"
    awk -v n="${n%% *}" -v a=$((SW * SH)) 'BEGIN { printf "%d", (a > 0 ? 100 * n / a : 0) }'
}

# Watches the middle of each key in the window until the piano has shown a tune, and prints the keys that
# lit up, in order (each look at the window is kept in LOG). It waits first until the window shows every key
# as the game draws it at rest (REST, a picture from placeof): the piano has come up and no key is lit. The
# piano lights the keys of a tune one after the other, a beat apart; a second after the last one it starts
# pulsing the tune's first key for the child to begin, and that pulse is not part of the tune: a key lit much
# longer than a beat after the one before ends the tune.
watch_keys() {
    python3 - "$wid" "$1" "$2" "$3" <<'PY'
import struct, subprocess, sys, time
wid, log, rest_picture = sys.argv[1], sys.argv[3], sys.argv[4]
points = [tuple(int(v) for v in p.split(',')) for p in sys.argv[2].split()]
BEAT_GAP = 0.9  # the piano's beats are at most 0.6 s apart
BRIGHTER = 50   # a lit key's glow adds about 90 to the sum of red, green and blue
SAME = 40       # a key at rest in the window looks as in the picture, give or take this

def sample(raw):
    h = struct.unpack('>25I', raw[:100])
    header, width, height, order, bpp, stride, ncolors = h[0], h[4], h[5], h[7], h[11], h[12], h[19]
    masks = h[14:17]
    base = header + ncolors * 12
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    out = []
    for x, y in points:
        total = 0
        for dx in (-4, 0, 4):
            for dy in (-4, 0, 4):
                px, py = min(max(x + dx, 0), width - 1), min(max(y + dy, 0), height - 1)
                at = base + py * stride + px * (bpp // 8)
                v = int.from_bytes(raw[at:at + bpp // 8], 'little' if order == 0 else 'big')
                total += sum((v & m) >> s for m, s in zip(masks, shifts))
        out.append(total / 9)
    return out

def look():
    return sample(subprocess.run(['xwd', '-id', wid, '-silent'], capture_output=True, check=True).stdout)

rest = sample(subprocess.run(['convert', rest_picture, 'xwd:-'], capture_output=True, check=True).stdout)
start = time.time()
tune, last, lit, ready = [], None, [False] * len(points), False
with open(log, 'w') as f:
    f.write('rest %s\n' % ' '.join('%.0f' % v for v in rest))
    while time.time() - start < 30:
        now, t = look(), time.time() - start
        f.write('%.3f %s\n' % (t, ' '.join('%.0f' % v for v in now)))
        if not ready:
            ready = all(abs(v - r) <= SAME for v, r in zip(now, rest))
            continue
        on = [v > r + BRIGHTER for r, v in zip(rest, now)]
        for k in range(len(on)):
            if on[k] and not lit[k]:
                if last is not None and t - last > BEAT_GAP:
                    print(' '.join(map(str, tune)))
                    sys.exit(0)
                tune.append(k)
                last = t
        lit = on
        if last is not None and t - last > BEAT_GAP + 1.0:
            break
        time.sleep(0.01)
print(' '.join(map(str, tune)))
PY
}

# How much of NAME's box in PICTURE has a sparkle's light yellow, in percent.
sparkle_in() {
    at "$2"
    box "$2"
    convert "$1" -crop "${SW}x${SH}+$((X - SW / 2))+$((Y - SH / 2))" +repage -fuzz 6% \
        -fill black +opaque "rgb(255,242,168)" -fill white -opaque "rgb(255,242,168)" -colorspace gray \
        -format "%[fx:int(mean * 100)]" info:
}
# Pictures of the lobby as it is, NAME-left and NAME-right with its strip dragged as far as it goes each way
# (one picture, NAME, when all its doors show at once).
shoot_lobby() {
    places Lobby 3
    local room all=yes
    for room in "${rooms[@]}"; do in_view "$room" || all=""; done
    if [ -n "$all" ]; then
        shot "$1"
        cp "$places" "$out/places/$1.txt"
        return
    fi
    drag_strip right
    shot "$1-left"
    cp "$places" "$out/places/$1-left.txt"
    drag_strip left
    shot "$1-right"
    cp "$places" "$out/places/$1-right.txt"
}
# The percentage of sparkle on each door in the pictures NAME*, from the picture where the door shows whole.
sparkles() {
    local room pic
    for room in "${rooms[@]}"; do
        for pic in "$1" "$1-left" "$1-right"; do
            [ -f "$out/$pic.png" ] || continue
            places=$out/places/$pic.txt
            scene=Lobby
            in_view "$room" || continue
            # A sparkle stands out over its door's corner: at the screen's edge a little of it may be cut.
            at "$room/Sparkle"
            [ "$X" -gt 0 ] && [ "$X" -lt "$W" ] && [ "$Y" -gt 0 ] && [ "$Y" -lt "$H" ] || continue
            echo "$room $(sparkle_in "$out/$pic.png" "$room/Sparkle")"
            continue 2
        done
        echo "$room none"
    done
}

# --- The play -----------------------------------------------------------------------------------------------

rooms=(Hallway Garden Bathroom Bedroom Kitchen)
places Menu 1
shot menu
tap_on Play 2
shot intro
tap $((W / 2)) $((H / 2)) 2
alive "after the story"
places Lobby 3
for room in "${rooms[@]}"; do
    shown "$room/Sparkle" && fail "the $room door sparkles before the $room was cleaned"
done
shoot_lobby lobby
# PLAYTHROUGH_ONLY="garden piano" plays just those, for working on one room; nothing is checked at the end.
for part in ${PLAYTHROUGH_ONLY:-hallway garden bathroom bedroom kitchen piano}; do
    "$part"
done
sleep 2
shoot_lobby lobby-after
if [ -n "${PLAYTHROUGH_ONLY:-}" ]; then
    echo "playthrough: played $PLAYTHROUGH_ONLY in $(($(date +%s) - started)) s, pictures in $out"
    exit 0
fi

xdotool key --window "$wid" Escape >/dev/null 2>&1 || true
kill -TERM "$game"
wait "$game" || true
game=""

# What the game kept: the last room cleaned, a record of each clean room, a sparkle on every door.
grep -q '"m_lastCleanedScene":"kitchen"' "$out/data/cleaning.txt" 2>/dev/null ||
    fail "cleaning.txt does not hold the kitchen, cleaned last: $(cat "$out/data/cleaning.txt" 2>/dev/null)"
for room in "${rooms[@]}"; do
    grep -q "\"$(lower "$room")_clean\"" "$out/data/ptddata.txt" 2>/dev/null ||
        fail "ptddata.txt has no record of the clean $room"
done
places Lobby 3
for room in "${rooms[@]}"; do
    shown "$room/Sparkle" || fail "the lobby shows no sparkle on the $room door"
done
sparkles lobby >"$out/sparkles-before.txt"
sparkles lobby-after >"$out/sparkles-after.txt"
while read -r room before; do
    after=$(awk -v r="$room" '$1 == r { print $2 }' "$out/sparkles-after.txt")
    [ "$after" != none ] && [ "$before" != none ] ||
        fail "the lobby's pictures do not show the whole $room door"
    [ "$after" -ge 3 ] && [ "$after" -gt "$before" ] ||
        fail "the lobby's picture shows no sparkle on the $room door ($before% before, $after% after)"
done <"$out/sparkles-before.txt"
sound=$(stat -c %s "$out/sound.raw" 2>/dev/null || echo 0)
[ "$sound" -gt 0 ] || fail "no sound was played"
echo "playthrough: the whole house is clean at ${W}x${H} in $(($(date +%s) - started)) s," \
    "$sound bytes of sound, pictures in $out"
echo "playthrough: cleaning.txt: $(cat "$out/data/cleaning.txt")"
