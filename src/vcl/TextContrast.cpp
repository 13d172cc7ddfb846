/*
 * Measures the contrast of two colours and uses that measure to find document text that needs a
 * band behind it.
 */
#include "TextContrast.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Undoes the sRGB curve for a channel from 0 to 1, since luminance is a weighted sum of linear
// light.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color) {
    return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
           0.0722 * Linear(color.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter; black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void BandLowContrastText(QTextDocument* document, const QColor& background, const QColor& band) {
    struct Run {
        int start;
        int length;
    };
    // Runs are collected first and formatted afterwards, because merging a format can split or
    // join the fragments being walked.
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Text without a colour of its own is passed over, and so is text that already has a
            // background.
            if (!format.hasProperty(QTextFormat::ForegroundBrush) ||
                format.hasProperty(QTextFormat::BackgroundBrush))
                continue;
            if (ContrastRatio(format.foreground().color(), background) < kMinimumTextContrast)
                runs.append({fragment.position(), fragment.length()});
        }
    }
    QTextCharFormat banded;
    banded.setBackground(band);
    QTextCursor cursor(document);
    for (const Run& run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        // Only the background is set in the merged format, so colour, weight and the rest survive.
        cursor.mergeCharFormat(banded);
    }
}

} // namespace vcl
