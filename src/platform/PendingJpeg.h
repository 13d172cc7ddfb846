#pragma once

#include <QByteArray>
#include <QImage>
#include <future>

namespace platform {

// A JPEG decoded on a thread of its own, so that the decode overlaps other work (at start, the
// toolkit connecting to the display). Take() waits for the decode and hands the image over;
// destroying a decode that nobody took waits for it as well, so the thread never outlives it.
class PendingJpeg {
public:
    explicit PendingJpeg(QByteArray data);

    // The image as DecodeJpeg gives it (null when the bytes cannot be decoded); the second and
    // later calls give a null image.
    QImage Take();

private:
    std::future<QImage> FImage;
};

} // namespace platform
