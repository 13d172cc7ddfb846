#!/usr/bin/env bash
# Unpacks Debian's source package of the libjpeg-turbo that the program links (the version of
# the installed libjpeg62-turbo) into DEST, for the fuzz build's instrumented copy.
#   libjpeg-source.sh DEST
# Needs the archive's source index (a deb-src entry) and dpkg-dev: scripts/deps.sh sets up both.
set -euo pipefail
dest=${1:?usage: libjpeg-source.sh DEST}
[[ -f "$dest/jdapimin.c" ]] && exit 0

binary=libjpeg62-turbo:$(dpkg --print-architecture)
package=$(dpkg-query -W -f='${source:Package}' "$binary")
version=$(dpkg-query -W -f='${source:Version}' "$binary")
mkdir -p "$(dirname "$dest")"
work=$(mktemp -d "${dest%/}.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
if ! apt-get source -qq "$package=$version" >apt-source.log 2>&1; then
    cat apt-source.log >&2
    echo "apt-get source $package=$version failed: run scripts/deps.sh (it adds the deb-src entry)" >&2
    exit 1
fi
tree=$(find . -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)
[[ -n "$tree" && -f "$tree/jdapimin.c" ]] || { echo "no unpacked $package source in $work" >&2; exit 1; }
rm -rf "$dest"
mv "$tree" "$dest"
echo "$package $version" >"$dest/.debian-version"
