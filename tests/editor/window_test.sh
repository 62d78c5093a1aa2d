#!/usr/bin/env bash
# Paints, tests, saves, loads and finishes a level in the real window. Usage: xvfb-run window_test.sh BUILD_FOLDER
# It keeps time by the game's frames and never by the clock, so a busy machine only makes it slower.
set -euo pipefail
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$folder"' EXIT
cp -r "$1/data/." "$folder"
cd "$folder"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
export ASAN_OPTIONS=detect_leaks=0 # the graphics drivers keep their memory to the end

touch trace
UMBERLOK_TRACE=1 "$1/umberlok" >>trace &
pid=$!

room() { tail -n 1 trace; }

fail() {
    echo "FAILED in $(room): $*" >&2
    exit 1
}

frames() {
    local goal=$(($(wc -l <trace) + $1))
    until (($(wc -l <trace) >= goal)); do
        kill -0 "$pid" || { pid= && fail "the game has ended"; }
        sleep 0.02
    done
}

# Every action gets frames of its own.
act() {
    xdotool "$@"
    frames 3
}

point_at() { act mousemove --window "$window" $(($1 * HEIGHT / 240)) $(($2 * HEIGHT / 240)); }
point_at_cell() { point_at $((24 + 16 * $1)) $((24 + 16 * $2)); }

paint() {
    point_at_cell "$1" "$2"
    act click 1
}

enter() {
    act type "$1"
    act key Return
}

# Waits for a room, pressing any keys given again and again.
reach() {
    local goal=$1 try key
    shift
    for ((try = 0; try < 200; try++)); do
        for key; do [[ $(room) == "$goal" ]] || act key "$key"; done
        [[ $(room) != "$goal" ]] || return 0
        frames 3
    done
    fail "never came to $goal"
}

# A wall stops the player in the doorway.
take_exit_to() {
    act keydown Right
    frames 60
    act keyup Right
    act keydown Up
    reach "$1"
    act keyup Up
}

frames 2
window=$(xdotool search --sync --onlyvisible --name '^Umberlok$')
eval "$(xdotool getwindowgeometry --shell "$window")"
act windowfocus --sync "$window"
point_at 160 120

reach rTitle Return
reach rLevelEditor Escape e
enter 'my way'
paint 1 2
act key s
paint 5 2
act click 4
paint 3 2
act key e
enter 'nearly there.'
act key s
paint 6 2
point_at_cell 0 3
act mousedown 1
point_at_cell 7 3
act mouseup 1
act click 3

point_at 290 216
act click 1
reach rLoadLevel
take_exit_to rLevelEditor

act key Escape
act key y
reach rTitle
[[ ! -e levels/test.tmp ]] || fail "the test file was left behind"
saved=$(sed -n '3,4s/0*$//p; $p' 'levels/my way.lvl')
[[ $saved == $'0@0I0X1\n1111111\nNEARLY THERE.' ]] || fail "the file holds $saved"

reach rLoadLevel Escape l
enter 'my way'
take_exit_to rTransition1
reach rEndCustom x

kill -TERM "$pid"
wait "$pid" || { pid= && fail "the game did not end cleanly"; }
pid=
