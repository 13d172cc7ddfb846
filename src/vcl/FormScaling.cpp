/*
 * Scales the font first and measures the result, then derives the one factor that Scaled applies
 * to lengths.
 */
#include "FormScaling.h"

#include <QFontMetrics>
#include <cmath>

namespace vcl {

namespace {

constexpr double kDesignDpi = 96.0;

} // namespace

FormScaling::FormScaling(const QFont& designFont, int designTextHeight, double dotsPerInch)
    : FFont(designFont) {
    // A 12 pixel design font at 144 dots per inch becomes 18 pixels here.
    FFont.setPixelSize(
        static_cast<int>(std::lround(designFont.pixelSize() * dotsPerInch / kDesignDpi)));
    const int textHeight = QFontMetrics(FFont).height();
    if (textHeight != designTextHeight)
        FFactor = static_cast<double>(textHeight) / designTextHeight;
}

int FormScaling::Scaled(int designPixels) const {
    return static_cast<int>(std::lround(designPixels * FFactor));
}

} // namespace vcl
