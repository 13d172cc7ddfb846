#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root).
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libjpeg62-turbo-dev
    libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    fonts-dejavu-core fonts-liberation2
    xvfb xauth openbox xdotool x11-utils imagemagick python3 python3-xlib libjpeg-turbo-progs
    mutter dbus-x11 xwayland qt6-wayland
    appstream desktop-file-utils
    libfontconfig-dev libqt6printsupport6 poppler-utils cups cups-client printer-driver-cups-pdf util-linux
    at-spi2-core libglib2.0-bin python3-pyatspi orca procps
)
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
