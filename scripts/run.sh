#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display it starts the
# program in a virtual X server, saves a screenshot and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
# Built for running, not debugging: no debugging information, and in unity units.
BUILD_TYPE=${BUILD_TYPE:-Release} TARGETS=Settings bash scripts/build.sh \
    -DSETTINGS_BUILD_TESTS=OFF -DSETTINGS_UNITY_BUILD=ON
program="$PWD/${BUILD_DIR:-build}/Settings"
if [[ -n "${DISPLAY:-}" ]]; then
    exec "$program"
fi
mkdir -p shots
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
shot="$PWD/shots/settings.png"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    program_file=$1 shot=$2
    # Polls for up to a minute: a busy machine takes longer than an idle one.
    wait_for() {
        for _ in $(seq 600); do
            eval "$1" >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        return 1
    }
    openbox >/dev/null 2>&1 &
    wait_for "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q \"window id\""
    "$program_file" &
    program=$!
    # The main window, then the help window that opens a moment after it.
    wait_for "xwininfo -name Setup || ! kill -0 $program"
    wait_for "xwininfo -name \"Instructions for Settings utility\" || ! kill -0 $program"
    sleep 1
    import -window root "$shot"
    kill $program 2>/dev/null
    wait $program 2>/dev/null || true
' _ "$program" "$shot"
echo "No display here: the program ran in a virtual X server. Screenshot: $shot"
