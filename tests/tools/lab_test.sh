#!/usr/bin/env bash
# The lab's commands, end to end. Usage: lab_test.sh PATH_TO_LAB
set -euo pipefail
lab=$1
keys=$(dirname "$(readlink -f "$0")")/../keys/ramble.keys
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$folder"

png_size() {
    od -An -tu4 --endian=big -j16 -N8 "$1" | xargs
}

[[ $("$lab" list kinds) == *$'\noBat\t'* ]]
[[ $("$lab" list rooms) == *rTitle* ]]

"$lab" export all
[[ $(find all -name '*.png' | wc -l) == $("$lab" list pictures | wc -l) ]]
[[ $(find all -name '*.wav' -size +44c | wc -l) == $("$lab" list sounds | wc -l) ]]
"$lab" sheet 'sBat*' sheet.png
[[ -s sheet.png ]]

state=$("$lab" run --level 1 --seed 3 --keys "$keys" --shot shot.png --map map.png --scale 2)
[[ $state == '{"room":"rLevel","level":1,'*'"hash":"'* ]]
[[ $(png_size shot.png) == '640 480' && $(png_size map.png) == '1344 1088' ]]
[[ $("$lab" run --level 1 --seed 3 --keys "$keys") == "$state" ]]
[[ $("$lab" run --level 1 --seed 4 --keys "$keys") != "$state" ]]

[[ $("$lab" levels --level 6 --seeds 3-5 --with lake | grep -c '"lake".*"reachable":true') == 3 ]]
[[ $("$lab" levels --level 1 --seeds 3 --instances) == '{"seed":3,'*'["oEntrance",'* ]]
if "$lab" run --level 1 --with lake 2>/dev/null; then false; fi

if "$lab" run --room rNowhere 2>complaint; then false; fi
grep -q rNowhere complaint
