# Prints every installed package and every package name that an installed one provides, one a line.
installed_names() {
    dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' | awk -F'|' 'substr($1, 2, 1) == "i" {
        print $2
        n = split($3, provided, ", ")
        for (i = 1; i <= n; i++) {
            sub(/ .*/, "", provided[i])
            print provided[i]
        }
    }'
}

# Installs the Debian packages given as arguments that are neither installed nor provided by an installed
# one (sourced by run, test and bench); asks apt nothing when all are there.
install_missing() {
    local installed missing=()
    installed="$(installed_names)"
    for pkg in "$@"; do
        grep -qxF "$pkg" <<<"$installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
    libgl-dev libgsf-1-dev fonts-dejavu-core fonts-liberation2 qt6-translations-l10n qt6-multimedia-dev
    gstreamer1.0-plugins-good gstreamer1.0-plugins-bad timgm6mb-soundfont)
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev python3 python3-xlrd xvfb)
# The benchmarks, and libfreexl as their yardstick for opening a song.
BENCH_PACKAGES=(libbenchmark-dev libfreexl-dev)

# Configures and builds into build/ (or $BUILD_DIR) with the given extra CMake options.
build_tonarka() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    local build="${BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
    cmake --build "$build" --parallel
}
