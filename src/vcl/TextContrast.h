#pragma once

#include <QColor>

class QTextDocument;

namespace vcl {

// The usual minimum contrast for text: 4.5 to 1.
inline constexpr double kMinimumTextContrast = 4.5;

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Gives every run of the document's text whose colour lacks the minimum contrast against the
// background a band of the given colour behind it, so that coloured words keep their colour
// and become readable.
void BandLowContrastText(QTextDocument* document, const QColor& background, const QColor& band);

} // namespace vcl
