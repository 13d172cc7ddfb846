#include "platform/PendingJpeg.h"

#include "platform/JpegDecoder.h"

#include <system_error>

namespace platform {

PendingJpeg::PendingJpeg(QByteArray data) {
    auto decode = [data = std::move(data)] { return DecodeJpeg(data); };
    try {
        FImage = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // No thread to be had: the decode runs when the image is taken.
        FImage = std::async(std::launch::deferred, decode);
    }
}

QImage PendingJpeg::Take() {
    return FImage.valid() ? FImage.get() : QImage();
}

} // namespace platform
