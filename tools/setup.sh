# The set-up that ./play and ./test share. They source it from the project's root.

PLAY_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev
    libcli11-dev libpng-dev libsndfile1-dev libogg-dev
    fonts-terminus
)
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-apps
    ccache mold clang-format
)

# Installs those of the given Debian packages that are missing. Only then does it need root.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu; going on in the hope that you have the like of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Takes a preset and any further options for CMake.
configure() {
    cmake --log-level=WARNING -DUMBERLOK_WERROR="${UMBERLOK_WERROR:-OFF}" --preset "$@" >/dev/null
}
