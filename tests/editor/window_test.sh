#!/usr/bin/env bash
# Paints, tests, saves, loads and finishes a level in the real window. Usage: xvfb-run window_test.sh BUILD_FOLDER
# Each step waits for a file or for what the screen shows, so a busy machine only makes it slower.
source "$(dirname "$0")/../support/real_game.sh"

readonly YELLOW=ffff00 PANEL_RIM=945e3c MENU_HINT=b4aac8

not() { ! "$@"; }

# Usage: pressing KEY COMMAND... Presses the key if the command fails.
pressing() { "${@:2}" || { xdotool key "$1" sleep 0.2 && false; }; }

# Usage: rows TOP COUNT. The pixels of those rows of the game's screen, which is 320 by 240. A dump ends with its pixels.
rows() {
    local row_bytes=$((WIDTH * 4 * HEIGHT / 240))
    xwd -silent -id "$window" -out dump
    dd if=dump iflag=skip_bytes,count_bytes bs=1M status=none \
        skip=$(($(stat -c %s dump) - (240 - $1) * row_bytes)) count=$(($2 * row_bytes))
}

# Usage: count_pixels COLOUR TOP COUNT
count_pixels() { rows "$2" "$3" | od -An -v -tx4 -w4 | grep -c "$1$" || true; }

# Texts are told by their colour and their height on the screen, so that the art is free to change.
shows_text() { (($(count_pixels "$1" "$2" 8) > 200)); }
shows_panel_from() { (($(count_pixels $PANEL_RIM "$1" 1) >= WIDTH)); }

checksum() { rows "$@" | cksum; }
looks_like() { [[ $(checksum "${@:2}") == "$1" ]]; }

# While the editor paints, nothing moves by itself: a change on the screen says that an action has been taken in.
act() {
    local before
    before=$(checksum 0 240)
    xdotool "$@"
    await "the editor ignores $*" not looks_like "$before" 0 240
}

point_at() { act mousemove --window "$window" $(($1 * HEIGHT / 240)) $(($2 * HEIGHT / 240)); }
point_at_cell() { point_at $((24 + 16 * $1)) $((24 + 16 * $2)); }

paint() {
    point_at_cell "$1" "$2"
    act click 1
}

# Usage: answer PANEL_TOP TEXT
answer() {
    await "no panel asks for '$2'" shows_panel_from "$1"
    xdotool type "$2"
    xdotool key Return
    await "'$2' is not accepted" not shows_panel_from "$1"
}

choose_in_menu() {
    xdotool key Escape
    await "the title's menu does not open" shows_text $MENU_HINT 204
    xdotool key "$1"
}

# Usage: take_exit COMMAND..., which tells when it is done. A wall stops the player in the doorway.
take_exit() {
    xdotool keydown Right keydown Up
    await "the exit does not lead on" "$@"
    xdotool keyup Right keyup Up
}

"$game" &
pid=$!
await "no window opens" find_window
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window" mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2))

await "the title never notes the first launch" pressing Return grep -qs '"firstLaunch": *false' settings.json
choose_in_menu e
answer 36 'my way'

paint 1 2
act key s
paint 5 2
act click 4
paint 3 2
xdotool key e
answer 92 'nearly there.'
act key s
paint 6 2
point_at_cell 0 3
act mousedown 1
point_at_cell 7 3
xdotool mouseup 1
act click 3

point_at 290 216
painting=$(checksum 48 32)
xdotool click 1
await "the test run does not start" not looks_like "$painting" 48 32
[[ -e levels/test.tmp ]] || fail "the test run has no file"
take_exit looks_like "$painting" 48 32

xdotool key Escape
await "the editor does not offer to save" shows_panel_from 104
xdotool key y
await "the test file is left behind" not test -e levels/test.tmp
saved=$(sed -n '3,4s/0*$//p; $p' 'levels/my way.lvl')
[[ $saved == $'0@0I0X1\n1111111\nNEARLY THERE.' ]] || fail "the file holds $saved"

choose_in_menu l
await "the list does not open" shows_text $YELLOW 96
xdotool type 'my way'
xdotool key Return
await "the level does not load" not shows_text $YELLOW 96
take_exit shows_text $YELLOW 46
await "the transition does not lead on" pressing x not shows_text $YELLOW 46
await "the chain does not reach its final score" shows_text $YELLOW 56

kill -TERM "$pid"
wait "$pid" || { pid= && fail "the game did not end cleanly"; }
pid=
