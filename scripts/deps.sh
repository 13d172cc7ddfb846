#!/usr/bin/env bash
# Installs what is missing on Debian 12 (run as root).
#   deps.sh run   what building and running the program needs (and the screenshot run
#                 without a display: Xvfb, openbox, ImageMagick)
#   deps.sh       that and what the test suites, the benchmarks and the fuzzers need
set -euo pipefail
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg62-turbo-dev
    libfontconfig-dev libqt6printsupport6
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-dejavu-core fonts-liberation2 fonts-wqy-microhei
    xvfb xauth openbox imagemagick
)
test_packages=(
    qt6-base-private-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xdotool x11-utils python3 python3-xlib libjpeg-turbo-progs
    mutter dbus-x11 xwayland qt6-wayland
    appstream desktop-file-utils
    poppler-utils cups cups-client printer-driver-cups-pdf util-linux
    at-spi2-core libglib2.0-bin python3-pyatspi orca procps
    adwaita-qt6
)
packages=("${run_packages[@]}")
[[ "${1:-all}" == run ]] || packages+=("${test_packages[@]}")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
