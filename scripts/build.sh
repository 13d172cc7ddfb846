#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR; each script has a folder of its own). Arguments go to cmake's configure step;
# $TARGETS, when set, names the targets to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
target_args=()
for target in ${TARGETS:-}; do
    target_args+=(--target "$target")
done
cmake --build "$build_dir" -j "$(nproc)" "${target_args[@]}"
