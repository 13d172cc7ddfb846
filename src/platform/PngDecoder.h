#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// Decodes a PNG from memory into an ARGB32 image (straight alpha), or a null image when the data
// is not a whole PNG. It calls libpng directly: the toolkit's own image reader first scans the
// image-format plugins, which costs a start more than the decode itself.
QImage DecodePng(const QByteArray& data);

} // namespace platform
