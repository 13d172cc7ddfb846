#include "RtfEscape.h"

#include <cstdint>

namespace readers {

QByteArray RtfEscape(const QString& text) {
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            rtf += '\\';
            rtf += static_cast<char>(unit);
        } else if (unit < 0x80) {
            rtf += static_cast<char>(unit);
        } else {
            // \uN takes a signed 16-bit number; the ? is the fallback that \uc1 skips.
            rtf += "\\u" + QByteArray::number(static_cast<std::int16_t>(unit)) + '?';
        }
    }
    return rtf;
}

} // namespace readers
