/*
 * Checks the finer image that a picture can carry beside its main one: it is set from JPEG bytes,
 * leaves the picture's own size alone and goes when a main image is set.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray JpegOf(const QImage& image) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return jpeg;
}

} // namespace

// A finer rendering belongs to the main image it was given with.
TEST(PictureDetail, IsDroppedWithANewImageAndIgnoredWhenUndecodable) {
    platform::Picture picture;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture.SetImage(image);
    picture.SetDetailJpeg(QByteArray("not a jpeg"));
    EXPECT_TRUE(picture.DetailImage().isNull());

    QImage fine(8, 8, QImage::Format_RGB32);
    fine.fill(Qt::blue);
    picture.SetDetailJpeg(JpegOf(fine));
    EXPECT_EQ(picture.DetailImage().size(), QSize(8, 8));
    EXPECT_EQ(picture.Width(), 4) << "the picture's size stays the main image's";
    // Even the same image set again counts as new and drops the detail.
    picture.SetImage(image);
    EXPECT_TRUE(picture.DetailImage().isNull()) << "a new main image drops the old detail";
}
