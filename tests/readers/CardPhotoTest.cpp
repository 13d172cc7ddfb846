#include "JpegDecoder.h"

#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>

// The photograph that the main window embeds, checked against what its layout relies on:
// the encoding, the size, the white surround and the four jumper blocks under the circles.
namespace {

QByteArray CardJpegBytes() {
    QFile file(QStringLiteral(SETTINGS_SOURCE_DIR "/resources/card.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Luma(QRgb pixel) {
    return (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
}

// The payload of the first marker segment of the given type before the scans, if any.
std::optional<QByteArray> Segment(const QByteArray& jpeg, uchar marker) {
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar type = uchar(jpeg[at + 1]);
        const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
        if (type == marker)
            return jpeg.mid(at + 4, length - 2);
        if (type == 0xDA) // start of scan: no headers follow
            break;
        at += 2 + length;
    }
    return std::nullopt;
}

class CardPhoto : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Bytes = CardJpegBytes();
        Photo = readers::DecodeJpeg(Bytes);
    }
    static void TearDownTestSuite() {
        Bytes.clear();
        Photo = QImage();
    }

    static inline QByteArray Bytes;
    static inline QImage Photo;
};

TEST_F(CardPhoto, IsAProgressiveJfifWithTheLayoutsEncoding) {
    ASSERT_GE(Bytes.size(), 4) << "resources/card.jpg is missing";
    EXPECT_EQ(uchar(Bytes[0]), 0xFF);
    EXPECT_EQ(uchar(Bytes[1]), 0xD8);

    const auto jfif = Segment(Bytes, 0xE0);
    ASSERT_TRUE(jfif.has_value()) << "no APP0 segment";
    ASSERT_GE(jfif->size(), 12);
    EXPECT_EQ(jfif->left(5), QByteArray("JFIF", 5));
    EXPECT_EQ(uchar((*jfif)[5]), 1) << "JFIF major version";
    EXPECT_EQ(uchar((*jfif)[6]), 1) << "JFIF minor version";
    EXPECT_EQ(uchar((*jfif)[7]), 1) << "density in dots per inch";
    EXPECT_EQ((uchar((*jfif)[8]) << 8) | uchar((*jfif)[9]), 150);
    EXPECT_EQ((uchar((*jfif)[10]) << 8) | uchar((*jfif)[11]), 150);

    EXPECT_FALSE(Segment(Bytes, 0xC0).has_value()) << "baseline frame instead of progressive";
    const auto frame = Segment(Bytes, 0xC2);
    ASSERT_TRUE(frame.has_value()) << "no progressive frame header";
    ASSERT_GE(frame->size(), 15);
    EXPECT_EQ(uchar((*frame)[0]), 8) << "sample precision";
    EXPECT_EQ(uchar((*frame)[5]), 3) << "components";
    EXPECT_EQ(uchar((*frame)[7]), 0x22) << "luma sampling";
    EXPECT_EQ(uchar((*frame)[10]), 0x11) << "Cb sampling";
    EXPECT_EQ(uchar((*frame)[13]), 0x11) << "Cr sampling";

    // About the size of the photograph the layout was made with (44,463 bytes).
    EXPECT_GE(Bytes.size(), 40000);
    EXPECT_LE(Bytes.size(), 50000);
}

TEST_F(CardPhoto, DecodesTo600By542WithWhiteCorners) {
    ASSERT_FALSE(Photo.isNull()) << "the decoder refused resources/card.jpg";
    EXPECT_EQ(Photo.width(), 600);
    EXPECT_EQ(Photo.height(), 542);
    for (const QPoint corner : {QPoint(0, 0), QPoint(599, 0), QPoint(0, 541), QPoint(599, 541),
                                QPoint(300, 2), QPoint(590, 120)}) {
        const QRgb pixel = Photo.pixel(corner);
        EXPECT_GE(std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}), 240)
            << "at " << corner.x() << "," << corner.y() << ": "
            << testsupport::RgbAt(Photo, corner.x(), corner.y()).toStdString();
    }
}

struct JumperBox {
    const char* name;
    QRect box; // the highlight circle's bounds in the layout
};

std::ostream& operator<<(std::ostream& out, const JumperBox& jumper) {
    return out << jumper.name;
}

class CardPhotoJumper : public CardPhoto, public ::testing::WithParamInterface<JumperBox> {};

// A block of black plastic with its shunt fills the middle of each circle; around it is the
// green board, never the white background.
TEST_P(CardPhotoJumper, DarkBlockLiesUnderTheCircle) {
    ASSERT_FALSE(Photo.isNull());
    const QRect box = GetParam().box;
    long sum = 0;
    int darkest = 255;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int luma = Luma(Photo.pixel(x, y));
            sum += luma;
            darkest = std::min(darkest, luma);
        }
    EXPECT_LT(sum / (box.width() * box.height()), 130) << "the circle's box is not on the card";
    EXPECT_LT(darkest, 60) << "nothing as dark as a header or its shunt in the circle's box";
    const QPoint centre = box.center();
    const QRgb middle = Photo.pixel(centre);
    const bool bareBoard =
        qGreen(middle) > qRed(middle) + 20 && qGreen(middle) > qBlue(middle) + 20;
    EXPECT_FALSE(bareBoard) << "bare board at the circle's centre: "
                            << testsupport::RgbAt(Photo, centre.x(), centre.y()).toStdString();
    EXPECT_LT(Luma(middle), 110) << "no jumper block at the circle's centre: "
                                 << testsupport::RgbAt(Photo, centre.x(), centre.y()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Circles, CardPhotoJumper,
                         ::testing::Values(JumperBox{"OutputTermination", QRect(125, 224, 32, 20)},
                                           JumperBox{"Protocol", QRect(159, 224, 42, 20)},
                                           JumperBox{"InputTermination", QRect(202, 224, 28, 20)},
                                           JumperBox{"Clock", QRect(232, 224, 38, 20)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The double-density photograph must be the same picture, only finer: reduced to the normal
// size it matches the normal photograph up to the encoder's and the filters' small differences.
TEST_F(CardPhoto, DoubleDensityCopyIsTheSamePictureAtTwiceTheSize) {
    QFile file(QStringLiteral(SETTINGS_SOURCE_DIR "/resources/card@2x.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "resources/card@2x.jpg is missing";
    const QImage detail = readers::DecodeJpeg(file.readAll());
    ASSERT_EQ(detail.size(), Photo.size() * 2);

    const QImage reduced =
        detail.scaled(Photo.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    const QImage normal = Photo.convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    int far = 0;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x) {
            const int delta = std::abs(Luma(reduced.pixel(x, y)) - Luma(normal.pixel(x, y)));
            difference += delta;
            far += delta > 64 ? 1 : 0;
        }
    const double mean = double(difference) / (normal.width() * normal.height());
    EXPECT_LT(mean, 6.0);
    EXPECT_LT(far, normal.width() * normal.height() / 200) << "pixels that differ widely";
}
