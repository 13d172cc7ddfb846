#include "FormScaling.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

struct ScalingCase {
    const char* name;
    const char* family;
    double dpi;
    int fontPixels; // the window's font on the display
    int textHeight; // its text height, against the design's 13
};

class FormScalingTest : public ::testing::TestWithParam<ScalingCase> {};

} // namespace

// The font follows the resolution only; the factor is what the layout's lengths take on top.
TEST_P(FormScalingTest, ScalesTheFontOnceAndTheLayoutByTheTextHeight) {
    const ScalingCase& c = GetParam();
    QFont design(c.family);
    design.setPixelSize(11);
    const vcl::FormScaling scaling(design, 13, c.dpi);
    EXPECT_EQ(scaling.Font().pixelSize(), c.fontPixels);
    EXPECT_EQ(scaling.Font().family(), design.family());
    ASSERT_EQ(QFontMetrics(scaling.Font()).height(), c.textHeight);
    EXPECT_DOUBLE_EQ(scaling.Factor(), c.textHeight / 13.0);
    EXPECT_EQ(scaling.Scaled(130), 10 * c.textHeight);
    EXPECT_EQ(scaling.Scaled(0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, FormScalingTest,
    ::testing::Values(ScalingCase{"DejaVuAt96", "DejaVu Sans", 96, 11, 13},
                      ScalingCase{"DejaVuAt120", "DejaVu Sans", 120, 14, 16},
                      // 16.5 pixels round away from zero, as the design's rounding does.
                      ScalingCase{"DejaVuAt144", "DejaVu Sans", 144, 17, 20},
                      // A stand-in of a smaller text height shrinks the layout.
                      ScalingCase{"LiberationSerifAt96", "Liberation Serif", 96, 11, 12},
                      ScalingCase{"LiberationSerifAt120", "Liberation Serif", 120, 14, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormScaling, DesignTextHeightKeepsTheFactorAtOne) {
    QFont design("DejaVu Sans");
    design.setPixelSize(11);
    ASSERT_EQ(QFontMetrics(design).height(), 13) << "DejaVu Sans at 11 px stands in for the design";
    EXPECT_EQ(vcl::FormScaling(design, 13, 96).Factor(), 1.0);
    EXPECT_EQ(vcl::FormScaling(design, 13, 96).Scaled(217), 217);
}
