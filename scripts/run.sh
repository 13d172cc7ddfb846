#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Without a display it starts the
# program in a virtual X server, saves a screenshot and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
TARGETS=Settings bash scripts/build.sh -DSETTINGS_BUILD_TESTS=OFF -DSETTINGS_BUILD_BENCH=OFF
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
    openbox >/dev/null 2>&1 &
    sleep 0.5
    "$1" &
    program=$!
    sleep 3
    import -window root "$2"
    kill $program 2>/dev/null
    wait $program 2>/dev/null || true
' _ "$program" "$shot"
echo "No display here: the program ran in a virtual X server. Screenshot: $shot"
