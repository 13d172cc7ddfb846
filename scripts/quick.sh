#!/usr/bin/env bash
# The quick loop: a developer build (Debug, source by source) in build-dev/, then the unit and
# widget tests. Arguments go to ctest, e.g. quick.sh -R OptionBinding for one area. Installs only
# what the build and these suites need that is missing (scripts/deps.sh dev).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh dev
BUILD_DIR=build-dev BUILD_TYPE=Debug bash scripts/build.sh -DSETTINGS_BUILD_TESTS=ON \
    -DSETTINGS_WERROR=ON
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
ctest --test-dir build-dev --output-on-failure -j "$(nproc)" -L 'unit|widget' "$@"
