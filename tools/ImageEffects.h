#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <random>

// Pixel work that turns a clean vector drawing into something that reads as a photograph:
// soft shadows, sensor grain and brushed-metal texture. All randomness comes from seeded
// generators, so the same seed always gives the same picture.
namespace imagefx {

// A uniform value in [0, 1) and a standard normal value, built on the generator's raw bits
// so that the result does not depend on the standard library's distributions.
double Uniform(std::mt19937& random);
double Gaussian(std::mt19937& random);

// Blurs an 8-bit alpha or grayscale image in place: three box passes approximate a Gaussian
// of about the given radius.
void Blur(QImage& alpha8, double radius);

// The shadow that a layer casts: its alpha, reduced to the target size, blurred and turned into
// a translucent image of the given colour.
QImage ShadowOf(const QImage& layer, QSize targetSize, double blurRadius, const QColor& colour);

// Softens an RGB32 image a little, as a lens does: each pixel mixes with its eight
// neighbours, which together weigh `amount` against the pixel's own 1.
void Soften(QImage& rgb32, double amount);

// Adds luminance and a little colour grain to an RGB32 image, less of it the nearer a pixel is
// to white and none on white.
void AddGrain(QImage& rgb32, double sigma, double colourSigma, std::uint32_t seed);

// A grey texture with fine streaks running along the given direction, as left by brushing.
QImage BrushedTexture(QSize size, Qt::Orientation grain, std::uint32_t seed);

} // namespace imagefx
