/*
 * Checks TintEllipse pixel by pixel on small images of a known colour. The parameterised suite
 * builds one grey image for each look and compares the centre, ring, corner and edge with exact
 * colours. A separate test uses black and blue to show that channels do not mix and that pixels
 * beyond the given bounds stay as they were.
 */
#include "TintEllipse.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QColor kYellow(255, 255, 0);

// Selects the strength and the final flag passed to TintEllipse: 0.5 and 0.75 without the flag,
// 1.0 with it.
enum class Look { Rest, Lit, Bright };

// A 65 x 65 yellow circle of the settings kind over grey 98, as the circle builds it.
QImage TintedGrey(Look look) {
    // The image is one pixel larger than the bounds of 64 passed below, so column 64 exists and
    // can be checked as untouched.
    QImage image(65, 65, QImage::Format_RGB32);
    image.fill(qRgb(98, 98, 98));
    switch (look) {
    case Look::Rest:
        TintEllipse(image, 64, 64, 0.5f, kYellow, false);
        break;
    case Look::Lit:
        TintEllipse(image, 64, 64, 0.75f, kYellow, false);
        break;
    case Look::Bright:
        TintEllipse(image, 64, 64, 1.0f, kYellow, true);
        break;
    }
    return image;
}

struct TintCase {
    const char* name;
    Look look;
    int x;
    int y;
    QRgb expected;
};

// gtest finds this overload through the namespace of TintCase, so the two must stay together;
// without it a failure would print raw bytes.
void PrintTo(const TintCase& c, std::ostream* out) {
    *out << c.name;
}

class TintEllipseTest : public ::testing::TestWithParam<TintCase> {};

TEST_P(TintEllipseTest, PixelOfSettingsCircleOverGrey) {
    const TintCase& c = GetParam();
    const QImage image = TintedGrey(c.look);
    // Both sides are compared as "r,g,b" text, so a failure shows readable channels.
    const QString expected = QStringLiteral("%1,%2,%3")
                                 .arg(qRed(c.expected))
                                 .arg(qGreen(c.expected))
                                 .arg(qBlue(c.expected));
    EXPECT_EQ(testsupport::RgbAt(image, c.x, c.y).toStdString(), expected.toStdString())
        << "pixel (" << c.x << ", " << c.y << ")";
}

// The ring values fit 98 + (255 - 98) x strength: 0.5 gives 176.5 and 0.75 gives 215.75, so 216.
// Blue falls to 98 x 0.25 = 24.5, which also goes to the even 24. At the centre about 0.16 of the
// strength remains: 98 + 157 x 0.08 = 110.56, so 111. With the flag set the ring turns white
// instead of yellow.
INSTANTIATE_TEST_SUITE_P(
    SettingsOverGrey98, TintEllipseTest,
    ::testing::Values(TintCase{"CentreRest", Look::Rest, 32, 32, qRgb(111, 111, 90)},
                      TintCase{"CentreLit", Look::Lit, 32, 32, qRgb(117, 117, 86)},
                      TintCase{"CentreBright", Look::Bright, 32, 32, qRgb(123, 123, 82)},
                      // 176.5 goes to the even neighbour.
                      TintCase{"RingRest", Look::Rest, 60, 32, qRgb(176, 176, 49)},
                      TintCase{"RingLit", Look::Lit, 60, 32, qRgb(216, 216, 24)},
                      TintCase{"RingBright", Look::Bright, 60, 32, qRgb(255, 255, 255)},
                      TintCase{"CornerRest", Look::Rest, 0, 0, qRgb(98, 98, 98)},
                      TintCase{"CornerLit", Look::Lit, 0, 0, qRgb(98, 98, 98)},
                      TintCase{"CornerBright", Look::Bright, 0, 0, qRgb(98, 98, 98)},
                      TintCase{"EdgeRest", Look::Rest, 64, 32, qRgb(98, 98, 98)},
                      TintCase{"EdgeLit", Look::Lit, 64, 32, qRgb(98, 98, 98)},
                      TintCase{"EdgeBright", Look::Bright, 64, 32, qRgb(98, 98, 98)}),
    [](const ::testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

TEST(TintEllipse, ColourChannelsStayApartAndBoundsLimitTheEllipse) {
    // Blue over black, tinted in the left 21 x 11 pixels of a wider image.
    QImage image(40, 11, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    TintEllipse(image, 20, 10, 1.0f, QColor(0, 0, 255), false);
    const QRgb centre = image.pixel(10, 5);
    EXPECT_EQ(qRed(centre), 0);
    EXPECT_EQ(qGreen(centre), 0);
    EXPECT_GT(qBlue(centre), 0) << "blue tints the blue channel only";
    for (int x = 21; x < 40; ++x)
        for (int y = 0; y < 11; ++y)
            ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << "pixel (" << x << ", " << y << ")";
    // The flat ellipse reaches the left and right ends on its middle row only.
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));
    // Around the centre (10, 5) with radii 10 and 5, pixel (1, 5) lies at 0.81 of the squared
    // radius, while (1, 0) reaches 1.81 and is outside.
    EXPECT_NE(image.pixel(1, 5), qRgb(0, 0, 0));
}

} // namespace
