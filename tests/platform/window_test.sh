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

# Full screen, switched on and off from the pause menu as a player would. No window manager answers here, so the game
# has to fill the screen by itself. Each time the whole picture must show, as large as it fits, with even bars.

# Usage: measure DUMP. Prints the box of the lit pixels, then that of the white and yellow ones (the menu's lines), each as
# left top right bottom, then how many pixels are yellow (the chosen line). The chosen line has no blue in it, the title's
# gold has some: on a large screen the gold alone would pass for the chosen line if a little blue were let in.
measure() {
    local header
    read -ra header < <(od -An -v -tu4 -w100 --endian=big -N 100 "$1")
    local size=${header[0]} width=${header[4]} bytes=$((header[11] / 8)) row=${header[12]} colours=${header[19]}
    od -An -v -tu1 -w"$row" -j $((size + colours * 12)) "$1" | awk -v width="$width" -v bytes="$bytes" '
        BEGIN { l = tl = 1e9; t = tt = 1e9; r = b = tr = tb = -1 }
        {
            y = NR - 1
            for (x = 0; x < width; ++x) {
                i = x * bytes
                blue = $(i + 1); green = $(i + 2); red = $(i + 3)
                if (red + green + blue == 0) continue
                if (x < l) l = x; if (x > r) r = x; if (y < t) t = y; if (y > b) b = y
                if (red < 200 || green < 200) continue
                if (x < tl) tl = x; if (x > tr) tr = x; if (y < tt) tt = y; if (y > tb) tb = y
                if (blue < 20) ++yellow
            }
        }
        END { print l, t, r, b, tl, tt, tr, tb, yellow + 0 }'
}

look() {
    xwd -silent -root -out screen.xwd
    read -r left top right bottom text_left text_top text_right text_bottom yellow < <(measure screen.xwd)
}

# Escape also skips the scenes before the title.
menu_opens() {
    xdotool key Escape sleep 0.5
    look
    ((yellow > 300))
}

saved_fullscreen() { grep -q "\"fullscreen\":$1" settings.json; }

# Usage: within LIMIT A B
within() { (($2 - $3 <= $1 && $3 - $2 <= $1)); }

# Usage: expect_whole_picture WHAT LEFT TOP WIDTH HEIGHT, the area that the picture should fill. Prints the share of the
# picture's width that the menu takes up, in thousandths.
expect_whole_picture() {
    local what=$1 x=$2 y=$3 width=$4 height=$5
    look
    local bars=("$((left - x))" "$((x + width - 1 - right))" "$((top - y))" "$((y + height - 1 - bottom))")
    ((bars[0] >= 0 && bars[1] >= 0 && bars[2] >= 0 && bars[3] >= 0)) || fail "$what: the picture spills out: ${bars[*]}"
    ((bars[0] + bars[1] == 0 || bars[2] + bars[3] == 0)) || fail "$what: the picture fills neither way: ${bars[*]}"
    within 1 "${bars[0]}" "${bars[1]}" || fail "$what: uneven bars: ${bars[*]}"
    within 1 "${bars[2]}" "${bars[3]}" || fail "$what: uneven bars: ${bars[*]}"
    # The menu stands in the middle of the picture: off it, the picture has been cut.
    within $(((right - left) / 50)) $((text_left + text_right)) $((left + right)) ||
        fail "$what: the menu stands off the middle of the picture's width"
    within $(((bottom - top) / 50)) $((text_top + text_bottom)) $((top + bottom)) ||
        fail "$what: the menu stands off the middle of the picture's height"
    echo $((1000 * (text_right - text_left) / (right - left)))
}

# Usage: expect_window WHAT X,Y: that the window, as full screen left it, is 800 pixels wide with the screen's shape at X,Y,
# and shows the whole picture, of which the menu takes up the same share as at first.
expect_window() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local expected=800x$(((800 * screen_height + screen_width / 2) / screen_width))
    [[ ${WIDTH}x$HEIGHT == "$expected" ]] || fail "$1: a window of ${WIDTH}x$HEIGHT, not $expected"
    [[ $X,$Y == "$2" ]] || fail "$1: a window at $X,$Y, not back at $2"
    local windowed_share
    windowed_share=$(expect_whole_picture "$1" "$X" "$Y" "$WIDTH" "$HEIGHT")
    within 20 "$share" "$windowed_share" ||
        fail "$1: the menu takes up $windowed_share/1000 of the picture's width, but $share/1000 at first"
}

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
echo '{"firstLaunch": false}' >settings.json
start_game
xdotool windowfocus "$window"
await "the title's menu does not open" menu_opens
eval "$(xdotool getwindowgeometry --shell "$window")"
windowed_at="$X,$Y"
# A window that the player has sized by hand keeps the picture whole between bars, at the size that fits.
xdotool windowsize "$window" 1000 300
sleep 1
share=$(expect_whole_picture "in a window sized by hand" "$X" "$Y" 1000 300)
xdotool key --delay 200 Down Down Down Down
for round in first second; do
    xdotool key Return
    await "the menu does not switch full screen on" saved_fullscreen true
    sleep 1
    full_share=$(expect_whole_picture "full screen, the $round time" 0 0 "$screen_width" "$screen_height")
    within 20 "$share" "$full_share" ||
        fail "the menu takes up $full_share/1000 of the picture's width in full screen, but $share/1000 in a window"
    xdotool key Return
    await "the menu does not switch full screen off" saved_fullscreen false
    sleep 1
    expect_window "left full screen the $round time" "$windowed_at"
done
kill -TERM "$pid"
expect_clean_end "SIGTERM after full screen"

# The next time, the game starts as it was left, and a window that it has never shown comes in the middle of the screen.
echo '{"firstLaunch": false, "fullscreen": true}' >settings.json
start_game
xdotool windowfocus "$window"
await "the title's menu does not show in full screen: the picture may be cut" menu_opens
expect_whole_picture "full screen from the start" 0 0 "$screen_width" "$screen_height" >/dev/null
xdotool key --delay 200 Down Down Down Down Return
await "the menu does not switch full screen off after a start in it" saved_fullscreen false
sleep 1
expect_window "left full screen after a start in it" "$windowed_at"
kill -TERM "$pid"
expect_clean_end "SIGTERM in full screen"

if complaint=$(env -u DISPLAY timeout 10 "$game" 2>&1); then fail "no display, yet no failure"; fi
[[ $complaint == *display* && $complaint != *$'\n'* ]] || fail "expected one line about the display, not: $complaint"
