/*
 * Checks the PNG decoder by comparing it with Qt's own PNG reader on the same bytes, for several
 * pixel formats, and by feeding it input that it must refuse. Small images are built in code and
 * encoded in memory, and one case reads an icon from the source tree. The expected picture is
 * converted to the decoder's ARGB32 format before the two are compared.
 */
#include "platform/PngDecoder.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

using platform::DecodePng;

namespace {

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// What the toolkit's own reader makes of the same bytes, in the decoder's format.
QImage ToolkitDecode(const QByteArray& bytes) {
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Colour and alpha vary from pixel to pixel. Pixel (0, 0) has blue 200 at alpha 0, a colour that a
// premultiplied format would lose.
QImage Translucent() {
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(30 * x, 50 * y, 200 - 20 * x, 40 * x + 10 * y));
    return image;
}

// For an indexed image setPixel stores a colour table index, so the value must stay within the
// table's three entries: at (2, 2) it is 4 % 3 = 1, the green.
QImage Indexed() {
    QImage image(6, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(10, 20, 30)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 3);
    return image;
}

// Holds a function rather than the bytes, so a case's file is read or encoded when its test runs,
// not when the cases are registered.
struct DecodeCase {
    const char* name;
    QByteArray (*bytes)();
};

// GoogleTest finds this overload by its name and shows the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

class PngDecodes : public testing::TestWithParam<DecodeCase> {};

} // namespace

// Every kind of PNG the program might carry decodes to the pixels the toolkit's reader gives,
// alpha unpremultiplied as ARGB32 keeps it.
TEST_P(PngDecodes, AsTheToolkitReaderDoes) {
    const QByteArray bytes = GetParam().bytes();
    const QImage decoded = DecodePng(bytes);
    // Needed before the comparison, since two null images compare equal and a failure in both
    // readers would pass.
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32);
    EXPECT_EQ(decoded, ToolkitDecode(bytes));
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PngDecodes,
    testing::Values(
        DecodeCase{"ProgramIcon",
                   [] {
                       QFile file(SETTINGS_SOURCE_DIR "/resources/icon32.png");
                       EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                       return file.readAll();
                   }},
        DecodeCase{"Translucent", [] { return PngBytes(Translucent()); }},
        DecodeCase{"Opaque",
                   [] { return PngBytes(Translucent().convertToFormat(QImage::Format_RGB32)); }},
        DecodeCase{
            "Grey",
            [] { return PngBytes(Translucent().convertToFormat(QImage::Format_Grayscale8)); }},
        DecodeCase{"Palette", [] { return PngBytes(Indexed()); }}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Anything but a whole PNG of a sensible size gives a null image.
TEST(PngDecoder, RefusesWhatIsNotAWholePng) {
    const QByteArray whole = PngBytes(Translucent());
    // Shows that the intact file decodes, so the refusals of its cut and altered copies below come
    // from the damage.
    ASSERT_FALSE(DecodePng(whole).isNull());
    EXPECT_TRUE(DecodePng(QByteArray()).isNull());
    EXPECT_TRUE(DecodePng("not a picture at all").isNull());
    EXPECT_TRUE(DecodePng(whole.left(whole.size() / 2)).isNull()) << "cut inside its data";
    QByteArray damaged = whole;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x5a);
    EXPECT_TRUE(DecodePng(damaged).isNull()) << "data that fails its checksum";
    // A well-formed file of just 5,000 pixels, so it is the height and not the amount of data that
    // gets it refused.
    EXPECT_TRUE(DecodePng(PngBytes(QImage(1, 5000, QImage::Format_RGB32))).isNull())
        << "taller than anything the program carries";
}
