#!/usr/bin/env bash
# Builds the Debian package from a finished build, then checks what a user installing it gets:
# the files in their places, dependencies that name the shared libraries, a program whose
# libraries all resolve and that starts and keeps running from the unpacked tree.
# Usage: check_deb.sh <build dir>
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'kill "${program:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

fail() { echo "FAIL: $*"; exit 1; }

contents=$(dpkg-deb -c "$deb")
# The stub driver goes into a system library folder, where the program looks for it.
grep -Eq " \./usr/lib/([a-z0-9_]+-linux-gnu[a-z0-9_]*/)?libNUVDRV\.so\$" <<<"$contents" ||
    fail "libNUVDRV.so is not in a system library folder"
for path in ./usr/bin/Settings ./usr/share/applications/com.kirvo.settings.desktop \
    ./usr/share/metainfo/com.kirvo.settings.metainfo.xml; do
    grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done
for size in 16 32 48 64 128 256; do
    icon=./usr/share/icons/hicolor/${size}x${size}/apps/com.kirvo.settings.png
    grep -q " $icon\$" <<<"$contents" || fail "$icon is not in the package"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done

dpkg-deb -x "$deb" "$work/root"
program_file=$work/root/usr/bin/Settings
unresolved=$(ldd "$program_file" | grep "not found" || true)
[[ -z $unresolved ]] || fail "unresolved libraries: $unresolved"

# The unpacked program starts and stays up; it is then stopped from outside.
runtime=$work/runtime
mkdir -m 700 "$runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$program_file" >"$work/run.log" 2>&1 &
program=$!
sleep 3
kill -0 "$program" 2>/dev/null || { cat "$work/run.log"; fail "the program did not keep running"; }
echo "the unpacked program started and kept running"
