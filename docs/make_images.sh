#!/usr/bin/env bash
# Makes the pictures in docs/images/ by playing the real game through the lab. Usage: make_images.sh [BUILD_FOLDER]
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

editor_guide
