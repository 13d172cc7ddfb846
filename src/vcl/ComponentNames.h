#pragma once

#include <QObject>
#include <QString>

// The rules for component names: which texts are identifiers, how names compare, and the first
// free name of a kind under an owner.
namespace vcl {

// An identifier starts with an ASCII letter or '_' and goes on with those or ASCII digits.
bool IsIdentStart(QChar c);
bool IsIdentChar(QChar c);
bool IsIdentifier(const QString& text);

// Component names compare without regard to ASCII letter case.
bool SameName(const QString& a, const QString& b);

// The stem followed by the smallest number from 1 that no object of the owner carries.
QString UniqueName(const QObject* owner, const QString& stem);

} // namespace vcl
