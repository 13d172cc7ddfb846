#pragma once

#include <QByteArray>
#include <QString>

namespace readers {

// Puts a text into an RTF stream as text: the characters RTF reserves are escaped and those
// beyond ASCII are written as Unicode characters (\uN with one fallback character, as \uc1
// expects), whatever the document's code page.
QByteArray RtfEscape(const QString& text);

} // namespace readers
