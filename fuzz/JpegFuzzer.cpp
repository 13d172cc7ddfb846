#include "JpegDecoder.h"

#include <cstdint>

namespace {

void Decode(const QByteArray& data, const readers::JpegLimits& limits) {
    const QImage image = readers::DecodeJpeg(data, limits);
    if (!image.isNull()) {
        // Touch the last row: a decode that claims success must have filled the image.
        volatile uchar last = image.constScanLine(image.height() - 1)[0];
        (void)last;
        if (static_cast<long>(image.width()) * image.height() > limits.maxPixels)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The program's own limits, then a pixel cap so small that inputs of fuzzing size take the
    // reduced-scale path too.
    Decode(bytes, readers::JpegLimits());
    readers::JpegLimits small;
    small.maxPixels = 64 * 64;
    small.maxMemoryBytes = readers::JpegLimits::MemoryFor(small.maxPixels);
    Decode(bytes, small);
    return 0;
}
