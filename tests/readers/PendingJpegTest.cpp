#include "PendingJpeg.h"
#include "JpegDecoder.h"
#include "JpegSamples.h"

#include <gtest/gtest.h>
#include <vector>

using readers::PendingJpeg;

// The decode on its own thread gives what the decoder gives, pixel for pixel, once.
TEST(PendingJpeg, TakesTheDecodedImageOnce) {
    const QByteArray bytes = JpegSamples::CardPhoto();
    PendingJpeg pending(bytes);
    const QImage image = pending.Take();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image, readers::DecodeJpeg(bytes));
    EXPECT_TRUE(pending.Take().isNull()) << "the image is handed over only once";
}

TEST(PendingJpeg, UndecodableBytesGiveANullImage) {
    EXPECT_TRUE(PendingJpeg(QByteArray("not a jpeg")).Take().isNull());
    EXPECT_TRUE(PendingJpeg(QByteArray()).Take().isNull());
}

// Decodes that nobody takes, or that move on, end with their owner; the sanitizer build sees
// any thread or image left behind.
TEST(PendingJpeg, UntakenAndMovedDecodesEndWithTheirOwner) {
    const QByteArray bytes = JpegSamples::CardPhoto();
    std::vector<PendingJpeg> untaken;
    for (int i = 0; i < 3; ++i)
        untaken.emplace_back(bytes);
    PendingJpeg moved = std::move(untaken.back());
    untaken.pop_back();
    EXPECT_EQ(moved.Take().size(), QSize(600, 542));
}
