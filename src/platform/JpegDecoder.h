#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Limits that keep a hostile JPEG from taking unbounded time or memory.
struct JpegLimits {
    int maxScans = 100;                      // progressive scans per image
    long maxPixels = 16L * 1024 * 1024;      // width x height of the output
    long maxMemoryBytes = 64L * 1024 * 1024; // libjpeg's working memory
};

// Decodes a JPEG from memory into an RGB32 image. Truncated, corrupt or over-limit data
// gives a null image; the decoder never exits the process and never reads past the data.
QImage DecodeJpeg(const QByteArray& data, const JpegLimits& limits = JpegLimits());

} // namespace platform
