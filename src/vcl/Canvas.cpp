#include "Canvas.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vcl {

namespace {

// Every shape here is symmetric left to right inside its box, so row k of a shape is the span
// from left + insets[k] to right - insets[k], right excluded.
using Insets = std::vector<int>;

// Rows of a filled ellipse that fills a width by height box: the pixels whose centres lie in the
// inscribed ellipse. The middle row(s) and the middle column(s) are always part of the shape, so
// that even very flat or very narrow ellipses touch all four sides of their box.
Insets EllipseInsets(int width, int height) {
    Insets insets(height, 0);
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    const int narrowest = (width - 1) / 2;
    for (int k = 0; k < height; ++k) {
        const double dy = k + 0.5 - ry;
        if (std::abs(dy) <= 0.5)
            continue;
        const double halfWidth = rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry)));
        // A small tolerance keeps exact ties inside despite rounding in sqrt.
        const int inset = static_cast<int>(std::ceil(rx - halfWidth - 0.5 - 1e-9));
        insets[k] = std::clamp(inset, 0, narrowest);
    }
    return insets;
}

Insets RoundRectInsets(int width, int height, int cornerWidth, int cornerHeight) {
    Insets insets(height, 0);
    cornerWidth = std::min(cornerWidth, width);
    cornerHeight = std::min(cornerHeight, height);
    if (cornerWidth <= 0 || cornerHeight <= 0)
        return insets;
    const Insets corner = EllipseInsets(cornerWidth, cornerHeight);
    for (int k = 0; k < height; ++k) {
        const int fromEdge = std::min(k, height - 1 - k);
        if (2 * fromEdge + 1 < cornerHeight)
            insets[k] = corner[fromEdge];
    }
    return insets;
}

// The outline takes the pixels that lie within penWidth of the shape's edge along a row or a
// column; every shape here is convex along both, so the test at that distance suffices.
void PaintShape(QImage& image, const TPen& pen, int penWidth, const TBrush& brush, int left,
                int top, int right, const Insets& insets) {
    const int rows = static_cast<int>(insets.size());
    const auto inside = [&](int row, int x) {
        return row >= 0 && row < rows && x >= left + insets[row] && x < right - insets[row];
    };
    const QRgb penColor = pen.Color.rgb();
    const QRgb brushColor = brush.Color.rgb();
    const bool outline = pen.Style == psSolid;
    for (int row = 0; row < rows; ++row) {
        const int y = top + row;
        if (y < 0 || y >= image.height())
            continue;
        for (int x = left + insets[row]; x < right - insets[row]; ++x) {
            if (x < 0 || x >= image.width())
                continue;
            const bool edge = !inside(row, x - penWidth) || !inside(row, x + penWidth) ||
                              !inside(row - penWidth, x) || !inside(row + penWidth, x);
            image.setPixel(x, y, outline && edge ? penColor : brushColor);
        }
    }
}

} // namespace

int Canvas::Device(int logical) const {
    return FScale == 1.0 ? logical : static_cast<int>(std::lround(logical * FScale));
}

int Canvas::PenWidth() const {
    return std::max(1, Device(1));
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    DrawShape(left, top, right, bottom, [](int, int height) { return Insets(height, 0); });
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                       int cornerHeight) {
    DrawShape(left, top, right, bottom, [&](int width, int height) {
        return RoundRectInsets(width, height, Device(cornerWidth), Device(cornerHeight));
    });
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    DrawShape(left, top, right, bottom, EllipseInsets);
}

void Canvas::DrawShape(int left, int top, int right, int bottom, const ShapeRows& rows) {
    if (right <= left || bottom <= top)
        return;
    left = Device(left);
    top = Device(top);
    right = Device(right);
    bottom = Device(bottom);
    PaintShape(FImage, FPen, PenWidth(), FBrush, left, top, right,
               rows(right - left, bottom - top));
}

} // namespace vcl
