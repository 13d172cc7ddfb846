/*
 * Hands out resource bytes, wrapping uncompressed ones where they lie and unpacking compressed
 * ones into an array of their own.
 */
#include "ResourceBytes.h"

#include <QResource>

namespace vcl {

QByteArray ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    return resource.uncompressedData();
}

} // namespace vcl
