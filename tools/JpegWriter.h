#pragma once

#include <QByteArray>
#include <QImage>

// Encodes the card photograph with libjpeg in the form the program carries: JFIF 1.01,
// progressive, 8-bit YCbCr with 2 x 2 chroma subsampling, 150 x 150 dots per inch.
namespace jpegwriter {

// The encoded file, or an empty array if libjpeg reports an error.
QByteArray Encode(const QImage& image, int quality);

// The quality (10..98) whose file size comes closest to the target, and that file.
QByteArray EncodeNearSize(const QImage& image, int targetBytes, int* chosenQuality = nullptr);

} // namespace jpegwriter
