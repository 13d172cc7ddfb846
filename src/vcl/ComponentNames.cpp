/*
 * Judges and compares component names by ASCII rules alone, and numbers a stem until SameName
 * finds no match for the result among the owner's objects.
 */
#include "ComponentNames.h"

#include <algorithm>

namespace vcl {

namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

QChar AsciiLower(QChar c) {
    return (c >= 'A' && c <= 'Z') ? QChar(c.unicode() + ('a' - 'A')) : c;
}

} // namespace

bool IsIdentStart(QChar c) {
    return IsAsciiLetter(c) || c == '_';
}

bool IsIdentChar(QChar c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

bool IsIdentifier(const QString& text) {
    if (text.isEmpty() || !IsIdentStart(text.front()))
        return false;
    // The first character has passed the stricter start test, so only the rest may hold digits:
    // "_1" passes, "1a" does not.
    return std::all_of(text.begin() + 1, text.end(), IsIdentChar);
}

bool SameName(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

QString UniqueName(const QObject* owner, const QString& stem) {
    // The search goes through nested children too, so with Timer1 owned directly and TIMER2 deeper
    // down, the stem "Timer" gives Timer3.
    const QList<QObject*> owned = owner->findChildren<QObject*>();
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        const bool taken = std::any_of(owned.begin(), owned.end(), [&](const QObject* object) {
            return SameName(object->objectName(), name);
        });
        if (!taken)
            return name;
    }
}

} // namespace vcl
