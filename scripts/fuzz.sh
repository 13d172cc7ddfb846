#!/usr/bin/env bash
# The longer fuzzing run (CI runs each target for a bounded minute in scripts/test.sh).
#   fuzz.sh SECONDS [CORPUS_DIR]
# Builds the libFuzzer targets into build-fuzz/ and runs RtfFuzzer and JpegFuzzer side by side
# (one per core) for SECONDS each, starting from the committed seeds in fuzz/corpus/ and from
# what CORPUS_DIR (default: fuzz-corpus/) holds from earlier runs. What a run grows stays in
# CORPUS_DIR/rtf and CORPUS_DIR/jpeg, the fuzzers' output in CORPUS_DIR/*.log, and any crashing
# input in CORPUS_DIR/crashes/. Prints runs and coverage for each target and the files in
# CORPUS_DIR/crashes/; exits 1 if a fuzzer failed or a crash file (not a slow input) is there.
set -euo pipefail
seconds=${1:?usage: fuzz.sh SECONDS [CORPUS_DIR]}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "SECONDS must be a whole number: $seconds" >&2; exit 2; }
corpus=$(realpath -m "${2:-fuzz-corpus}")
cd "$(dirname "$0")/.."
root=$PWD

source scripts/sanitizer-env.sh
CC=clang CXX=clang++ BUILD_DIR=build-fuzz TARGETS="RtfFuzzer JpegFuzzer" bash scripts/build.sh \
    -DSETTINGS_FUZZ=ON -DSETTINGS_BUILD_TESTS=OFF -DSETTINGS_WERROR=ON

mkdir -p "$corpus/rtf" "$corpus/jpeg" "$corpus/crashes"
run() { # FUZZER NAME EXTRA-OPTIONS...
    local fuzzer=$1 name=$2
    shift 2
    build-fuzz/fuzz/"$fuzzer" "$corpus/$name" "fuzz/corpus/$name" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 -artifact_prefix="$corpus/crashes/$name-" \
        "$@" >"$corpus/$name.log" 2>&1
}
echo "Fuzzing for ${seconds} s; corpus in $corpus"
run RtfFuzzer rtf &
rtf=$!
run JpegFuzzer jpeg -dict=fuzz/jpeg.dict &
jpeg=$!
status=0
wait $rtf || status=1
wait $jpeg || status=1

# libFuzzer's last status line reads "#RUNS DONE cov: EDGES ft: FEATURES corp: UNITS/SIZE ...".
for name in rtf jpeg; do
    log=$corpus/$name.log
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    runs=$(grep -oE '^stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    edges=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
    units=$(sed -nE 's/.* corp: ([0-9]+)\/.*/\1/p' <<<"$last")
    echo "$name: ${runs:-?} runs, ${edges:-?} coverage edges, ${units:-?} corpus units ($log)"
done
# libFuzzer names what it keeps crash-, leak-, timeout-, oom- and slow-unit-; a slow unit (over
# 10 s, which a loaded machine can cause by itself) is worth a look but no failure.
slow=$(find "$corpus/crashes" -type f -name '*slow-unit-*' | sort)
crashes=$(find "$corpus/crashes" -type f ! -name '*slow-unit-*' | sort)
if [[ -n $slow ]]; then
    echo "Slow inputs:"
    echo "$slow"
fi
if [[ -n $crashes ]]; then
    echo "Crash files (reproduce with build-fuzz/fuzz/RtfFuzzer or JpegFuzzer FILE):"
    echo "$crashes"
    status=1
fi
exit $status
