#!/usr/bin/env bash
# The real program in a real window. Usage: xvfb-run window_test.sh BUILD_FOLDER
source "$(dirname "$0")/../support/real_game.sh"

# A blank window has two or three different pixels, counting those of the dump's edges.
shows_a_picture() {
    find_window || return 1
    (($(xwd -silent -id "$window" | tail -c 1000000 | od -An -tx4 -w4 | sort -u | wc -l) > 4))
}

start_game() {
    "$game" &
    pid=$!
    await "the window shows nothing" shows_a_picture
}

# Takes the name of what is ending the game.
expect_clean_end() {
    local status=0
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "$1 ended the game with status $status"
    rm stats.txt || fail "$1 ended the game without saving its statistics"
}

for signal in TERM INT; do
    start_game
    kill "-$signal" "$pid"
    expect_clean_end "SIG$signal"
done

# The game ends by itself only if the player jumps to the title's rope and climbs out. Enter skips the scenes on the way.
# There is no sound card this time.
echo '{"firstLaunch": false}' >settings.json
SDL_AUDIODRIVER=none start_game
xdotool windowfocus "$window" keydown Up
SECONDS=0
while kill -0 "$pid" 2>/dev/null; do
    ((SECONDS < 150)) || fail "the keys did not take the player up the rope"
    xdotool key --delay 200 z Return
done
xdotool keyup Up
expect_clean_end "climbing out"

if complaint=$(env -u DISPLAY timeout 10 "$game" 2>&1); then fail "no display, yet no failure"; fi
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "expected one line about the display, not: $complaint"
