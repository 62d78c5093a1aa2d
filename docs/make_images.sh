#!/usr/bin/env bash
# Makes the pictures in docs/images/ by playing the real game through the lab. The moving one needs ImageMagick.
# Usage: make_images.sh [BUILD_FOLDER]
set -euo pipefail
docs=$(dirname "$(readlink -f "$0")")
lab=${1:-$docs/../build}/umberlok-lab
mkdir -p "$docs/images"

# shot NAME KEY_SCRIPT OPTION...: the screen after the script. For both, see LAB.md.
shot() {
    "$lab" run --keys <(echo "$2") --shot "$docs/images/$1.png" --scale 2 "${@:3}" >/dev/null
}

# The key script that taps each of these keys in turn.
taps() {
    printf '1 %s\n1\n' "$@"
}

# The key script that clicks at X,Y.
click() {
    printf '1 @%s\n1 mouse-left\n1\n' "$1"
}

editor_guide() {
    local open
    local editor=(--room rLevelEditor --custom-levels "$docs/levels")
    local list=(--room rLoadLevel --custom-levels "$docs/levels")
    open=$(taps m i n e s h a f t enter)
    shot editor-opening "$(taps m i n e s h a f t)" "${editor[@]}"
    shot editor-painting "$open"$'\n'"$(taps 2 s)"$'\n1 @200,72' "${editor[@]}"
    shot editor-sign "$open"$'\n1 @88,104\n'"$(taps e)" "${editor[@]}"
    shot editor-information "$open"$'\n'"$(click 28,216 && taps enter enter)" "${editor[@]}"
    shot editor-list "$(click 100,124)" "${list[@]}"
    shot editor-playing "$open"$'\n8 right\n4' "${list[@]}"
}

# moment AREA FRAME OUT.png SCALE: the screen at that frame of the area's recorded game.
moment() {
    local keys=$docs/../tests/keys/replays/$1.keys options
    read -ra options < <(sed -n 's/^# starts: //p' "$keys")
    "$lab" run "${options[@]}" --keys "$keys" --frames "$2" --shot "$3" --scale "$4" >/dev/null
}

gallery() {
    local area
    for area in cave:100 lush:170 ice:100 temple:420; do
        moment "${area%:*}" "${area#*:}" "$docs/images/${area%:*}.png" 2
    done
    shot shop $'10\n20 right\n10 right z\n5 right\n10 right z\n25 right\n30' --level 6 --with blackMarket --seed 2 --width 427
    shot boss 420 --level 16 --width 427
    shot title 420 --room rTitle --width 427
}

# Three seconds in each area, at every other frame.
film() {
    local frames area frame number=1000
    frames=$(mktemp -d)
    for area in cave:80 lush:130 ice:90 temple:130; do
        for ((frame = 0; frame < 90; frame += 2)); do
            moment "${area%:*}" $((${area#*:} + frame)) "$frames/$((number++)).png" 1
        done
    done
    convert -delay 1x15 -loop 0 "$frames"/*.png -layers optimize "$docs/images/playing.gif"
    rm -r "$frames"
}

editor_guide
gallery
film
