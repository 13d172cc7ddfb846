#pragma once

#include <QByteArray>
#include <QImage>

namespace readers {

// Limits that keep a hostile JPEG from taking unbounded time or memory.
struct JpegLimits {
    // The working memory libjpeg needs for any file of that many pixels. A progressive or
    // other multi-scan file is held whole as coefficients, two bytes each, for up to four
    // full-size components (CMYK), over the image padded to whole blocks of up to 32 x 32
    // pixels; the rest is for libjpeg's row buffers and tables.
    static constexpr long MemoryFor(long pixels) {
        const long padded = pixels + 31 * (kMaxSide + pixels / kMaxSide + 32);
        return 8 * padded + 8L * 1024 * 1024;
    }
    static constexpr long kMaxSide = 65500; // libjpeg's largest width or height

    int maxScans = 100;                 // progressive scans per image
    long maxPixels = 16L * 1024 * 1024; // width x height of the decoded image
    // Width x height as stored. The decoding work grows with it whatever the reduced scale,
    // and a few hundred bytes of arithmetic-coded data can claim hundreds of megapixels that
    // libjpeg then decodes to the last block.
    long maxSourcePixels = 64L * 1024 * 1024;
    long maxMemoryBytes = MemoryFor(maxPixels); // libjpeg's working memory
};

// Decodes a JPEG from memory into an RGB32 image. A file with more pixels than the limit is
// decoded at the largest reduced scale (7/8 down to 1/8) that fits it. Data that is corrupt,
// over the limits or cut short anywhere but before its end marker gives a null image, never a
// half-decoded one; the decoder never exits the process and never reads past the data.
QImage DecodeJpeg(const QByteArray& data, const JpegLimits& limits = JpegLimits());

// The size DecodeJpeg gives these bytes, read from the header alone (nothing is decoded); an
// empty size when the header cannot be read or the picture is over the limits.
QSize JpegSize(const QByteArray& data, const JpegLimits& limits = JpegLimits());

} // namespace readers
