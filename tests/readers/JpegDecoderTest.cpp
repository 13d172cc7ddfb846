#include "JpegDecoder.h"
#include "Picture.h"

#include "JpegSamples.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

using readers::DecodeJpeg;
using readers::JpegLimits;

namespace {

// Offset of the frame header's height field (SOFn marker + length + precision).
qsizetype FrameSizeOffset(const QByteArray& jpeg) {
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xC2)
            return i + 5;
    }
    return -1;
}

} // namespace

TEST(JpegDecoder, DecodesTheCardPhotographAtItsNativeSize) {
    const QImage image = DecodeJpeg(JpegSamples::CardPhoto());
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
    const QByteArray photo = JpegSamples::CardPhoto();
    for (const qsizetype length :
         {qsizetype(0), qsizetype(2), qsizetype(100), photo.size() / 2, photo.size() - 10})
        EXPECT_TRUE(DecodeJpeg(photo.left(length)).isNull()) << "length " << length;
}

TEST(JpegDecoder, CorruptDataNeverCrashesAndGivesNoPictureOrTheRightSize) {
    const QByteArray photo = JpegSamples::CardPhoto();
    int rejected = 0;
    for (qsizetype offset = 20; offset < photo.size(); offset += 397) {
        QByteArray damaged = photo;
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
    QByteArray photo = JpegSamples::CardPhoto();
    const qsizetype offset = FrameSizeOffset(photo);
    ASSERT_GT(offset, 0);
    for (int i = 0; i < 4; ++i)
        photo[offset + i] = static_cast<char>(0xFF); // 65535 x 65535
    EXPECT_TRUE(DecodeJpeg(photo).isNull());
}

// Found by fuzzing: 814 bytes of arithmetic-coded data whose frame claims 63203 x 12437 pixels.
// libjpeg fills the missing data with zeros and decodes every block, which took 25 s at the
// reduced scale that fits the pixel cap; the stored size is over the limit, so nothing is
// decoded.
TEST(JpegDecoder, TinyFileClaimingHundredsOfMegapixelsIsRefusedAtItsHeader) {
    const QByteArray bomb =
        testsupport::TestData("jpeg/arithmetic-786-megapixels-from-814-bytes.jpg");
    ASSERT_EQ(bomb.size(), 814);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(DecodeJpeg(bomb).isNull());
    EXPECT_EQ(readers::JpegSize(bomb), QSize(0, 0));
    EXPECT_LT(clock.elapsed(), 1000) << "refused from the header, not decoded";

    JpegLimits larger;
    larger.maxSourcePixels = 1024L * 1024 * 1024;
    EXPECT_EQ(readers::JpegSize(bomb, larger), QSize(63203 / 8 + 1, 12437 / 8 + 1))
        << "the header itself reads, at the reduced scale that fits the pixel cap";
}

TEST(JpegDecoder, LimitsOnScansAndMemoryStopTheDecode) {
    const QByteArray photo = JpegSamples::CardPhoto();
    JpegLimits fewScans;
    fewScans.maxScans = 1; // the photograph is progressive: it has several scans
    EXPECT_TRUE(DecodeJpeg(photo, fewScans).isNull());

    JpegLimits littleMemory;
    littleMemory.maxMemoryBytes = 64 * 1024;
    EXPECT_TRUE(DecodeJpeg(photo, littleMemory).isNull());
}

TEST(JpegDecoder, NonJpegDataGivesNoPicture) {
    EXPECT_TRUE(DecodeJpeg(QByteArray("GIF89a not a jpeg")).isNull());
    EXPECT_TRUE(DecodeJpeg(QByteArray(4096, '\0')).isNull());
}

TEST(Picture, ReportsEveryChangeAndStaysEmptyOnBadData) {
    vcl::Picture picture;
    QSignalSpy changes(&picture, &vcl::Picture::Changed);
    EXPECT_TRUE(picture.LoadFromJpeg(JpegSamples::CardPhoto()));
    EXPECT_EQ(picture.Width(), 600);
    EXPECT_FALSE(picture.LoadFromJpeg(QByteArray("junk")));
    EXPECT_FALSE(picture.HasGraphic());
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(changes.count(), 2);
}

namespace {

using Ink = JpegSamples::Ink;
using Maker = std::function<QByteArray(JpegSamples&)>;
using Damage = std::function<QByteArray(const QByteArray&)>;

Maker Cjpeg(QStringList options, int width = 96, int height = 80) {
    return [=](JpegSamples& samples) {
        return samples.Cjpeg(options, JpegSamples::Pattern(width, height));
    };
}

Maker FourComponent(Ink ink, bool adobeMarker, bool progressive = false) {
    return [=](JpegSamples&) {
        return JpegSamples::WriteFourComponent(72, 56, ink, adobeMarker, progressive);
    };
}

Maker Jpegtran(QStringList options, Maker source) {
    return [=](JpegSamples& samples) {
        return samples.Run(QStringLiteral("jpegtran"), options, source(samples));
    };
}

// One scan per component: a sequential file that libjpeg must buffer whole, like a progressive one.
Maker ScanPerComponent() {
    return [](JpegSamples& samples) {
        const QString script = samples.WriteFile(QStringLiteral("scans"), "0;\n1;\n2;\n");
        return samples.Cjpeg({QStringLiteral("-scans"), script}, JpegSamples::Pattern(96, 80));
    };
}

QByteArray WithoutEndMarker(const QByteArray& jpeg) {
    return jpeg.endsWith("\xFF\xD9") ? jpeg.chopped(2) : QByteArray();
}

QByteArray CutAt(const QByteArray& jpeg, double fraction) {
    return jpeg.left(static_cast<qsizetype>(jpeg.size() * fraction));
}

// Cut right before the last scan: every scan before it is whole, the file just ends early.
QByteArray WithoutLastScan(const QByteArray& jpeg) {
    return jpeg.left(jpeg.lastIndexOf("\xFF\xDA"));
}

QByteArray StrayBytesAfterFirstSegment(const QByteArray& jpeg) {
    const int length = (uchar(jpeg[4]) << 8) | uchar(jpeg[5]);
    return QByteArray(jpeg).insert(4 + length, "\x12\x34\x56");
}

QByteArray StrayBytesBeforeEndMarker(const QByteArray& jpeg) {
    return QByteArray(jpeg).insert(jpeg.size() - 2, "\x12\x34\x56");
}

// cjpeg writes a JFIF 1.01 header first; the version bytes follow "JFIF\0".
QByteArray JfifVersion201(const QByteArray& jpeg) {
    if (jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
        return {};
    QByteArray changed = jpeg;
    changed[11] = 2;
    changed[12] = 1;
    return changed;
}

struct SampleCase {
    std::string name;
    Maker make;
    Damage damage = nullptr; // what the decoder is given instead; djpeg reads the intact file
};

void PrintTo(const SampleCase& sample, std::ostream* out) {
    *out << sample.name;
}

template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class DecodesAsDjpegDoes : public ::testing::TestWithParam<SampleCase> {};

// Files of every kind, and files with damage that leaves the picture whole, give djpeg's
// picture of the intact file, to the last bit: CMYK too, whose conversion rounds as djpeg's.
TEST_P(DecodesAsDjpegDoes, SamePixels) {
    JpegSamples samples;
    const QByteArray intact = GetParam().make(samples);
    ASSERT_FALSE(intact.isEmpty()) << samples.Error().toStdString();
    const QImage reference = samples.Djpeg(intact);
    ASSERT_FALSE(reference.isNull()) << samples.Error().toStdString();
    const QByteArray given = GetParam().damage ? GetParam().damage(intact) : intact;
    ASSERT_FALSE(given.isEmpty());

    const QImage image = DecodeJpeg(given);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), reference.size());
    EXPECT_EQ(JpegSamples::MaxChannelDifference(image, reference), 0)
        << "largest difference of a channel from djpeg's picture (-1: other size)";
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, DecodesAsDjpegDoes,
    ::testing::Values(
        SampleCase{"TheCardPhotograph", [](JpegSamples&) { return JpegSamples::CardPhoto(); }},
        SampleCase{"CmykWithAdobeMarker", FourComponent(Ink::Cmyk, true)},
        SampleCase{"YcckWithAdobeMarker", FourComponent(Ink::Ycck, true)},
        SampleCase{"CmykWithoutAdobeMarker", FourComponent(Ink::Cmyk, false)},
        // Without the marker nothing tells YCCK from CMYK: it reads as CMYK, as in djpeg.
        SampleCase{"YcckWithoutAdobeMarker", FourComponent(Ink::Ycck, false)},
        SampleCase{"CmykProgressive", FourComponent(Ink::Cmyk, true, true)},
        SampleCase{"YcckMadeProgressiveByJpegtran",
                   Jpegtran({"-progressive"}, FourComponent(Ink::Ycck, true))},
        SampleCase{"Grayscale", Cjpeg({"-grayscale"})}, SampleCase{"StoredAsRgb", Cjpeg({"-rgb"})},
        SampleCase{"Subsampled422WithRestarts", Cjpeg({"-sample", "2x1", "-restart", "1"})},
        SampleCase{"ArithmeticCoded", Cjpeg({"-arithmetic"})},
        SampleCase{"OneScanPerComponent", ScanPerComponent()},
        SampleCase{"BaselineWithoutEndMarker", Cjpeg({}), WithoutEndMarker},
        SampleCase{"ProgressiveWithoutEndMarker", Cjpeg({"-progressive"}), WithoutEndMarker},
        SampleCase{"CmykProgressiveWithoutEndMarker", FourComponent(Ink::Cmyk, true, true),
                   WithoutEndMarker},
        SampleCase{"OneScanPerComponentWithoutEndMarker", ScanPerComponent(), WithoutEndMarker},
        SampleCase{"StrayBytesBetweenHeaderSegments", Cjpeg({}), StrayBytesAfterFirstSegment},
        SampleCase{"StrayBytesAfterTheScan", Cjpeg({"-progressive"}), StrayBytesBeforeEndMarker},
        SampleCase{"JfifVersion201", Cjpeg({}), JfifVersion201}),
    CaseName<SampleCase>);

class DamageThatLosesPartsIsRefused : public ::testing::TestWithParam<SampleCase> {};

// A picture is never shown half decoded: data that ends inside a scan, or before all scans of a
// multi-scan file have come, gives no picture, although its intact file decodes.
TEST_P(DamageThatLosesPartsIsRefused, GivesNoPicture) {
    JpegSamples samples;
    const QByteArray intact = GetParam().make(samples);
    ASSERT_FALSE(intact.isEmpty()) << samples.Error().toStdString();
    ASSERT_FALSE(DecodeJpeg(intact).isNull());
    const QByteArray given = GetParam().damage(intact);
    ASSERT_FALSE(given.isEmpty());
    ASSERT_NE(given, intact);
    EXPECT_TRUE(DecodeJpeg(given).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, DamageThatLosesPartsIsRefused,
    ::testing::Values(
        SampleCase{"BaselineCutInsideTheScan", Cjpeg({}),
                   [](const QByteArray& jpeg) { return CutAt(jpeg, 0.7); }},
        SampleCase{"RestartIntervalsCutInsideTheScan", Cjpeg({"-restart", "1"}),
                   [](const QByteArray& jpeg) { return CutAt(jpeg, 0.7); }},
        SampleCase{"CmykCutInsideTheScan", FourComponent(Ink::Cmyk, true),
                   [](const QByteArray& jpeg) { return CutAt(jpeg, 0.7); }},
        SampleCase{"ProgressiveCutInsideAScan", Cjpeg({"-progressive"}),
                   [](const QByteArray& jpeg) { return CutAt(jpeg, 0.4); }},
        SampleCase{"ProgressiveWithoutItsLastScan", Cjpeg({"-progressive"}), WithoutLastScan},
        SampleCase{"CmykProgressiveWithoutItsLastScan", FourComponent(Ink::Cmyk, true, true),
                   WithoutLastScan},
        SampleCase{"WithoutTheLastComponentsScan", ScanPerComponent(), WithoutLastScan},
        // Arithmetic-coded data shows no sign of running short, so an early end is refused
        // even where only the end marker is missing.
        SampleCase{"ArithmeticCutInsideTheScan", Cjpeg({"-arithmetic"}),
                   [](const QByteArray& jpeg) { return CutAt(jpeg, 0.7); }},
        SampleCase{"ArithmeticWithoutEndMarker", Cjpeg({"-arithmetic"}), WithoutEndMarker}),
    CaseName<SampleCase>);

} // namespace

namespace {

struct LargeCase {
    std::string name;
    QSize size;
    QStringList cjpegOptions;
    QStringList djpegOptions; // the reduction the decoder is expected to choose
};

void PrintTo(const LargeCase& sample, std::ostream* out) {
    *out << sample.name;
}

class LargePhotograph : public ::testing::TestWithParam<LargeCase> {};

// Photographs up to the pixel cap decode whole, also as progressive 4:4:4 files whose
// coefficients libjpeg must hold all at once; larger ones decode at the largest reduced scale
// that fits the cap, as djpeg gives them with -scale.
TEST_P(LargePhotograph, DecodesWithinThePixelCap) {
    JpegSamples samples;
    const LargeCase& sample = GetParam();
    const QByteArray jpeg = samples.Cjpeg(
        sample.cjpegOptions, JpegSamples::Pattern(sample.size.width(), sample.size.height()));
    ASSERT_FALSE(jpeg.isEmpty()) << samples.Error().toStdString();
    const QImage image = DecodeJpeg(jpeg);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(static_cast<long>(image.width()) * image.height(), JpegLimits().maxPixels);
    const QImage reference = samples.Djpeg(jpeg, sample.djpegOptions);
    ASSERT_FALSE(reference.isNull()) << samples.Error().toStdString();
    EXPECT_EQ(image.size(), reference.size());
    EXPECT_EQ(JpegSamples::MaxChannelDifference(image, reference), 0);
}

INSTANTIATE_TEST_SUITE_P(
    JpegDecoder, LargePhotograph,
    ::testing::Values(
        LargeCase{
            "Progressive444At16Megapixels", {4096, 4096}, {"-sample", "1x1", "-progressive"}, {}},
        LargeCase{"BaselineAt24Megapixels", {6000, 4000}, {}, {"-scale", "6/8"}},
        LargeCase{"ProgressiveAt24Megapixels", {6000, 4000}, {"-progressive"}, {"-scale", "6/8"}}),
    CaseName<LargeCase>);

} // namespace

// Reduced output does not lift the memory bound: a multi-scan file is held whole at its full
// size, so beyond what the cap's memory holds it is refused, while a single-scan file of the
// same size, which needs only a few rows, decodes reduced.
TEST(JpegDecoder, ReducedScaleKeepsMultiScanFilesWithinTheMemoryCap) {
    JpegLimits small;
    small.maxPixels = 256 * 256;
    small.maxMemoryBytes = 6L * 1024 * 1024; // below the 24 MiB of 2048 x 2048 at 4:4:4
    JpegSamples samples;
    const QImage picture = JpegSamples::Pattern(2048, 2048);
    const QByteArray progressive = samples.Cjpeg({"-sample", "1x1", "-progressive"}, picture);
    const QByteArray baseline = samples.Cjpeg({"-sample", "1x1"}, picture);
    ASSERT_FALSE(progressive.isEmpty() || baseline.isEmpty()) << samples.Error().toStdString();

    EXPECT_TRUE(DecodeJpeg(progressive, small).isNull());
    const QImage reduced = DecodeJpeg(baseline, small);
    EXPECT_EQ(reduced.size(), QSize(256, 256)) << "decoded at 1/8";
    EXPECT_EQ(
        JpegSamples::MaxChannelDifference(reduced, samples.Djpeg(baseline, {"-scale", "1/8"})), 0);
}
