/*
 * Draws jumper pictures into images, with no widget involved. A drawing is first composed upright,
 * where the body callback works in logical width and height, and is then turned as a whole, so the
 * two body routines need no code for orientation. The bodies derive pin places and radii from the
 * canvas size alone and paint back to front: base, shunt, pins.
 */
#include "TJumperPainter.h"

#include "Canvas.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

using vcl::Canvas;
using vcl::psClear;
using vcl::psSolid;

namespace {

// Halves go to the even neighbour, as the drawing's arithmetic is defined.
int Round(double value) {
    // nearbyint follows the current rounding mode; in the default one 4.5 gives 4 and 5.5 gives 6.
    return static_cast<int>(std::nearbyint(value));
}

// Without a single border the outline takes the fill's colour, so the shape keeps its extent and
// only the visible edge goes.
QColor OutlineColor(const TJumperColors& colors, const QColor& fill) {
    return colors.BorderStyle == vcl::bsSingle ? QColor(Qt::black) : fill;
}

void DrawPin(Canvas& canvas, int cx, int cy, int r) {
    canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

// How far the upright drawing turns, in degrees clockwise as the screen shows it.
qreal TurnDegrees(TOrientationType orientation) {
    switch (orientation) {
    case otDown:
        return 180;
    case otLeft:
        return -90;
    case otRight:
        return 90;
    case otUp:
        break;
    }
    return 0;
}

} // namespace

// A sideways control of 18 by 43 is composed at 43 by 18, and the turn brings it back to 18 by 43.
QSize TJumperPainter::WorkSize(TOrientationType orientation, QSize controlSize) {
    return Sideways(orientation) ? controlSize.transposed() : controlSize;
}

void TJumperPainter::ComposeUpright(QImage& work, QSize size, const QColor& background,
                                    const Body& body, qreal ratio) {
    const QSize deviceSize = ratio == 1.0 ? size : (QSizeF(size) * ratio).toSize();
    // A buffer of the right size and format is used again; its old pixels are covered by the
    // background fill below.
    if (work.size() != deviceSize || work.format() != QImage::Format_RGB32)
        work = QImage(deviceSize, QImage::Format_RGB32);
    work.setDevicePixelRatio(ratio);
    Canvas canvas(work, ratio);
    const vcl::TPen savedPen = canvas.Pen();
    const vcl::TBrush savedBrush = canvas.Brush();
    canvas.SetPen({background, psSolid});
    canvas.SetBrush({background});
    canvas.Rectangle(0, 0, size.width(), size.height());
    body(canvas, size.width(), size.height());
    canvas.SetPen(savedPen);
    canvas.SetBrush(savedBrush);
}

void TJumperPainter::Turn(const QImage& work, TOrientationType orientation, QImage& turned) {
    // Rotations by whole quarter turns map pixels onto pixels: QImage turns them exactly.
    turned = work.transformed(QTransform().rotate(TurnDegrees(orientation)));
    // TJumperBase compares this ratio with the screen's to decide whether its kept drawing still
    // fits.
    turned.setDevicePixelRatio(work.devicePixelRatio());
}

QImage TJumperPainter::Render(TOrientationType orientation, QSize controlSize,
                              const QColor& background, const Body& body, qreal ratio) {
    QImage work;
    QImage turned;
    ComposeUpright(work, WorkSize(orientation, controlSize), background, body, ratio);
    Turn(work, orientation, turned);
    return turned;
}

void TJumperPainter::TwoPinBody(Canvas& canvas, int w, int h, const TJumperColors& colors,
                                bool closed) {
    // The closed shunt fills the canvas to its edges; the open base stays one unit inside, with
    // rounded corners.
    if (closed) {
        canvas.SetPen({OutlineColor(colors, colors.Jumper), psSolid});
        canvas.SetBrush({colors.Jumper});
        canvas.Rectangle(0, 0, w, h);
    } else {
        canvas.SetPen({OutlineColor(colors, colors.Base), psSolid});
        canvas.SetBrush({colors.Base});
        canvas.RoundRect(1, 1, w - 1, h - 1, h / 2, h / 2);
    }

    const int a = Round(w / 3.5);
    const int cx = a + 1;
    const int r = std::min(a / 3, Round(h / 4.0));
    const int cy = h / 2;
    canvas.SetPen({colors.Pin, psClear});
    canvas.SetBrush({colors.Pin});
    DrawPin(canvas, cx, cy, r);
    DrawPin(canvas, w - cx, cy, r);
}

void TJumperPainter::ThreePinBody(Canvas& canvas, int w, int h, const TJumperColors& colors,
                                  TJumperState state) {
    // At 43 by 18, a is 9 and r is 3, with pin centres at x 10, 21 and 33.
    const int a = Round((w - 2) / 4.5);
    const int cx = a + 1;
    const int r = std::min(a / 3, Round((h - 2) / 4.0));
    const int cy = h / 2;
    const int mx = w / 2;
    const int s = mx - cx + 2; // the shunt ends s div 2 beyond the middle pin's centre

    canvas.SetPen({OutlineColor(colors, colors.Base), psSolid});
    canvas.SetBrush({colors.Base});
    canvas.RoundRect(1, 1, w - 1, h - 1, h / 2, h / 2);

    // The shunt keeps its black outline whatever the border style.
    canvas.SetPen({Qt::black, psSolid});
    canvas.SetBrush({colors.Jumper});
    // At width 43, s is 13: the left shunt spans 0 to 27, the right one 15 to 43. With jsOpen
    // neither is drawn.
    if (state == jsLeft)
        canvas.Rectangle(0, 0, mx + s / 2, h);
    else if (state == jsRight)
        canvas.Rectangle(mx - s / 2, 0, w, h);

    // Pins come last, or the shunt would hide the two it covers.
    canvas.SetPen({colors.Pin, psClear});
    canvas.SetBrush({colors.Pin});
    DrawPin(canvas, cx, cy, r);
    DrawPin(canvas, mx, cy, r);
    DrawPin(canvas, w - cx, cy, r);
}
