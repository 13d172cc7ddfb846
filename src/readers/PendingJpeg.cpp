#include "PendingJpeg.h"

#include "JpegDecoder.h"

#include <system_error>

namespace readers {

PendingJpeg::PendingJpeg(QByteArray data, Start start) : FData(std::move(data)) {
    // The bytes are shared with the decode, not copied.
    auto decode = [data = FData] { return DecodeJpeg(data); };
    if (start == Start::Now) {
        try {
            FImage = std::async(std::launch::async, decode);
            return;
        } catch (const std::system_error&) {
            // No thread to be had: the decode runs when the image is taken.
        }
    }
    FImage = std::async(std::launch::deferred, decode);
}

QImage PendingJpeg::Take() {
    return FImage.valid() ? FImage.get() : QImage();
}

} // namespace readers
