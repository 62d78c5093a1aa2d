#!/usr/bin/env bash
# An incremental build leaves build/data as a clean build would: what left data/ leaves it too, and what the build
# writes there itself stays, whatever the names: spaces, accents and brackets included.
# Usage: data_test.sh CMAKE GENERATOR
set -euo pipefail
cmake=$1
generator=$2
root=$(dirname "$(readlink -f "$0")")/../..
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
trap 'echo "FAILED at line $LINENO: $BASH_COMMAND" >&2' ERR
mkdir "$folder/a folder"
cd "$folder/a folder"

mkdir -p project/data/levels project/data/locale/locales/{fr/charset,xx,'pt [BR]'}
cat >project/CMakeLists.txt <<EOF
cmake_minimum_required(VERSION 3.22)
project(Fixture NONE)
include($root/cmake/data.cmake)
add_custom_target(everything ALL DEPENDS game_data)
EOF
echo '{}' >project/data/locale/locales/fr/text.json
echo '{}' >project/data/locale/locales/fr/charset/font.json
echo 'ABC' >project/data/locale/locales/fr/charset/charset
echo '{}' >project/data/locale/locales/xx/text.json
echo '{}' >'project/data/locale/locales/pt [BR]/text.json'
echo '{}' >'project/data/locale/locales/fr/charset/police réduite.json'
echo 'a level' >project/data/levels/cave.lvl
touch font.ttf

# Builds into the folder given, and prints what the build said.
build() {
    [[ -d $1 ]] || "$cmake" -S project -B "$1" -G "$generator" -DTERMINUS_FONT="$PWD/font.ttf" >/dev/null
    "$cmake" --build "$1"
}
# What the picture compiler would write beside the copied files, whether or not data/ has that language.
compile_pictures() {
    echo 'a picture' >"$1/data/locale/locales/fr/charset/charset.png"
    mkdir -p "$1/data/locale/locales/pt [BR]/images"
    echo 'a sign' >"$1/data/locale/locales/pt [BR]/images/start_sign.png"
}

said=$(build incremental)
[[ $said == *"Gathering the game's data"* ]]
compile_pictures incremental

rm project/data/locale/locales/fr/charset/font.json
rm 'project/data/locale/locales/fr/charset/police réduite.json'
rm -r project/data/locale/locales/{xx,'pt [BR]'} project/data/levels
echo '{"Yes": "Oui"}' >project/data/locale/locales/fr/text.json
said=$(build incremental)
[[ $said == *"Gathering the game's data"* ]]
[[ ! -e incremental/data/locale/locales/fr/charset/font.json ]]
[[ ! -e incremental/data/locale/locales/xx ]]
[[ ! -e 'incremental/data/locale/locales/fr/charset/police réduite.json' ]]

build clean >/dev/null
compile_pictures clean
diff -r --no-dereference incremental/data clean/data
[[ -L incremental/data/locale/fonts/terminus/font/terminus.ttf && -d incremental/data/levels ]]

said=$(build incremental)
[[ $said != *"Gathering the game's data"* ]]
