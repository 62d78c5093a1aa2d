# What the scripts that run the real program share. They source it with the build folder as $1, and find themselves in
# a temporary copy of the game's data. Whoever starts "$game" puts its process id in $pid.

set -euo pipefail
game=$1/umberlok
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$folder"' EXIT
cp -r "$1/data/." "$folder"
cd "$folder"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
export ASAN_OPTIONS=detect_leaks=0 # the graphics drivers keep their memory to the end

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Usage: await COMPLAINT COMMAND...
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        kill -0 "$pid" || { pid= && fail "the game has ended"; }
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

# Sets $window.
find_window() { window=$(xdotool search --onlyvisible --name '^Umberlok$'); }
