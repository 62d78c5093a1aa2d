#!/usr/bin/env bash
# Plays the recorded games again, and compares how each ends with the last line of its file.
# Usage: replay.sh BUILD_FOLDER [--record]
set -euo pipefail
lab=$1/umberlok-lab
status=0

for keys in "$(dirname "$(readlink -f "$0")")"/../keys/replays/*.keys; do
    read -ra options < <(sed -n 's/^# starts: //p' "$keys")
    ending="# ends: $("$lab" run "${options[@]}" --keys "$keys" | sed 's/"counts":{[^}]*},//')"
    if [[ ${2:-} == --record ]]; then
        sed -i '/^# ends: /d' "$keys"
        echo "$ending" >>"$keys"
    elif ! diff <(tail -n 1 "$keys") - <<<"$ending"; then
        echo "${keys##*/} no longer ends as it did" >&2
        status=1
    fi
done
exit $status
