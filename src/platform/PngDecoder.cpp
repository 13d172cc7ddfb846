#include "platform/PngDecoder.h"

#include <png.h>

namespace platform {

namespace {

// The icons and pictures the program carries are small; this keeps a damaged or hostile header
// from asking for an image of any size.
constexpr png_uint_32 kMaxSide = 4096;

// Frees libpng's reading state on every way out.
struct PngRead {
    png_image image{};
    PngRead() { image.version = PNG_IMAGE_VERSION; }
    ~PngRead() { png_image_free(&image); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;
};

} // namespace

QImage DecodePng(const QByteArray& data) {
    // libpng's simplified reader reports every error through its return value; nothing
    // jumps out of this function.
    PngRead read;
    if (!png_image_begin_read_from_memory(&read.image, data.constData(),
                                          static_cast<size_t>(data.size())))
        return {};
    if (read.image.width == 0 || read.image.height == 0 || read.image.width > kMaxSide ||
        read.image.height > kMaxSide)
        return {};
    // B, G, R, A in memory is the toolkit's ARGB32 on a little-endian machine.
    read.image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(read.image.width), static_cast<int>(read.image.height),
                 QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    if (!png_image_finish_read(&read.image, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr))
        return {};
    return image;
}

} // namespace platform
