#!/usr/bin/env bash
# What the real program plays, recorded by SDL's disk driver. Usage: xvfb-run sound_test.sh BUILD_FOLDER
#
# Effects are mono and music is stereo, so whatever differs between left and right is music. Each step waits for what it
# expects to hear, and lengths are measured on the recording, so a slow machine only takes longer.
source "$(dirname "$0")/../support/real_game.sh"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$folder/tape
echo '{"firstLaunch": false, "fullscreen": false}' >settings.json
touch tape

readonly RATE=44100 FRAME_BYTES=4

recorded() { echo $(($(stat -c %s tape) / FRAME_BYTES)); }
has_recorded() { (($(recorded) >= $1)); }

# Usage: samples FIRST COUNT. Prints left and right, a pair to a line.
samples() { od -An -v -td2 -w$FRAME_BYTES -j $(($1 * FRAME_BYTES)) -N $(($2 * FRAME_BYTES)) tape; }

# Tells whether the last half second is silence, effects (alone) or music. Usage: hears WHAT [KEY TO PRESS IF NOT]
hears() {
    local length=$((RATE / 2)) heard
    has_recorded $length || return 1
    heard=$(samples $(($(recorded) - length)) $length |
        awk '$1 != $2 { music = 1 } $1 { sound = 1 } END { print music ? "music" : sound ? "effects" : "silence" }')
    [[ $heard == "$1" ]] && return
    [[ -z ${2-} ]] || xdotool key "$2"
    return 1
}

switch_music_off() {
    xdotool key m
    await "the music ignores being switched off" hears silence
}

# Prints the first two seconds of the tune, from its first sample in stereo. Usage: opening [KEY TO PRESS MEANWHILE]
opening() {
    local start end
    switch_music_off
    start=$(recorded)
    xdotool key m
    await "the music ignores being switched on" hears music
    end=$(($(recorded) + 2 * RATE))
    until has_recorded $end; do
        kill -0 "$pid" || fail "the game has ended"
        [[ -z ${1-} ]] || xdotool key "$1"
        sleep 0.2
    done
    samples "$start" $((end - start)) | awk -v wanted=$((2 * RATE)) '(taken || $1 != $2) && taken++ < wanted'
}

# The whip must change the mix and leave the music in it as it was, but for a peak that clips.
whip_joins_the_music() {
    opening x >whipped
    paste plain whipped | awk '$1 != $3 { changed++ } $1 - $2 != $3 - $4 { harmed++ }
                               END { exit !(changed > NR / 50 && harmed < NR / 100) }'
}

has_the_keyboard() { find_window && xdotool windowfocus "$window"; }

"$game" &
pid=$!
await "no window opens" has_the_keyboard
await "the title has no music" hears music x

xdotool key Escape
await "the pause is not silent" hears silence
xdotool key Escape
await "the music stays away after the pause" hears music

opening >plain
await "effects and music do not play together" whip_joins_the_music

switch_music_off
await "the music switch silences the effects" hears effects x

kill "$pid"
wait "$pid"
pid=
