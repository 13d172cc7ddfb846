#pragma once

#include <QByteArray>
#include <QString>

namespace vcl {

// The bytes of a resource compiled into the program, or none when there is no such resource.
// Stored uncompressed, they are not copied: the array points into the program's own image, whose
// pages are read in only when the bytes are used.
QByteArray ResourceBytes(const QString& path);

} // namespace vcl
