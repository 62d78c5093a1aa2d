#!/usr/bin/env bash
# The real program in a real window. Usage: xvfb-run window_test.sh BUILD_FOLDER
set -euo pipefail
game=$1/umberlok
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$folder"' EXIT
cp -r "$1/data/." "$folder"
cd "$folder"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # the graphics drivers keep their memory to the end

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A blank window has two or three different pixels, counting those of the dump's edges.
shows_a_picture() {
    local window
    window=$(xdotool search --onlyvisible --name '^Umberlok$') || return 1
    (($(xwd -silent -id "$window" | tail -c 1000000 | od -An -tx4 -w4 | sort -u | wc -l) > 4))
}

for signal in TERM INT; do
    "$game" &
    pid=$!
    SECONDS=0
    until shows_a_picture; do
        ((SECONDS < 30)) || fail "the window shows nothing"
        sleep 0.1
    done
    kill "-$signal" "$pid"
    status=0
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "SIG$signal ended the game with status $status"
    rm stats.txt || fail "SIG$signal ended the game without saving its statistics"
done

if complaint=$(env -u DISPLAY timeout 10 "$game" 2>&1); then fail "no display, yet no failure"; fi
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "expected one line about the display, not: $complaint"
