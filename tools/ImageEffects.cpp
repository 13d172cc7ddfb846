/*
 * Works directly on QImage scan lines to blur, soften, shade and grain a picture. A shadow starts
 * as a layer's alpha, goes through the blur and comes back as one colour with varying alpha. Grain
 * and brushed texture take their noise from a generator seeded inside the call, so adding,
 * removing or moving a draw changes the picture that a given seed produces.
 */
#include "ImageEffects.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace imagefx {

// The generator yields 32 bits, and dividing by 2 to the power 32 is exact in a double, so even
// the largest draw stays below 1.
double Uniform(std::mt19937& random) {
    return random() / 4294967296.0;
}

// Each call takes exactly two draws and keeps no state between calls. The smallest u is 2 to the
// power -32, which bounds the result to about 6.7 either way.
double Gaussian(std::mt19937& random) {
    // Box-Muller; 1 - u keeps the logarithm away from zero.
    const double u = 1.0 - Uniform(random);
    const double v = Uniform(random);
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

namespace {

// Replaces each value by the mean of the 2 * radius + 1 values around it along one axis, using a
// running sum instead of adding up every window. Positions beyond either end repeat the border
// value, so edges do not darken.
void BoxPass(std::vector<float>& data, int width, int height, int radius, bool horizontal) {
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    std::vector<float> line(length);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? data[size_t(l) * width + i] : data[size_t(i) * width + l];
        };
        double sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(std::clamp(i, 0, length - 1));
        // Results wait in line because the sum must still subtract original values. With radius 1,
        // once index 3 is stored the window moves from 2..4 to 3..5: value 5 enters and value 2
        // leaves.
        for (int i = 0; i < length; ++i) {
            line[i] = float(sum / (2 * radius + 1));
            sum += at(std::min(i + radius + 1, length - 1)) - at(std::max(i - radius, 0));
        }
        for (int i = 0; i < length; ++i)
            at(i) = line[i];
    }
}

} // namespace

void Blur(QImage& alpha8, double radius) {
    // A radius of 10 gives a box radius of 6, so three passes spread a value up to 18 pixels each
    // way. The minimum of 1 makes even a radius of 0 blur a little.
    const int boxRadius = std::max(1, int(std::lround(radius / std::sqrt(3.0))));
    const int width = alpha8.width();
    const int height = alpha8.height();
    // Floats carry fractions through all six passes, so rounding happens just once, on the way
    // back.
    std::vector<float> data(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = alpha8.constScanLine(y);
        for (int x = 0; x < width; ++x)
            data[size_t(y) * width + x] = row[x];
    }
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, width, height, boxRadius, true);
        BoxPass(data, width, height, boxRadius, false);
    }
    for (int y = 0; y < height; ++y) {
        uchar* row = alpha8.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = uchar(std::clamp(std::lround(data[size_t(y) * width + x]), 0L, 255L));
    }
}

QImage ShadowOf(const QImage& layer, QSize targetSize, double blurRadius, const QColor& colour) {
    const QImage reduced = layer.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
    QImage alpha(targetSize, QImage::Format_Grayscale8);
    for (int y = 0; y < targetSize.height(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(reduced.constScanLine(y));
        uchar* target = alpha.scanLine(y);
        for (int x = 0; x < targetSize.width(); ++x)
            target[x] = uchar(qAlpha(source[x]));
    }
    Blur(alpha, blurRadius);
    // This format is not premultiplied, so the colour is stored in full and only alpha varies: a
    // blurred 128 with a colour alpha of 100 gives 12800 / 255 = 50.
    QImage shadow(targetSize, QImage::Format_ARGB32);
    for (int y = 0; y < targetSize.height(); ++y) {
        const uchar* source = alpha.constScanLine(y);
        QRgb* target = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < targetSize.width(); ++x)
            target[x] = qRgba(colour.red(), colour.green(), colour.blue(),
                              source[x] * colour.alpha() / 255);
    }
    return shadow;
}

void Soften(QImage& rgb32, double amount) {
    // Neighbours must come from an untouched copy, since the rows above and the pixels to the left
    // are already overwritten.
    const QImage source = rgb32.copy();
    const int width = source.width();
    const int height = source.height();
    for (int y = 0; y < height; ++y) {
        QRgb* target = reinterpret_cast<QRgb*>(rgb32.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double sum[3] = {0, 0, 0};
            double weight = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const QRgb* row = reinterpret_cast<const QRgb*>(
                    source.constScanLine(std::clamp(y + dy, 0, height - 1)));
                // Four weights of amount / 6 and four of amount / 12 add up to amount. Dividing by
                // the total, 1 + amount, keeps flat areas unchanged.
                for (int dx = -1; dx <= 1; ++dx) {
                    // Edge neighbours count twice as much as corner ones.
                    const double w = dx == 0 && dy == 0 ? 1.0 : amount / (dx && dy ? 12.0 : 6.0);
                    const QRgb pixel = row[std::clamp(x + dx, 0, width - 1)];
                    sum[0] += w * qRed(pixel);
                    sum[1] += w * qGreen(pixel);
                    sum[2] += w * qBlue(pixel);
                    weight += w;
                }
            }
            target[x] = qRgb(int(std::lround(sum[0] / weight)), int(std::lround(sum[1] / weight)),
                             int(std::lround(sum[2] / weight)));
        }
    }
}

void AddGrain(QImage& rgb32, double sigma, double colourSigma, std::uint32_t seed) {
    std::mt19937 random(seed);
    for (int y = 0; y < rgb32.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(rgb32.scanLine(y));
        for (int x = 0; x < rgb32.width(); ++x) {
            const QRgb pixel = row[x];
            // A product shot's background is blown out to pure white: the grain fades out
            // towards it, so the picture blends into a white window without a visible edge.
            const int brightest = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            // Full strength up to a brightest channel of 243, half at 249. The draws happen even
            // at zero strength, so the noise of later pixels does not depend on this one's colour.
            const double strength = std::clamp((255 - brightest) / 12.0, 0.0, 1.0);
            const double luma = Gaussian(random) * sigma * strength;
            auto channel = [&](int value) {
                return std::clamp(
                    int(std::lround(value + luma + Gaussian(random) * colourSigma * strength)), 0,
                    255);
            };
            row[x] = qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)));
        }
    }
}

QImage BrushedTexture(QSize size, Qt::Orientation grain, std::uint32_t seed) {
    std::mt19937 random(seed);
    const bool alongY = grain == Qt::Vertical;
    const int across = alongY ? size.width() : size.height();
    const int along = alongY ? size.height() : size.width();
    // Each streak keeps its brightness along the grain and drifts slowly, with fine speckle.
    std::vector<double> streak(across);
    for (int i = 0; i < across; ++i)
        streak[i] = Gaussian(random) * 9.0;
    // Runs in place, so each streak takes in its already smoothed neighbour.
    for (int i = 1; i < across; ++i)
        streak[i] = 0.7 * streak[i] + 0.3 * streak[i - 1];
    QImage texture(size, QImage::Format_RGB32);
    std::vector<double> drift(across, 0.0);
    // The outer loop steps along the grain, moving each streak's drift on once per position. The
    // factor 0.97 pulls drift back towards 0, so its spread settles near 3.3 instead of growing
    // with the length.
    for (int a = 0; a < along; ++a) {
        for (int i = 0; i < across; ++i) {
            drift[i] = 0.97 * drift[i] + Gaussian(random) * 0.8;
            const int value = std::clamp(
                int(std::lround(128 + streak[i] + drift[i] + Gaussian(random) * 3.0)), 0, 255);
            const int x = alongY ? i : a;
            const int y = alongY ? a : i;
            reinterpret_cast<QRgb*>(texture.scanLine(y))[x] = qRgb(value, value, value);
        }
    }
    return texture;
}

} // namespace imagefx
