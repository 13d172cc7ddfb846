#include "platform/JpegDecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QImage image = platform::DecodeJpeg(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!image.isNull()) {
        // Touch the last row: a decode that claims success must have filled the image.
        volatile uchar last = image.constScanLine(image.height() - 1)[0];
        (void)last;
    }
    return 0;
}
