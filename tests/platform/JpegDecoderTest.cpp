/*
 * Checks the JPEG decoder with a photograph from the source tree: intact, it must decode at its
 * full size; cut short, with a huge claimed size or over a limit, it must give a null image. The
 * damaged inputs are made from the bytes of that one good file, so a refusal can be traced to the
 * change made. The last test goes through Picture instead and counts its change signals.
 */
#include "platform/JpegDecoder.h"
#include "platform/Picture.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::DecodeJpeg;
using platform::JpegLimits;

namespace {

// A file that cannot be opened records a test failure and gives an empty array, but does not stop
// the calling test.
QByteArray CardPhoto() {
    QFile file(SETTINGS_SOURCE_DIR "/resources/card.jpg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Offset of the frame header's height field (SOFn marker + length + precision).
qsizetype FrameSizeOffset(const QByteArray& jpeg) {
    // Starts after the two-byte start marker. The bound keeps all four size bytes, i + 5 to i + 8,
    // inside the data.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2)
            return i + 5;
    }
    return -1;
}

} // namespace

TEST(JpegDecoder, DecodesTheCardPhotographAtItsNativeSize) {
    const QImage image = DecodeJpeg(CardPhoto());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(600, 542));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The photograph lies on a white background.
    const QRgb corner = image.pixel(0, 0);
    EXPECT_GT(qRed(corner), 230);
    EXPECT_GT(qGreen(corner), 230);
    EXPECT_GT(qBlue(corner), 230);
}

TEST(JpegDecoder, TruncatedDataGivesNoPicture) {
    const QByteArray photo = CardPhoto();
    // From no data at all, through the bare start marker, to a file that lacks just its last ten
    // bytes.
    for (const qsizetype length :
         {qsizetype(0), qsizetype(2), qsizetype(100), photo.size() / 2, photo.size() - 10})
        EXPECT_TRUE(DecodeJpeg(photo.left(length)).isNull()) << "length " << length;
}

TEST(JpegDecoder, CorruptDataNeverCrashesAndGivesNoPictureOrTheRightSize) {
    const QByteArray photo = CardPhoto();
    int rejected = 0;
    for (qsizetype offset = 20; offset < photo.size(); offset += 397) {
        QByteArray damaged = photo;
        // XOR with a nonzero mask always alters the byte, so no round decodes the intact file by
        // accident.
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x5A);
        const QImage image = DecodeJpeg(damaged);
        if (image.isNull())
            ++rejected;
        else
            EXPECT_EQ(image.size(), QSize(600, 542)) << "offset " << offset;
    }
    // Most flips land in entropy-coded data, which libjpeg reports as corrupt.
    EXPECT_GT(rejected, 0);
}

TEST(JpegDecoder, HeaderClaimingAHugeSizeIsRefusedBeforeAnyAllocation) {
    QByteArray photo = CardPhoto();
    const qsizetype offset = FrameSizeOffset(photo);
    // Stops the test when no frame header was found, as the loop below would otherwise write from
    // index -1.
    ASSERT_GT(offset, 0);
    for (int i = 0; i < 4; ++i)
        photo[offset + i] = static_cast<char>(0xFF); // 65535 x 65535
    EXPECT_TRUE(DecodeJpeg(photo).isNull());
}

TEST(JpegDecoder, LimitsOnScansAndMemoryStopTheDecode) {
    const QByteArray photo = CardPhoto();
    JpegLimits fewScans;
    fewScans.maxScans = 1; // the photograph is progressive: it has several scans
    EXPECT_TRUE(DecodeJpeg(photo, fewScans).isNull());

    JpegLimits littleMemory;
    // 65,536 bytes, while the coefficients of a progressive file, which libjpeg holds for the
    // whole picture, take two bytes per sample: 650,400 for 600 x 542 in one component alone.
    littleMemory.maxMemoryBytes = 64 * 1024;
    EXPECT_TRUE(DecodeJpeg(photo, littleMemory).isNull());
}

TEST(JpegDecoder, NonJpegDataGivesNoPicture) {
    EXPECT_TRUE(DecodeJpeg(QByteArray("GIF89a not a jpeg")).isNull());
    EXPECT_TRUE(DecodeJpeg(QByteArray(4096, '\0')).isNull());
}

// The failed load counts as a change too, because it clears the photograph loaded before it: two
// loads, two signals.
TEST(Picture, ReportsEveryChangeAndStaysEmptyOnBadData) {
    platform::Picture picture;
    QSignalSpy changes(&picture, &platform::Picture::Changed);
    EXPECT_TRUE(picture.LoadFromJpeg(CardPhoto()));
    EXPECT_EQ(picture.Width(), 600);
    EXPECT_FALSE(picture.LoadFromJpeg(QByteArray("junk")));
    EXPECT_FALSE(picture.HasGraphic());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(changes.count(), 2);
}
