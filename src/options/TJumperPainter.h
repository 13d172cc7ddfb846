#pragma once

#include "BorderStyle.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>
#include <functional>

namespace vcl {
class Canvas;
}

// The colours a jumper drawing uses.
struct TJumperColors {
    QColor Background;
    QColor Base;
    QColor Pin;
    QColor Jumper;
    vcl::TBorderStyle BorderStyle = vcl::bsSingle;
};

// Produces the pixels of the jumper drawings without a window: the body of each jumper kind on an
// upright canvas, and the pipeline that composes it off-screen and turns it to its orientation.
class TJumperPainter {
    Q_GADGET
public:
    // Where the top edge of a jumper drawing points.
    enum TOrientationType { otUp, otDown, otLeft, otRight };
    Q_ENUM(TOrientationType)

    // Where the shunt of a three-pin jumper sits: nowhere, over the left pair, over the right
    // pair.
    enum TJumperState { jsOpen, jsLeft, jsRight };
    Q_ENUM(TJumperState)

    using Body = std::function<void(vcl::Canvas& canvas, int w, int h)>;

    // The upright size: the control's size, or its transpose when the drawing lies on its side.
    static QSize WorkSize(TOrientationType orientation, QSize controlSize);
    static bool Sideways(TOrientationType orientation) {
        return orientation == otLeft || orientation == otRight;
    }

    // Fills work with the background and draws the body on it, upright, at the given logical
    // size. On a high-density screen (ratio above 1) work holds ratio times as many pixels
    // each way and the body's shapes are drawn at that resolution.
    static void ComposeUpright(QImage& work, QSize size, const QColor& background, const Body& body,
                               qreal ratio = 1.0);
    // Turns the upright drawing so that its top edge points where orientation says; quarter
    // turns move every pixel unchanged.
    static void Turn(const QImage& work, TOrientationType orientation, QImage& turned);
    // Both steps at once, for a control of the given size.
    static QImage Render(TOrientationType orientation, QSize controlSize, const QColor& background,
                         const Body& body, qreal ratio = 1.0);

    static void TwoPinBody(vcl::Canvas& canvas, int w, int h, const TJumperColors& colors,
                           bool closed);
    static void ThreePinBody(vcl::Canvas& canvas, int w, int h, const TJumperColors& colors,
                             TJumperState state);
};

// The drawings' types go by their plain names (otLeft, jsRight) wherever jumpers are used.
using TOrientationType = TJumperPainter::TOrientationType;
using enum TJumperPainter::TOrientationType;
using TJumperState = TJumperPainter::TJumperState;
using enum TJumperPainter::TJumperState;
