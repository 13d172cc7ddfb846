#!/usr/bin/env bash
# Installs what is missing on Debian 12 (run as root).
#   deps.sh run   what building and running the program needs (and the screenshot run
#                 without a display: Xvfb, openbox, xwininfo, ImageMagick)
#   deps.sh dev   that and what the unit and widget suites need (scripts/quick.sh)
#   deps.sh       that and what every suite, the benchmarks and the fuzzers need
set -euo pipefail
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg62-turbo-dev libxcb1-dev
    libfontconfig-dev libqt6printsupport6 libcups2-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
    xvfb xauth openbox x11-utils imagemagick
)
dev_packages=(
    qt6-base-private-dev libgtest-dev libgmock-dev python3
)
test_packages=(
    libbenchmark-dev clang libclang-rt-14-dev
    xdotool python3-xlib libjpeg-turbo-progs
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    mutter dbus-x11 xwayland qt6-wayland
    appstream desktop-file-utils
    poppler-utils cups cups-client printer-driver-cups-pdf util-linux
    at-spi2-core libglib2.0-bin python3-pyatspi orca procps
    dpkg-dev lintian icewm
    adwaita-qt6
)
packages=("${run_packages[@]}")
[[ "${1:-all}" == run ]] || packages+=("${dev_packages[@]}")
[[ "${1:-all}" == run || "${1:-all}" == dev ]] || packages+=("${test_packages[@]}")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
update=$((${#missing[@]} > 0))

# The fuzz build compiles libjpeg-turbo from Debian's source package of the version the program
# links (scripts/libjpeg-source.sh), so the archive's source index is wanted too: a deb-src
# entry for the same archives and suites as the binary ones, added once.
if [[ "${1:-all}" == all ]]; then
    lists=/etc/apt/sources.list.d
    if ! grep -qsE '^(Types:.*\bdeb-src\b|deb-src[[:space:]])' /etc/apt/sources.list "$lists"/*.sources \
        "$lists"/*.list; then
        if [[ -f $lists/debian.sources ]]; then
            sed 's/^Types:.*$/Types: deb-src/' "$lists/debian.sources" >"$lists/debian-src.sources"
        else
            sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$lists/debian-src.list"
        fi
        echo "Added the Debian source archives to apt's sources"
        update=1
    fi
    apt-cache showsrc libjpeg-turbo 2>/dev/null | grep -q '^Package:' || update=1
fi

if ((update)); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
fi
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
