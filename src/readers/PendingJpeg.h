#pragma once

#include <QByteArray>
#include <QImage>
#include <future>

namespace readers {

// A JPEG decoded on a thread of its own, so that the decode overlaps other work (at start, the
// toolkit connecting to the display), or, when started on take, only if and when its image is
// asked for. Take() waits for the decode and hands the image over; destroying a decode that
// nobody took waits for it as well, so the thread never outlives it.
class PendingJpeg {
public:
    enum class Start { Now, OnTake };

    explicit PendingJpeg(QByteArray data, Start start = Start::Now);

    // The image as DecodeJpeg gives it (null when the bytes cannot be decoded); the second and
    // later calls give a null image.
    QImage Take();
    // The bytes being decoded.
    const QByteArray& Data() const { return FData; }

private:
    QByteArray FData;
    std::future<QImage> FImage;
};

} // namespace readers
