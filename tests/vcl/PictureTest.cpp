#include "Picture.h"
#include "JpegDecoder.h"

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
    vcl::Picture picture;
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
    picture.SetImage(image);
    EXPECT_TRUE(picture.DetailImage().isNull()) << "a new main image drops the old detail";
}

// A picture given as JPEG bytes knows its size from the header and decodes only the rendering
// that is asked for: a screen shows one of the two, and the other must never take memory.
TEST(PictureJpeg, DecodesOnlyTheRenderingAskedFor) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QImage fine(12, 8, QImage::Format_RGB32);
    fine.fill(Qt::blue);
    const QByteArray imageJpeg = JpegOf(image);
    const QByteArray fineJpeg = JpegOf(fine);

    vcl::Picture dense;
    ASSERT_TRUE(dense.SetJpeg(readers::PendingJpeg(imageJpeg)));
    dense.SetDetailJpeg(readers::PendingJpeg(fineJpeg));
    EXPECT_TRUE(dense.HasGraphic());
    EXPECT_EQ(QSize(dense.Width(), dense.Height()), QSize(6, 4));
    EXPECT_EQ(dense.DetailImage(), readers::DecodeJpeg(fineJpeg));
    EXPECT_TRUE(dense.DetailDecoded());
    EXPECT_FALSE(dense.ImageDecoded()) << "the size alone must not decode the pixels";

    vcl::Picture normal;
    ASSERT_TRUE(
        normal.SetJpeg(readers::PendingJpeg(imageJpeg, readers::PendingJpeg::Start::OnTake)));
    normal.SetDetailJpeg(fineJpeg);
    EXPECT_EQ(normal.Image(), readers::DecodeJpeg(imageJpeg));
    EXPECT_EQ(normal.Image().format(), QImage::Format_RGB32);
    EXPECT_FALSE(normal.DetailDecoded());

    // A copy takes the renderings as they are: decoded pixels shared, bytes still undecoded.
    vcl::Picture copy;
    copy.Assign(normal);
    EXPECT_EQ(copy.Width(), 6);
    EXPECT_TRUE(copy.ImageDecoded());
    EXPECT_FALSE(copy.Image().isDetached()) << "decoded pixels are shared, not copied";
    EXPECT_FALSE(copy.DetailDecoded());
    EXPECT_EQ(copy.DetailImage().size(), QSize(12, 8));
}

TEST(PictureJpeg, UnreadableHeaderLeavesThePictureEmpty) {
    EXPECT_EQ(vcl::Picture().Width(), 0) << "a new picture is empty, as a null image";
    vcl::Picture picture;
    picture.SetImage(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(picture.SetJpeg(readers::PendingJpeg(QByteArray("not a jpeg"))));
    EXPECT_FALSE(picture.HasGraphic());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_TRUE(picture.Image().isNull());
}

// A printed page takes the finest rendering without leaving it decoded beside the one shown.
TEST(PictureJpeg, FinestImageIsDecodedForTheCallerAlone) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QImage fine(12, 8, QImage::Format_RGB32);
    fine.fill(Qt::blue);
    vcl::Picture picture;
    picture.SetJpeg(readers::PendingJpeg(JpegOf(image), readers::PendingJpeg::Start::OnTake));
    EXPECT_EQ(picture.FinestImage().size(), QSize(6, 4)) << "no finer rendering: the main one";
    picture.SetDetailJpeg(JpegOf(fine));
    EXPECT_EQ(picture.FinestImage(), readers::DecodeJpeg(JpegOf(fine)));
    EXPECT_FALSE(picture.DetailDecoded());
    EXPECT_FALSE(picture.ImageDecoded());
    picture.DetailImage();
    EXPECT_FALSE(picture.FinestImage().isDetached()) << "held pixels are shared, not decoded again";
}
