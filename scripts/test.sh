#!/usr/bin/env bash
# Installs what is missing, then:
#   1. builds everything with warnings as errors (the program's sources in unity units) and
#      runs every test suite (unit, widget and end-to-end under Xvfb);
#   2. builds again with AddressSanitizer + UndefinedBehaviorSanitizer and runs every suite;
#   3. builds the libFuzzer targets with clang and runs each for a bounded time.
# QUICK=1 runs stage 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/deps.sh
jobs=$(nproc)

echo "== Stage 1: build and test"
# The program's libraries in unity units, as scripts/run.sh builds them (in a folder of this
# stage's own); stage 2 builds them source by source. The benchmarks are built to keep them
# compiling, never run.
BUILD_DIR=build-test bash scripts/build.sh -DSETTINGS_BUILD_TESTS=ON -DSETTINGS_WERROR=ON \
    -DSETTINGS_UNITY_BUILD=ON -DSETTINGS_BUILD_BENCH=ON
ctest --test-dir build-test --output-on-failure -j "$jobs"
[[ "${QUICK:-0}" == 1 ]] && exit 0

echo "== Stage 2: sanitizers"
source scripts/sanitizer-env.sh
BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh \
    -DSETTINGS_BUILD_TESTS=ON -DSETTINGS_WERROR=ON -DSETTINGS_SANITIZE=ON
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Stage 3: fuzzing"
# JpegFuzzer links its own libjpeg-turbo, built from Debian's source package with coverage
# (cmake/InstrumentedJpeg.cmake); scripts/fuzz.sh is the longer run.
CC=clang CXX=clang++ BUILD_DIR=build-fuzz TARGETS="RtfFuzzer JpegFuzzer" bash scripts/build.sh \
    -DSETTINGS_FUZZ=ON -DSETTINGS_BUILD_TESTS=OFF -DSETTINGS_WERROR=ON
for fuzzer in RtfFuzzer JpegFuzzer; do
    corpus=$(mktemp -d)
    options=()
    if [[ $fuzzer == RtfFuzzer ]]; then
        seeds=fuzz/corpus/rtf
    else
        seeds=fuzz/corpus/jpeg
        options+=(-dict=fuzz/jpeg.dict)
    fi
    build-fuzz/fuzz/$fuzzer "$corpus" "$seeds" -max_total_time="${FUZZ_SECONDS:-60}" \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "${options[@]}" 2>&1 | tail -n 12
    rm -rf "$corpus"
done
