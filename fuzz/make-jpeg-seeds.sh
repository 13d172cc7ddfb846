#!/usr/bin/env bash
# Writes JPEG seed candidates made from libjpeg-turbo's own test images (testimages/ of Debian's
# source package, see scripts/libjpeg-source.sh) into OUT, one per coding feature the decoder
# has a path for. The committed seeds in fuzz/corpus/jpeg are these, trimmed with -merge=1
# (fuzz/README.md). Uses cjpeg, djpeg and jpegtran of the same libjpeg-turbo version.
#   make-jpeg-seeds.sh LIBJPEG_SOURCE OUT
set -euo pipefail
images=${1:?usage: make-jpeg-seeds.sh LIBJPEG_SOURCE OUT}/testimages
out=${2:?usage: make-jpeg-seeds.sh LIBJPEG_SOURCE OUT}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The test images as they are: baseline 4:2:0 (islow and ifast DCT), arithmetic-coded, 12-bit
# (which an 8-bit libjpeg must refuse cleanly).
cp "$images/testorig.jpg" "$out/testorig.jpg"
cp "$images/testimgint.jpg" "$out/testimgint.jpg"
cp "$images/testimgari.jpg" "$out/testimgari.jpg"
cp "$images/testorig12.jpg" "$out/testorig12.jpg"

# Small crops (offsets on whole MCUs, so the sizes are exact) keep the fuzzer fast. 96 x 64 is above the fuzzer's 64 x 64 cap, so each seed takes
# the reduced-scale path too; 61 x 45 leaves partial blocks and MCUs at the right and bottom.
for size in 96x64+64+32 61x45+96+48; do
    name=${size%%+*}
    jpegtran -crop "$size" -outfile "$work/crop.jpg" "$images/testorig.jpg"
    djpeg -pnm -outfile "$work/$name.ppm" "$work/crop.jpg"
done
ppm=$work/96x64.ppm
odd=$work/61x45.ppm

make() { # NAME INPUT CJPEG-OPTIONS...
    local name=$1 input=$2
    shift 2
    cjpeg "$@" -outfile "$out/testorig-$name.jpg" "$input"
}
make s420 "$ppm" -sample 2x2
make s422 "$ppm" -sample 2x1
make s440 "$ppm" -sample 1x2
make s444 "$ppm" -sample 1x1
make s411 "$ppm" -sample 4x1
make s420-odd "$odd" -sample 2x2
make s422-odd-progressive "$odd" -sample 2x1 -progressive
make grey "$ppm" -grayscale
make grey-progressive "$odd" -grayscale -progressive
make rgb "$ppm" -rgb
make optimized "$ppm" -optimize
make progressive "$ppm" -progressive
make progressive-scans "$ppm" -scans "$images/test.scan"
make arithmetic "$ppm" -arithmetic
make arithmetic-progressive "$ppm" -arithmetic -progressive
make arithmetic-grey-restart "$odd" -arithmetic -grayscale -restart 1
make restart-rows "$ppm" -restart 1
make restart-blocks "$ppm" -restart 3B
make restart-progressive "$ppm" -progressive -restart 2B
make quality100-444 "$odd" -quality 100 -sample 1x1
make smoothed "$odd" -smooth 30 -dct float
