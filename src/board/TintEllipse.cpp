#include "TintEllipse.h"

#include <cmath>

namespace {

// Inside this squared radius (0.77²) the disc has a flat tint.
constexpr long double kDiscLimit = 0.5929L;
constexpr float kDiscTint = 0.16f;
constexpr long double kRingRadius = 0.875L;
constexpr long double kRingSlope = 8.0L;

// The sums are formed at extended precision; halves go to the even neighbour.
int Blend(int start, float m, int colour, float k) {
    const long double value =
        static_cast<long double>(start) * m + static_cast<long double>(colour) * k;
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void TintEllipse(QImage& image, int lastColumn, int lastRow, float strength, const QColor& color,
                 bool core) {
    const int colourRed = color.red();
    const int colourGreen = color.green();
    const int colourBlue = color.blue();
    // Every stored step is rounded to single precision, the arithmetic between them is not.
    const float sx = static_cast<float>(2.0L / lastColumn);
    const float sy = static_cast<float>(2.0L / lastRow);
    for (int y = 0; y <= lastRow; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float v = static_cast<float>(static_cast<long double>(y) * sy - 1.0L);
        for (int x = 0; x <= lastColumn; ++x) {
            const float u = static_cast<float>(static_cast<long double>(x) * sx - 1.0L);
            const float d = static_cast<float>(static_cast<long double>(u) * u +
                                               static_cast<long double>(v) * v);
            if (d >= 1.0L)
                continue;
            QRgb start = line[x];
            float k;
            if (d < kDiscLimit) {
                k = kDiscTint;
            } else {
                const float r = static_cast<float>(std::sqrt(static_cast<long double>(d)));
                k = static_cast<float>(
                    1.0L - kRingSlope * std::fabs(static_cast<long double>(r) - kRingRadius));
                if (core) {
                    k = 2.0f * k;
                    if (k > 1.0f) {
                        // The unused fourth byte stays 0xFF, as Qt's RGB32 format expects.
                        start = qRgb(255, 255, 255);
                        k = static_cast<float>(2.0L - k);
                    }
                }
            }
            k = static_cast<float>(static_cast<long double>(k) * strength);
            const float m = static_cast<float>(1.0L - k);
            line[x] = (start & 0xFF000000u) |
                      (static_cast<QRgb>(Blend(qRed(start), m, colourRed, k)) << 16) |
                      (static_cast<QRgb>(Blend(qGreen(start), m, colourGreen, k)) << 8) |
                      static_cast<QRgb>(Blend(qBlue(start), m, colourBlue, k));
        }
    }
}
