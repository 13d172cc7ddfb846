#pragma once

#include <QColor>
#include <functional>
#include <vector>

class QImage;

namespace vcl {

enum TPenStyle { psSolid, psClear };

// A one-pixel pen; a cleared pen draws no outline.
struct TPen {
    QColor Color = Qt::black;
    TPenStyle Style = psSolid;
};

// A solid brush.
struct TBrush {
    QColor Color = Qt::white;
};

// Draws filled shapes on an image by the raster rules of the Windows graphics calls, without
// antialiasing: a shape is given by its bounding box with the right and bottom edges excluded;
// a visible pen puts the outline on the outermost pixels of the shape inside the box and the
// brush fills the rest; with a cleared pen the brush fills the whole shape. An empty or
// inverted box draws nothing; pixels outside the image are skipped.
//
// On a high-density image the shapes keep logical coordinates: with a scale other than 1 each
// box is scaled to device pixels and the pen grows to the scaled width of one logical pixel, so
// the same drawing comes out sharp at device resolution. At scale 1 nothing is scaled.
class Canvas {
public:
    explicit Canvas(QImage& image, qreal scale = 1.0) : FImage(image), FScale(scale) {}

    qreal Scale() const { return FScale; }

    const TPen& Pen() const { return FPen; }
    void SetPen(const TPen& pen) { FPen = pen; }
    const TBrush& Brush() const { return FBrush; }
    void SetBrush(const TBrush& brush) { FBrush = brush; }

    void Rectangle(int left, int top, int right, int bottom);
    // The corners are quarters of an ellipse cornerWidth wide and cornerHeight high.
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);

private:
    // The insets of a shape's rows, left and right alike, for a box of the given device size.
    using ShapeRows = std::function<std::vector<int>(int width, int height)>;

    // Draws the shape given by its logical box and its rows; an empty or inverted box draws
    // nothing.
    void DrawShape(int left, int top, int right, int bottom, const ShapeRows& rows);
    int Device(int logical) const;
    int PenWidth() const;

    QImage& FImage;
    qreal FScale;
    TPen FPen;
    TBrush FBrush;
};

} // namespace vcl
