#!/usr/bin/env bash
# Builds the Debian package from a finished build, then checks it as a Debian maintainer and a
# user installing it would: lintian finds nothing to report; the command, its manual page, the
# copyright file, the changelog and the desktop files are in their places, and the stub card
# driver is not; the dependencies name the shared libraries; and the command unpacked into a
# scratch root starts in a virtual X server and maps a window whose class is the one that the
# desktop entry names.
# Usage: check_deb.sh <build dir>
set -euo pipefail
build_dir=$1
command_name=nx-ser-1-settings
work=$(mktemp -d)
trap 'kill "${program:-}" "${server:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

# Every tag of level warning or above fails; what lintian says is shown either way.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }
tags=$(grep -v "root privileges" "$work/lintian.log" || true)
echo "lintian: ${tags:-no tags}"

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/$command_name ./usr/share/man/man1/$command_name.1.gz \
    ./usr/share/doc/$command_name/copyright ./usr/share/doc/$command_name/changelog.Debian.gz \
    ./usr/share/applications/com.kirvo.settings.desktop \
    ./usr/share/metainfo/com.kirvo.settings.metainfo.xml; do
    grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done
for size in 16 32 48 64 128 256; do
    icon=./usr/share/icons/hicolor/${size}x${size}/apps/com.kirvo.settings.png
    grep -q " $icon\$" <<<"$contents" || fail "$icon is not in the package"
done
# The stub driver is for the tests: a package must not put a stand-in where the card maker's
# library belongs. Without a library there is nothing for ldconfig to do either.
! grep -qi "nuvdrv" <<<"$contents" || fail "the package carries the stub driver"
! grep -q "\.so" <<<"$contents" || fail "the package carries a shared library"
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | xargs)
[[ $control == "control md5sums" ]] || fail "control files beyond control and md5sums: $control"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 libcups2 fonts-dejavu-core; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done

dpkg-deb -x "$deb" "$work/root"
root=$work/root
program_file=$root/usr/bin/$command_name
unresolved=$(ldd "$program_file" | grep "not found" || true)
[[ -z $unresolved ]] || fail "unresolved libraries: $unresolved"
! readelf -S "$program_file" | grep -Eq "\.symtab|\.debug_" || fail "the command is not stripped"
# The print service's library is loaded when something is printed, not at every start.
! readelf -d "$program_file" | grep -q "libcups" || fail "the command links libcups"

# The manual page: section 1, compressed, and man reads it without a complaint.
manual=$root/usr/share/man/man1/$command_name.1.gz
gzip -t "$manual" || fail "the manual page is not gzip'd"
complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$manual" 2>&1 >"$work/man.txt") ||
    fail "man cannot read the manual page: $complaints"
[[ -z $complaints ]] || fail "man complains about the manual page: $complaints"
grep -q "^NAME" "$work/man.txt" && grep -Eq "^ +$command_name +- " "$work/man.txt" ||
    fail "the manual page has no NAME line for $command_name"

# The desktop entry starts the installed command and names the window class it will have.
entry=$root/usr/share/applications/com.kirvo.settings.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ ${exec_line%% *} == "$command_name" ]] || fail "the desktop entry starts '$exec_line'"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wm_class ]] || fail "the desktop entry has no StartupWMClass"

# The unpacked command in a virtual X server of its own: it maps its main window.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
runtime=$work/runtime
mkdir -m 700 "$runtime"
(cd "$work" && env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$program_file" >"$work/run.log" 2>&1) &
program=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Setup$' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    kill -0 "$program" 2>/dev/null || { cat "$work/run.log"; fail "the command ended at its start"; }
    sleep 0.1
done
[[ -n $window ]] || { cat "$work/run.log"; fail "the command mapped no main window"; }
class_line=$(xprop -id "$window" WM_CLASS)
echo "installed command's window: $class_line; desktop entry: StartupWMClass=$wm_class"
# WM_CLASS is "instance", "class"; docks match the class against StartupWMClass.
[[ $class_line == *", \"$wm_class\"" ]] || fail "the window's class does not match StartupWMClass"
echo "the installed command started and mapped its window"
