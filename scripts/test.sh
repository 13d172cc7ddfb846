#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh -DSETTINGS_BUILD_TESTS=ON -DSETTINGS_WERROR=ON
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)"
