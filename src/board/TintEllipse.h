#pragma once

#include <QColor>
#include <QImage>

// Tints the ellipse inscribed in columns 0..lastColumn and rows 0..lastRow of a
// Format_RGB32 image: an inner disc at a low tint and a ring that peaks at radius 0.875.
// With core set, the middle of the ring turns into a white line. Pixels outside the ellipse
// keep their colour.
void TintEllipse(QImage& image, int lastColumn, int lastRow, float strength, const QColor& color,
                 bool core);
