/*
 * Draws the picture of a PCI card from code alone and returns it as an opaque image. Paint gives
 * the board, the low parts, the tall parts and the bracket a transparent layer each, fills them
 * through the private painting steps, then stacks them over white and shrinks the result. The
 * steps work in picture pixels, because Begin scales the painter, and take most positions from the
 * layout constants, so that copper, pads and parts meet. Within a layer the order of calls decides
 * what covers what. FSeed, with a different offset for each use, feeds the random details.
 */
#include "CardPhotoPainter.h"

#include "CardLayout.h"
#include "CardParts.h"
#include "ImageEffects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <random>
#include <vector>

// The photograph in layers: the board with its copper, pads, print and lighting; the low
// parts; the tall parts; the bracket. Each layer casts its own shadow.
using namespace cardphoto;

// The supersampling factor is the number of layer pixels for one picture pixel along each axis. It
// should be no smaller than the output scale later given to Paint, or the canvas is enlarged
// instead of reduced; the generator pairs a factor of 4 with an output scale of 2.
CardPhotoPainter::CardPhotoPainter(int supersampling, std::uint32_t seed)
    : FSupersampling(supersampling), FSeed(seed) {}

QImage CardPhotoPainter::NewLayer() const {
    QImage layer(kWidth * FSupersampling, kHeight * FSupersampling,
                 QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds undefined pixels. The layer has to start fully transparent,
    // because its alpha is what the layers below show through and what its shadow is made from.
    layer.fill(Qt::transparent);
    return layer;
}

// The caller owns both the painter and the layer, and the layer must outlive the painting. Paint
// keeps each such painter in a block of its own, so that it has ended before the layer is read.
void CardPhotoPainter::Begin(QPainter& painter, QImage& layer) const {
    painter.begin(&layer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // From here on one unit is one picture pixel whatever the supersampling, so the painting steps
    // never need to know the factor.
    painter.scale(FSupersampling, FSupersampling);
}

// Returns an image of kWidth by kHeight times outputScale. The shadows, the softening and the
// grain are added here, after the layers are drawn, so the painting steps deal only with the
// objects themselves.
QImage CardPhotoPainter::Paint(int outputScale) const {
    QImage board = NewLayer();
    {
        QPainter painter;
        Begin(painter, board);
        // The board goes from the bottom up: traces cover the mask, fingers and pads cover the
        // ends of the traces, the print follows, and the lighting comes last because it has to
        // tint everything already on the layer.
        PaintBoard(painter);
        PaintCopper(painter);
        PaintFingers(painter);
        PaintPads(painter);
        PaintSilkscreen(painter);
        PaintBoardLighting(painter);
    }
    QImage low = NewLayer();
    {
        QPainter painter;
        Begin(painter, low);
        PaintLowParts(painter);
    }
    QImage tall = NewLayer();
    {
        QPainter painter;
        Begin(painter, tall);
        PaintTallParts(painter);
    }
    QImage bracket = NewLayer();
    {
        QPainter painter;
        Begin(painter, bracket);
        PaintBracket(painter);
    }
    // The copy shares its pixels with the board until a painter opens on it and detaches it, so
    // the bracket is added to the silhouette only. Board and bracket cast one joint shadow on the
    // background; two separate ones would darken twice where they overlap.
    QImage silhouette = board;
    {
        QPainter painter(&silhouette);
        // This painter is not scaled, as both images already have the full layer size and match
        // pixel for pixel.
        painter.drawImage(0, 0, bracket);
    }

    const QSize size(kWidth, kHeight);
    const double s = FSupersampling;
    // Composition runs at the full supersampled size, and this painter works in canvas pixels,
    // unlike those that Begin sets up.
    QImage canvas(size * FSupersampling, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Offsets are given in picture pixels and multiplied here: at a supersampling of 4, an offset
    // of (5, 7) moves the shadow by (20, 28) canvas pixels. The target rectangle spans the whole
    // canvas, so the shadow image is stretched to fit whatever its own size is.
    auto castShadow = [&](const QImage& layer, QPointF offset, double blur, int alpha) {
        const QImage shadow = imagefx::ShadowOf(layer, size, blur, QColor(0, 0, 0, alpha));
        painter.drawImage(QRectF(offset * s, QSizeF(size) * s), shadow);
    };
    // Light comes from the upper left: shadows fall to the lower right, longer for taller parts.
    castShadow(silhouette, QPointF(5, 7), 6.0, 80);
    // A second, tighter shadow darkens the rim next to the card. Where both are at full strength
    // they let through 175/255 times 195/255 of the white, about 52 per cent.
    castShadow(silhouette, QPointF(1.5, 2), 1.5, 60);
    painter.drawImage(0, 0, board);
    // Each shadow is drawn after all it falls on and before the layer that casts it. Swapping a
    // pair would lay the shadow over its own part.
    castShadow(low, QPointF(0.8, 1.2), 1.0, 150);
    painter.drawImage(0, 0, low);
    castShadow(tall, QPointF(2.5, 4), 2.5, 130);
    painter.drawImage(0, 0, tall);
    castShadow(bracket, QPointF(3, 2), 2.5, 90);
    painter.drawImage(0, 0, bracket);
    // This painter has no block of its own, so it is ended by hand before the canvas is read.
    painter.end();

    // The reduction averages the supersampled pixels: with a factor of 4 and an output scale of 2,
    // each output pixel stands for 2 by 2 canvas pixels. Dropping the alpha channel loses nothing,
    // since the canvas started as opaque white.
    QImage photo =
        canvas.scaled(size * outputScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    imagefx::Soften(photo, 0.6);
    imagefx::AddGrain(photo, 1.4, 0.7, FSeed);
    return photo;
}

// Builds the board's shape by joining the body and the connector tab and cutting out the notches
// and holes. The painting steps use it both as a fill and as a clip, so a change here moves the
// limits of the copper, the fingers and the print as well.
QPainterPath CardPhotoPainter::BoardOutline() const {
    QPainterPath body;
    // The body starts 4 pixels left of kBoardLeft with corners of radius 3, so the rounding ends
    // one pixel before kBoardLeft and the edge is already straight there.
    body.addRoundedRect(
        QRectF(kBoardLeft - 4, kBoardTop, kBoardRight - kBoardLeft + 4, kBoardBottom - kBoardTop),
        3, 3);
    QPainterPath tab;
    // The tab starts 2 pixels inside the body, so that the two shapes overlap and unite into one
    // outline with no seam between them. Its lower corners are cut at 45 degrees, 3 pixels each
    // way.
    tab.moveTo(kTabLeft, kBoardBottom - 2);
    tab.lineTo(kTabRight, kBoardBottom - 2);
    tab.lineTo(kTabRight, kTabBottom - 3);
    tab.lineTo(kTabRight - 3, kTabBottom);
    tab.lineTo(kTabLeft + 3, kTabBottom);
    tab.lineTo(kTabLeft, kTabBottom - 3);
    tab.closeSubpath();
    QPainterPath outline = body.united(tab);
    for (double x : kKeyNotches) {
        QPainterPath notch;
        // A width of 6.4 with a radius of 3.2 gives the notch a half-round top. It begins 14
        // pixels above the tab's end and is 20 long, so it runs 6 pixels past the edge and leaves
        // the notch open at the bottom.
        notch.addRoundedRect(QRectF(x - 3.2, kTabBottom - 14, 6.4, 20), 3.2, 3.2);
        outline = outline.subtracted(notch);
    }
    for (const QPointF& hole : kMountingHoles) {
        QPainterPath drill;
        // The radius has to stay equal to the drill radius in PaintPads, which cuts the plated
        // ring around the same hole without using this outline.
        drill.addEllipse(hole, 4.2, 4.2);
        outline = outline.subtracted(drill);
    }
    return outline;
}

void CardPhotoPainter::PaintBoard(QPainter& painter) const {
    const QPainterPath outline = BoardOutline();
    QLinearGradient mask(QPointF(kBoardLeft, kBoardTop), QPointF(kBoardRight, kTabBottom));
    mask.setColorAt(0, QColor(34, 118, 64));
    mask.setColorAt(1, QColor(20, 92, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(mask);
    painter.drawPath(outline);
    // Faint mottling of the glass weave under the mask.
    std::mt19937 random(FSeed + 1);
    painter.save();
    // The blotches are scattered over the whole bounding rectangle, so the clip keeps them out of
    // the holes, the notches and the area beside the tab.
    painter.setClipPath(outline);
    // Black and white blotches are equally likely and very faint, 5 of 255 or about 2 per cent
    // each, so they vary the green without shifting its average much. Draws between 0 and 1 give
    // radii from 2 to 8.
    for (int i = 0; i < 900; ++i) {
        const QPointF at(kBoardLeft + imagefx::Uniform(random) * (kBoardRight - kBoardLeft),
                         kBoardTop + imagefx::Uniform(random) * (kTabBottom - kBoardTop));
        const double radius = 2 + imagefx::Uniform(random) * 6;
        const int shade = imagefx::Uniform(random) < 0.5 ? 0 : 255;
        painter.setBrush(QColor(shade, shade, shade, 5));
        painter.drawEllipse(at, radius, radius);
    }
    // The routed edge shows the bare laminate where the mask stops short of it.
    painter.setBrush(Qt::NoBrush);
    // The clip is still set, so only the inner half of this 1.6 pixel line shows, a rim of 0.8
    // pixels. It also follows the holes and notches, as they are part of the outline.
    painter.setPen(QPen(QColor(168, 176, 120, 200), 1.6));
    painter.drawPath(outline);
    painter.restore();
}

// Lead positions come from LeadsOn and are indexed without a check, so the layout must supply
// enough leads. The bus chip needs at least 27 at the bottom, 27 at the top and 18 on the left and
// right; the UART 11 on the right, 12 on the left, 10 at the top and 9 at the bottom; both
// transceivers 4 on each side and the EEPROM 4 on the left.
void CardPhotoPainter::PaintCopper(QPainter& painter) const {
    painter.save();
    painter.setClipPath(BoardOutline());
    const QColor copper(70, 162, 88, 215);
    QPen trace(copper, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    // Vias are collected while the traces are drawn and painted at the end, so that they lie over
    // all trace ends.
    std::vector<QPointF> vias;

    // PCI signals: the middle of the edge connector fans in to the bottom of the bus chip.
    const std::vector<Lead> busBottom = LeadsOn(kBusChip, Side::Bottom);
    painter.setPen(trace);
    const int fanFingers = 24;
    const double fanStart = 352;
    // Finger k goes to bottom lead k + 3, so the 24 fingers take leads 3 to 26. They share the
    // bend at y 405, which keeps neighbouring traces from crossing.
    for (int k = 0; k < fanFingers; ++k) {
        const QPointF finger(fanStart + k * kFingerPitch, kFingerTop);
        const QPointF pin = busBottom[size_t(k + 3)].foot;
        painter.drawPath(Jog(finger, pin, 405, Qt::Vertical));
    }
    // The other fingers reach the inner planes through a staggered row of vias.
    for (double x = kTabLeft + 6; x < kTabRight - 4; x += kFingerPitch) {
        // Leaves out the fingers already drawn by the fan. The one pixel of slack at both ends
        // absorbs small differences between this grid, which starts at the tab, and the fan, which
        // starts at a fixed x.
        if (x >= fanStart - 1 && x < fanStart + fanFingers * kFingerPitch - 1)
            continue;
        bool inNotch = false;
        for (double notch : kKeyNotches)
            inNotch = inNotch || std::abs(x - notch) < 4.5;
        if (inNotch)
            continue;
        // The position is a sum of repeated steps, so it is rounded to get a whole index. Odd
        // indices end at y 441 and even ones at 449, and every seventh is a power finger: index 3
        // gets a wide trace with vias at 441 and 434, index 10 has them at 449 and 442.
        const int index = int(std::lround((x - kTabLeft) / kFingerPitch));
        const double viaY = index % 2 ? 441 : 449;
        const bool power = index % 7 == 3;
        painter.setPen(QPen(copper, power ? 2.4 : 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, kFingerTop), QPointF(x, viaY));
        vias.push_back({x, viaY});
        if (power)
            vias.push_back({x, viaY - 7});
    }
    // The loop leaves behind either the wide or the thin pen, so the normal one is set again.
    painter.setPen(trace);

    // Data bus between the bus chip and the UART.
    const std::vector<Lead> busLeft = LeadsOn(kBusChip, Side::Left);
    const std::vector<Lead> uartRight = LeadsOn(kUart, Side::Right);
    // Bus leads 8 to 17 run to UART leads 1 to 10 with a common bend at x 332. Leads 0 to 5 of the
    // same side are used further down for the top of the UART.
    for (int k = 0; k < 10; ++k)
        painter.drawPath(
            Jog(busLeft[size_t(8 + k)].foot, uartRight[size_t(1 + k)].foot, 332, Qt::Horizontal));
    // Address and control lines leave the top of the bus chip and dive through vias.
    const std::vector<Lead> busTop = LeadsOn(kBusChip, Side::Top);
    for (int k = 2; k < 28; k += 2) {
        const QPointF foot = busTop[size_t(k)].foot;
        // Only even k occur, so k % 4 is 0 or 2 and the vias alternate between y 276 and 269,
        // which leaves room for their rings.
        const double viaY = 276 - (k % 4) * 3.5;
        painter.drawLine(foot, QPointF(foot.x(), viaY));
        vias.push_back({foot.x(), viaY});
    }
    const std::vector<Lead> busRight = LeadsOn(kBusChip, Side::Right);
    for (int k = 1; k < 19; k += 2) {
        const QPointF foot = busRight[size_t(k)].foot;
        // Only odd k occur, so the vias alternate between x 470.5 and 475.5. The even leads stay
        // free, and four of them go to the EEPROM.
        const double viaX = 468 + (k % 4) * 2.5;
        painter.drawLine(foot, QPointF(viaX, foot.y()));
        vias.push_back({viaX, foot.y()});
    }
    // The serial EEPROM talks to the right side of the bus chip.
    const std::vector<Lead> eepromLeft = LeadsOn(kEeprom, Side::Left);
    for (int k = 0; k < 4; ++k)
        painter.drawPath(Jog(busRight[size_t(6 + 2 * k)].foot + QPointF(0, 1.28),
                             eepromLeft[size_t(k)].foot, 472 + k * 0.01, Qt::Horizontal));

    // UART to the transceivers, transceivers to the connector pins.
    const std::vector<Lead> uartLeft = LeadsOn(kUart, Side::Left);
    const std::vector<Lead> aRight = LeadsOn(kTransceiverA, Side::Right);
    const std::vector<Lead> bRight = LeadsOn(kTransceiverB, Side::Right);
    // Each trace turns down on its own column, at x 228, 225, 222 and 219, so they do not overlap.
    // The last slope starts as far below the target as the column lies right of x 212: for k = 0
    // both distances are 16, which makes it 45 degrees.
    for (int k = 0; k < 4; ++k) {
        const QPointF start = uartLeft[size_t(k)].foot;
        const QPointF end = aRight[size_t(k)].foot;
        painter.drawPath(Polyline({start, QPointF(228 - k * 3, start.y()),
                                   QPointF(228 - k * 3, end.y() + (228 - k * 3 - 212)),
                                   QPointF(212, end.y()), end}));
    }
    for (int k = 0; k < 4; ++k) {
        const QPointF start = uartLeft[size_t(8 + k)].foot;
        const QPointF end = bRight[size_t(k)].foot;
        painter.drawPath(Polyline({start, QPointF(226 - k * 3, start.y()),
                                   QPointF(226 - k * 3, end.y() - (226 - k * 3 - 214) * 0),
                                   QPointF(214, end.y()), end}));
    }
    // Transceiver A drops its lines down to the upper pins, B runs almost straight to the lower.
    const std::vector<Lead> aLeft = LeadsOn(kTransceiverA, Side::Left);
    const std::vector<Lead> bLeft = LeadsOn(kTransceiverB, Side::Left);
    // Connector pins count from 0 here, as in PaintPads. Both lists alternate between the groups 0
    // to 3 and 5 to 8, and pin 4 gets no trace from either transceiver.
    const int aPins[] = {0, 5, 1, 6};
    const int bPins[] = {2, 7, 3, 8};
    for (int k = 0; k < 4; ++k) {
        const QPointF startA = aLeft[size_t(k)].foot;
        const QPointF pinA(ConnectorPinX(aPins[k]), ConnectorPinY(aPins[k]));
        // The four drops stand 3 pixels apart, at x 126 to 135, with corners cut by 2 pixels. The
        // shape holds only while the pin lies at least 4 pixels below the lead; closer than that,
        // the vertical part would double back.
        const double turn = 126 + k * 3;
        painter.drawPath(
            Polyline({startA, QPointF(turn + 2, startA.y()), QPointF(turn, startA.y() + 2),
                      QPointF(turn, pinA.y() - 2), QPointF(turn - 2, pinA.y()), pinA}));
        const QPointF startB = bLeft[size_t(k)].foot;
        const QPointF pinB(ConnectorPinX(bPins[k]), ConnectorPinY(bPins[k]));
        painter.drawPath(Jog(startB, pinB, 130, Qt::Horizontal));
    }
    // Both protection diodes sit on the bus lines.
    painter.drawPath(Polyline(
        {{kSot23[0].x() - 3.8, kSot23[0].y() + 4}, {kSot23[0].x() - 3.8, 312}, {126, 312}}));
    painter.drawPath(Polyline({{kSot23[1].x() - 0, kSot23[1].y() - 4},
                               {kSot23[1].x(), 372},
                               {112, 372},
                               {112, ConnectorPinY(8)}}));

    // Jumper pins: termination resistors, protocol select, clock select.
    const Header& termOut = kHeaders[0];
    const Header& protocol = kHeaders[1];
    const Header& termIn = kHeaders[2];
    const Header& clock = kHeaders[3];
    painter.drawPath(
        Polyline({{HeaderPinX(termOut, 0), kHeaderPinY}, {HeaderPinX(termOut, 0), 268}}));
    painter.drawPath(
        Polyline({{HeaderPinX(termOut, 1), kHeaderPinY}, {HeaderPinX(termOut, 1), 268}}));
    painter.drawPath(
        Polyline({{HeaderPinX(termIn, 0), kHeaderPinY}, {HeaderPinX(termIn, 0), 268}}));
    painter.drawPath(
        Polyline({{HeaderPinX(termIn, 1), kHeaderPinY}, {HeaderPinX(termIn, 1), 268}}));
    // These traces pick up at y 268, where the ones from the header pins end. Their coordinates
    // are plain numbers, so they do not follow when a header or a resistor array moves in the
    // layout.
    painter.drawPath(Polyline({{147, 268}, {153, 274}, {153, 281}}));
    painter.drawPath(Polyline({{210, 268}, {200, 278}, {163, 278}, {157, 284}}));
    // The three pins turn at y 276, 272 and 268 and then go 6 pixels right and down at 45 degrees,
    // so the vias end up in a rising staircase at y 282, 278 and 274.
    for (int pin = 0; pin < 3; ++pin) {
        const double x = HeaderPinX(protocol, pin);
        painter.drawPath(
            Polyline({{x, kHeaderPinY}, {x, 276 - pin * 4.0}, {x + 6, 282 - pin * 4.0}}));
        vias.push_back({x + 6, 282 - pin * 4.0});
    }
    const QPointF oscOut(kOscillator.left() - 1, kOscillator.bottom() - 6);
    painter.drawPath(Polyline({{HeaderPinX(clock, 2), kHeaderPinY},
                               {HeaderPinX(clock, 2), 250},
                               {284, 250},
                               {290, 256},
                               {290, 262},
                               oscOut}));
    painter.drawPath(
        Polyline({{HeaderPinX(clock, 0), kHeaderPinY}, {HeaderPinX(clock, 0), 262}, {246, 267}}));
    vias.push_back({246, 267});
    const std::vector<Lead> uartTop = LeadsOn(kUart, Side::Top);
    painter.drawPath(Polyline(
        {{HeaderPinX(clock, 1), kHeaderPinY}, {HeaderPinX(clock, 1), 300}, uartTop[2].foot}));
    for (int k = 0; k < 6; ++k) {
        const QPointF start = busLeft[size_t(k)].foot;
        const QPointF end = uartTop[size_t(4 + k)].foot;
        // The trace runs level until 3 pixels short of the UART lead's x, cuts the corner at 45
        // degrees and then drops straight onto the lead.
        painter.drawPath(Polyline(
            {start, QPointF(end.x() + 3, start.y()), QPointF(end.x(), start.y() + 3), end}));
    }
    const std::vector<Lead> uartBottom = LeadsOn(kUart, Side::Bottom);
    // Takes leads 2, 5 and 8. The stub length grows with the index, to 10, 13 and 16 pixels, so
    // the vias do not line up.
    for (int k = 2; k < 10; k += 3) {
        const QPointF foot = uartBottom[size_t(k)].foot;
        painter.drawLine(foot, foot + QPointF(0, 8 + k));
        vias.push_back(foot + QPointF(0, 8 + k));
    }

    // Power: the regulator feeds the chips through wide traces.
    QPen power(copper, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(power);
    // The outer legs sit 9.2 pixels from the centre, and the traces begin 13 below it. That is
    // inside the pads that PaintPads lays from 9 to 15 below the centre, so the round trace ends
    // are covered.
    painter.drawPath(Polyline({{kRegulatorCentre.x() + 9.2, kRegulatorCentre.y() + 13},
                               {kRegulatorCentre.x() + 9.2, 272},
                               {516, 272},
                               {524, 264}}));
    painter.drawPath(Polyline({{kRegulatorCentre.x() - 9.2, kRegulatorCentre.y() + 13},
                               {kRegulatorCentre.x() - 9.2, 276},
                               {466, 276},
                               {463, 281}}));
    painter.drawPath(
        Polyline({{kRegulatorCentre.x(), kRegulatorCentre.y() + 13}, {kRegulatorCentre.x(), 284}}));
    painter.drawPath(Polyline({{449, 259}, {440, 259}, {434, 265}, {434, 270}}));
    painter.drawPath(Polyline({{kElectrolyticCentre.x(), kElectrolyticCentre.y() + 7},
                               {kElectrolyticCentre.x(), 300},
                               {548, 312},
                               {548, 400},
                               {520, 428},
                               {520, 441}}));
    painter.drawPath(Polyline({{360, 285}, {360, 296}, {364, 300}}));
    painter.drawPath(Polyline({{172, 290}, {172, 280}, {180, 272}, {186, 272}}));
    painter.drawPath(Polyline({{104, 298}, {104, 286}}));
    vias.push_back({186, 272});
    vias.push_back({104, 286});
    vias.push_back({kRegulatorCentre.x(), 284});
    vias.push_back({434, 270});

    // Stitching vias over the ground pour.
    std::mt19937 random(FSeed + 2);
    const QPointF stitching[] = {
        {75, 262},  {75, 284},  {75, 412},  {75, 434},  {96, 434},  {200, 434}, {232, 434},
        {262, 434}, {292, 434}, {322, 434}, {350, 420}, {240, 400}, {300, 300}, {318, 300},
        {336, 300}, {355, 318}, {355, 332}, {556, 260}, {556, 340}, {556, 370}, {500, 420},
        {472, 420}, {200, 330}, {186, 372}, {186, 392}, {230, 380}, {290, 380}, {392, 262},
        {410, 262}, {428, 252}, {392, 240}, {420, 236}, {450, 236}, {480, 236}, {160, 258},
        {186, 258}, {230, 258}, {350, 236}, {275, 280}, {262, 290}, {520, 400}, {540, 352},
    };
    // For draws between 0 and 1, each via moves by up to half a pixel each way, which breaks up
    // the exact grid of the table.
    for (const QPointF& at : stitching)
        vias.push_back(at +
                       QPointF(imagefx::Uniform(random) - 0.5, imagefx::Uniform(random) - 0.5));

    painter.setPen(Qt::NoPen);
    // The ring's gradient is centred half a pixel up and to the left, in keeping with the light,
    // and the dark drill hole is painted over it.
    for (const QPointF& at : vias) {
        QRadialGradient ring(at - QPointF(0.5, 0.5), 2.4);
        ring.setColorAt(0, QColor(120, 190, 120));
        ring.setColorAt(1, QColor(56, 140, 74));
        painter.setBrush(ring);
        painter.drawEllipse(at, 1.9, 1.9);
        painter.setBrush(QColor(14, 40, 22));
        painter.drawEllipse(at, 0.75, 0.75);
    }
    // Restoring also removes the clip. PaintPads sets none of its own, so a clip left behind would
    // cut its pads.
    painter.restore();
}

void CardPhotoPainter::PaintFingers(QPainter& painter) const {
    painter.save();
    painter.setClipPath(BoardOutline());
    // The start, the step, the end and the notch test repeat those in PaintCopper. Change them
    // together, or traces will run to missing fingers and fingers will lack a trace.
    for (double x = kTabLeft + 6; x < kTabRight - 4; x += kFingerPitch) {
        bool inNotch = false;
        for (double notch : kKeyNotches)
            inNotch = inNotch || std::abs(x - notch) < 4.5;
        if (inNotch)
            continue;
        // The finger reaches one pixel past the end of the tab, and the clip trims it there, so
        // the gold meets the edge instead of ending in a rounded lower end.
        const QRectF finger(x - 1.7, kFingerTop, 3.4, kTabBottom - kFingerTop + 1);
        QLinearGradient gold(finger.topLeft(), finger.topRight());
        gold.setColorAt(0, QColor(168, 124, 44));
        gold.setColorAt(0.4, QColor(250, 216, 130));
        gold.setColorAt(0.6, QColor(230, 186, 90));
        gold.setColorAt(1, QColor(150, 108, 36));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawRoundedRect(finger, 1.2, 1.2);
    }
    // The bevel ground onto the edge for insertion.
    QLinearGradient bevel(QPointF(0, kTabBottom - 3), QPointF(0, kTabBottom));
    bevel.setColorAt(0, QColor(0, 0, 0, 0));
    bevel.setColorAt(1, QColor(120, 100, 60, 150));
    painter.setBrush(bevel);
    // The pen is still off from the finger loop, so the bevel has no outline. The rectangle spans
    // the full tab width, and the clip keeps it out of the notches and the cut corners.
    painter.drawRect(QRectF(kTabLeft, kTabBottom - 3, kTabRight - kTabLeft, 3));
    painter.restore();
}

// Pads belong to the board layer, so the parts drawn later cover their inner portions and cast
// shadows on them. Chip pads are derived from the same leads as the traces; the pads for the other
// parts are given as offsets from the part's centre.
void CardPhotoPainter::PaintPads(QPainter& painter) const {
    for (const LeadedChip* chip : {&kBusChip, &kUart, &kTransceiverA, &kTransceiverB, &kEeprom})
        for (const Lead& lead : LeadsOf(*chip))
            DrawSolderPad(painter, PadFor(lead));
    for (const SmallChip& chip : kSmallChips) {
        const auto [first, second] = SmallChipPads(chip);
        DrawSolderPad(painter, first);
        DrawSolderPad(painter, second);
    }
    // The pad tops lie at -5.8, -2.6, 0.6 and 3.8 from the centre, and with a height of 2 the last
    // ends at 5.8. The columns span 2.0 to 3.9 on either side, so the eight pads are symmetrical
    // both ways.
    for (const QPointF& centre : kResistorArrays)
        for (int i = 0; i < 4; ++i)
            for (double dx : {-3.9, 2.0})
                DrawSolderPad(painter,
                              QRectF(centre.x() + dx, centre.y() - 6.4 + 0.6 + i * 3.2, 1.9, 2.0));
    for (const QPointF& centre : kSot23) {
        // Two pads lie below the centre and one above, mirrored at 2.2 to 5.6 pixels. The diode
        // traces in PaintCopper start inside these pads, so moving a pad means moving the trace
        // start too.
        DrawSolderPad(painter, QRectF(centre.x() - 5.0, centre.y() + 2.2, 2.4, 3.4));
        DrawSolderPad(painter, QRectF(centre.x() + 2.6, centre.y() + 2.2, 2.4, 3.4));
        DrawSolderPad(painter, QRectF(centre.x() - 1.2, centre.y() - 5.6, 2.4, 3.4));
    }
    const QPointF& reg = kRegulatorCentre;
    DrawSolderPad(painter, QRectF(reg.x() - 9, reg.y() - 12.5, 18, 9));
    for (double dx : {-9.2, 0.0, 9.2})
        DrawSolderPad(painter, QRectF(reg.x() + dx - 1.9, reg.y() + 9, 3.8, 6));
    // Through-hole pads: the connector's pins, the electrolytic's leads (under it) and the
    // plated mounting holes.
    for (int pin = 0; pin < 9; ++pin) {
        const QPointF at(ConnectorPinX(pin), ConnectorPinY(pin));
        const QRectF pad(at - QPointF(3, 3), QSizeF(6, 6));
        // The first pin gets a square pad, the usual way to mark pin 1, and the other eight get
        // round ones of the same 6 pixel size.
        if (pin == 0)
            DrawSolderPad(painter, pad);
        else {
            QRadialGradient gradient(at - QPointF(0.8, 0.8), 3.6);
            gradient.setColorAt(0, QColor(240, 240, 234));
            gradient.setColorAt(0.7, QColor(190, 192, 186));
            gradient.setColorAt(1, QColor(140, 142, 136));
            painter.setBrush(gradient);
            painter.drawEllipse(pad);
        }
    }
    for (const QPointF& hole : kMountingHoles) {
        QRadialGradient gradient(hole - QPointF(1.5, 1.5), 8);
        gradient.setColorAt(0, QColor(236, 236, 230));
        gradient.setColorAt(1, QColor(150, 152, 146));
        painter.setBrush(gradient);
        QPainterPath ring;
        ring.addEllipse(hole, 7, 7);
        QPainterPath drill;
        drill.addEllipse(hole, 4.2, 4.2);
        // No clip is active here, so the drill is cut from the ring by hand. A full disc would
        // fill the hole that the board's outline leaves transparent, and the background would no
        // longer show through.
        painter.drawPath(ring.subtracted(drill));
    }
}

void CardPhotoPainter::PaintSilkscreen(QPainter& painter) const {
    painter.save();
    painter.setClipPath(BoardOutline());
    const QPen line(kSilk, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(line);

    // Jumper outlines, their functions and designators.
    for (const Header& header : kHeaders) {
        // The frame stands 1.5 pixels outside the header on all sides, so it stays visible once
        // PaintTallParts has drawn the header over the middle.
        const QRectF box(header.left - 1.5, kHeaderTop - 1.5, header.pins * kHeaderPitch + 3,
                         kHeaderPitch + 3);
        // Pen and brush are set again on each pass, so the frame does not depend on what DrawText
        // left in the painter.
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        const double centre = header.left + header.pins * kHeaderPitch / 2;
        // The label and the two end marks are optional and skipped when null, but the designator
        // is drawn for each header and so must be set in the layout.
        if (header.label)
            DrawText(painter, header.label, QPointF(centre, 247.5), 4.6, kSilk, Qt::AlignCenter,
                     true, 0, QStringLiteral("DejaVu Sans"), 0.85);
        if (header.leftMark)
            DrawText(painter, header.leftMark, QPointF(HeaderPinX(header, 0) + 1, 247.5), 4.6,
                     kSilk, Qt::AlignCenter, true, 0, QStringLiteral("DejaVu Sans"), 0.85);
        // The right mark is placed at pin index 2, so it suits a header of three pins.
        if (header.rightMark)
            DrawText(painter, header.rightMark, QPointF(HeaderPinX(header, 2) - 1, 247.5), 4.6,
                     kSilk, Qt::AlignCenter, true, 0, QStringLiteral("DejaVu Sans"), 0.85);
        DrawText(painter, header.designator, QPointF(centre, 255.5), 4.6, kSilk, Qt::AlignCenter,
                 true, 0, QStringLiteral("DejaVu Sans"), 0.85);
    }
    // Chip outlines with a pin 1 mark.
    painter.setPen(line);
    for (const LeadedChip* chip : {&kBusChip, &kUart, &kTransceiverA, &kTransceiverB, &kEeprom}) {
        // The frame clears the leads by 2.2 pixels on the left and right. At the top and bottom it
        // does the same when the chip has leads there, as told by leadsX, and otherwise stays 1.6
        // from the body. Only short ticks at the corners are drawn, which leaves the rows of pads
        // free.
        const QRectF frame = chip->body.adjusted(
            -chip->leadLength - 2.2, chip->leadsX ? -chip->leadLength - 2.2 : -1.6,
            chip->leadLength + 2.2, chip->leadsX ? chip->leadLength + 2.2 : 1.6);
        const double tick = 4;
        painter.drawLine(frame.topLeft(), frame.topLeft() + QPointF(tick, 0));
        painter.drawLine(frame.topLeft(), frame.topLeft() + QPointF(0, tick));
        painter.drawLine(frame.topRight(), frame.topRight() - QPointF(tick, 0));
        painter.drawLine(frame.topRight(), frame.topRight() + QPointF(0, tick));
        painter.drawLine(frame.bottomLeft(), frame.bottomLeft() + QPointF(tick, 0));
        painter.drawLine(frame.bottomLeft(), frame.bottomLeft() - QPointF(0, tick));
        painter.drawLine(frame.bottomRight(), frame.bottomRight() - QPointF(tick, 0));
        painter.drawLine(frame.bottomRight(), frame.bottomRight() - QPointF(0, tick));
        painter.setBrush(kSilk);
        painter.drawEllipse(frame.topLeft() + QPointF(-1.2, -1.2), 0.9, 0.9);
        painter.setBrush(Qt::NoBrush);
    }
    // Outlines of the through-hole parts.
    painter.drawRoundedRect(kOscillator.adjusted(-2, -2, 2, 2), 5, 5);
    painter.drawEllipse(kElectrolyticCentre, kElectrolyticRadius + 1.8, kElectrolyticRadius + 1.8);
    DrawText(painter, QStringLiteral("+"), kElectrolyticCentre + QPointF(0, -17.5), 6, kSilk);

    // Wraps DrawText with the settings shared by the designators, so that a call gives only the
    // text, its centre and, where they differ, the size and angle.
    const auto label = [&](const char* text, QPointF at, double size = 5.2, double angle = 0) {
        DrawText(painter, text, at, size, kSilk, Qt::AlignCenter, true, angle,
                 QStringLiteral("DejaVu Sans"), 0.9);
    };
    label("U1", {kBusChip.body.right() - 4, kBusChip.body.bottom() + 12});
    label("U2", {kUart.body.center().x(), kUart.body.bottom() + 12});
    label("U3", {kTransceiverA.body.center().x(), kTransceiverA.body.top() - 5.5});
    label("U4", {kTransceiverB.body.center().x(), kTransceiverB.body.top() - 5.5});
    label("U5", {kEeprom.body.center().x() + 12, kEeprom.body.top() + 2});
    label("U6", {kRegulatorCentre.x() - 18, kRegulatorCentre.y() + 2});
    label("Y1", {kOscillator.center().x(), kOscillator.bottom() + 7});
    label("C1", {kElectrolyticCentre.x() - 20, kElectrolyticCentre.y() + 8});
    // This position, like those for D1 and PWR below, is a fixed number and has to be moved by
    // hand if the layout changes. The other designators are placed relative to their parts.
    label("J1", {75, 279});
    label("RN1", {kResistorArrays[0].x(), kResistorArrays[0].y() - 11}, 4.2);
    label("RN2", {kResistorArrays[1].x(), kResistorArrays[1].y() - 11}, 4.2);
    label("R1", {kSmallChips[0].centre.x(), kSmallChips[0].centre.y() + 8}, 4.2);
    label("R2", {kSmallChips[1].centre.x(), kSmallChips[1].centre.y() + 8}, 4.2);
    label("D1", {520, 244}, 4.2);
    label("PWR", {520, 226.5}, 4.0);
    label("D2", {kSot23[0].x(), kSot23[0].y() - 9}, 4.2);
    label("D3", {kSot23[1].x() + 12, kSot23[1].y()}, 4.2);
    label("PORT 1", {kConnectorRowA + 12, 399}, 4.4);
    label("RS-485/422", {kConnectorRowA + 12, 406}, 4.0);

    DrawText(painter, QStringLiteral("NX-SER-1"), QPointF(292, 384), 13, kSilk, Qt::AlignCenter,
             true);
    DrawText(painter, QStringLiteral("KIRVO  PCI SERIAL ADAPTER"), QPointF(292, 398), 5.4, kSilk,
             Qt::AlignCenter, true);
    DrawText(painter, QStringLiteral("REV B   (C) 2002"), QPointF(292, 406.5), 4.6, kSilk,
             Qt::AlignCenter, false);
    DrawText(painter, QStringLiteral("E201873  94V-0  0214"), QPointF(538, 444), 3.6, kSilk,
             Qt::AlignCenter, false, -90, QStringLiteral("DejaVu Sans"), 0.9);
    painter.restore();
}

void CardPhotoPainter::PaintBoardLighting(QPainter& painter) const {
    // Light from the upper left and the sheen of the glossy mask.
    painter.save();
    // Paints only where the layer already has content and leaves its alpha as it was. With the
    // default mode the rectangles below, which cover the whole picture, would fill the holes and
    // surroundings, and the board's shadow would turn into a rectangle.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient light(QPointF(kBoardLeft, kBoardTop), QPointF(kBoardRight, kTabBottom));
    // White at 26 of 255, about 10 per cent, fades to nothing halfway across the diagonal, and
    // from there black rises to 34, about 13 per cent, in the lower right.
    light.setColorAt(0, QColor(255, 255, 255, 26));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 34));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));
    // The glow ends in full transparency at 190 pixels from its centre. The rest of the rectangle
    // takes that last colour, so no edge shows.
    QRadialGradient sheen(QPointF(330, 300), 190);
    sheen.setColorAt(0, QColor(255, 255, 240, 18));
    sheen.setColorAt(1, QColor(255, 255, 240, 0));
    painter.setBrush(sheen);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));
    // The reflection of the photographer's soft box across the glossy mask.
    QLinearGradient band(QPointF(250, 170), QPointF(470, 470));
    // The brightest stop lies halfway along the gradient line, at (360, 320). The band builds up
    // slowly before it and is gone by 0.6, so its lower right side looks the sharper one.
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.42, QColor(235, 255, 240, 16));
    band.setColorAt(0.5, QColor(235, 255, 240, 22));
    band.setColorAt(0.6, QColor(235, 255, 240, 0));
    painter.setBrush(band);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));
    painter.restore();
}

// These parts share one layer and therefore one short, tight shadow. Parts within the layer cast
// none on each other, so anything that should throw a longer shadow belongs in PaintTallParts.
void CardPhotoPainter::PaintLowParts(QPainter& painter) const {
    for (const LeadedChip* chip : {&kBusChip, &kUart, &kTransceiverA, &kTransceiverB, &kEeprom})
        DrawLeadedChip(painter, *chip);
    for (const SmallChip& chip : kSmallChips)
        DrawSmallChip(painter, chip);
    for (const QPointF& centre : kResistorArrays)
        DrawResistorArray(painter, centre);
    for (const QPointF& centre : kSot23)
        DrawSot23(painter, centre);
    DrawRegulator(painter, kRegulatorCentre);

    // The connector's pins run out of its back and bend down into the board.
    painter.setPen(QPen(QColor(196, 196, 190), 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int pin = 0; pin < 9; ++pin) {
        const double y = ConnectorPinY(pin);
        // The pin starts at x 96, one pixel inside the connector body that PaintTallParts ends at
        // 97, so the joint is hidden.
        painter.drawLine(QPointF(96, y), QPointF(ConnectorPinX(pin), y));
        // The joint at the pin's end is filled without an outline, and the line pen is put back
        // afterwards for the next pin.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(226, 226, 220));
        painter.drawEllipse(QPointF(ConnectorPinX(pin), y), 1.2, 1.2);
        painter.setPen(QPen(QColor(196, 196, 190), 1.6, Qt::SolidLine, Qt::FlatCap));
    }

    // The serial number label, slightly skewed as stuck on by hand.
    painter.save();
    // Turns the label about its own centre. A bare rotation would turn it about the picture's
    // origin and carry it away from its place. Everything up to the restore, the bars and the text
    // included, is skewed along with it.
    painter.translate(kSticker.center());
    painter.rotate(-1.2);
    painter.translate(-kSticker.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 246, 240));
    painter.drawRoundedRect(kSticker, 1, 1);
    std::mt19937 random(FSeed + 3);
    double x = kSticker.left() + 5;
    painter.setBrush(QColor(24, 24, 24));
    // The bars are random and encode nothing. For draws from 0 up to but not including 1, a bar is
    // 0.45, 0.9 or 1.35 wide and a gap 0.45 or 0.9, so each pass advances by at least 0.9 and the
    // loop ends. The last bar can overrun the limit by less than 1.35, well within the 5 pixel
    // margin.
    while (x < kSticker.right() - 5) {
        const double bar = 0.45 + std::floor(imagefx::Uniform(random) * 3) * 0.45;
        painter.drawRect(QRectF(x, kSticker.top() + 2.5, bar, 11));
        x += bar + 0.45 + std::floor(imagefx::Uniform(random) * 2) * 0.45;
    }
    DrawText(painter, QStringLiteral("S/N 0214-10488"),
             QPointF(kSticker.center().x(), kSticker.bottom() - 3.8), 4.4, QColor(30, 30, 30),
             Qt::AlignCenter, false, 0, QStringLiteral("DejaVu Sans Mono"));
    painter.restore();
}

void CardPhotoPainter::PaintTallParts(QPainter& painter) const {
    for (const Header& header : kHeaders)
        DrawHeader(painter, header);
    DrawOscillator(painter, kOscillator);
    DrawElectrolytic(painter, kElectrolyticCentre, kElectrolyticRadius);

    // The connector: a black insulator body, the plated shell over its front part, the
    // shell's flange against the bracket and two board-lock ears.
    const double cy = kConnectorCentreY;
    // The connector is stacked from back to front: body, ears, shell, flange. Each overlaps the
    // one before, so the order of these blocks matters.
    const QRectF body(60, cy - 49, 37, 98);
    QLinearGradient plastic(body.topLeft(), body.topRight());
    plastic.setColorAt(0, QColor(30, 30, 33));
    plastic.setColorAt(0.7, QColor(46, 46, 50));
    plastic.setColorAt(1, QColor(26, 26, 28));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plastic);
    painter.drawRoundedRect(body, 1.5, 1.5);
    painter.setPen(QPen(QColor(16, 16, 18), 0.6));
    // The grooves use the same ConnectorPinY as the pins and pads and end at x 96, where the
    // visible pins begin, so a groove continues into its pin.
    for (int pin = 0; pin < 9; ++pin)
        painter.drawLine(QPointF(80, ConnectorPinY(pin)), QPointF(96, ConnectorPinY(pin)));
    // The ears lie from 45 to 57 pixels above and below the centre. The body reaches 49, so they
    // overlap it by 4 pixels and leave no gap.
    for (double y : {cy - 57.0, cy + 45.0}) {
        const QRectF ear(60, y, 33, 12);
        QLinearGradient steel(ear.topLeft(), ear.bottomLeft());
        steel.setColorAt(0, QColor(228, 230, 228));
        steel.setColorAt(1, QColor(150, 152, 150));
        painter.setPen(QPen(QColor(100, 102, 100), 0.5));
        painter.setBrush(steel);
        painter.drawRoundedRect(ear, 1, 1);
        QRadialGradient rivet(QPointF(85, y + 6) - QPointF(0.8, 0.8), 4);
        rivet.setColorAt(0, QColor(246, 246, 240));
        rivet.setColorAt(1, QColor(130, 132, 128));
        painter.setBrush(rivet);
        painter.drawEllipse(QPointF(85, y + 6), 3.6, 3.6);
        painter.setBrush(QColor(60, 62, 60));
        painter.drawEllipse(QPointF(85, y + 6), 1.3, 1.3);
    }
    const QRectF shell(60, cy - 44, 16, 88);
    QLinearGradient plated(shell.topLeft(), shell.topRight());
    plated.setColorAt(0, QColor(150, 152, 150));
    plated.setColorAt(0.35, QColor(236, 238, 234));
    plated.setColorAt(1, QColor(170, 172, 168));
    painter.setPen(QPen(QColor(110, 112, 108), 0.5));
    painter.setBrush(plated);
    painter.drawRoundedRect(shell, 1, 1);
    painter.setBrush(QColor(190, 192, 188));
    for (double y : {cy - 25.0, cy + 25.0})
        painter.drawEllipse(QPointF(68, y), 2.2, 3.4);
    // The flange starts at x 56, the bracket's right edge in PaintBracket, and covers the left
    // ends of shell, body and ears by half a pixel. If the bracket moves, this has to move with
    // it.
    const QRectF flange(56, cy - 61, 4.5, 122);
    QLinearGradient flangeSteel(flange.topLeft(), flange.topRight());
    flangeSteel.setColorAt(0, QColor(230, 232, 230));
    flangeSteel.setColorAt(1, QColor(140, 142, 140));
    painter.setBrush(flangeSteel);
    painter.drawRect(flange);
}

// Draws what sticks out through the bracket first and the steel afterwards, so that the strip
// covers the inner ends. Paint uses this layer twice: for the joint silhouette under the board and
// as the topmost layer.
void CardPhotoPainter::PaintBracket(QPainter& painter) const {
    const QImage grain = imagefx::BrushedTexture(QSize(120, 2000), Qt::Vertical, FSeed + 4);
    // These edges place all steel pieces below, but PaintTallParts relies on the right one through
    // fixed numbers.
    const double left = 40, right = 56;

    // The connector's mating end and its hex jack screws stand out through the bracket.
    const double cy = kConnectorCentreY;
    // The shell spans x 17 to 52 while the strip painted later starts at 40, so only the outer 23
    // pixels show and its inner end needs no exact fit.
    const QRectF dShell(17, cy - 33, right - 17 - 4, 66);
    QLinearGradient shellShade(dShell.topLeft(), dShell.bottomLeft());
    shellShade.setColorAt(0, QColor(238, 240, 236));
    shellShade.setColorAt(0.5, QColor(186, 188, 184));
    shellShade.setColorAt(1, QColor(120, 122, 118));
    painter.setPen(QPen(QColor(96, 98, 96), 0.5));
    painter.setBrush(shellShade);
    painter.drawRoundedRect(dShell, 2, 2);
    painter.setBrush(QColor(150, 152, 148));
    painter.drawRect(QRectF(dShell.right() - 6, dShell.top() - 2, 6, dShell.height() + 4));
    for (double y : {cy - 18.0, cy + 18.0}) {
        painter.setBrush(QColor(214, 216, 212));
        painter.drawEllipse(QPointF(26, y), 3.2, 1.6);
    }
    for (double y : {cy - 49.0, cy + 49.0}) {
        const QRectF hex(21, y - 9.5, right - 21 - 4, 19);
        QLinearGradient faces(hex.topLeft(), hex.bottomLeft());
        faces.setColorAt(0, QColor(120, 122, 120));
        // Pairs of stops only 0.01 apart make hard edges in the gradient, which turns one
        // rectangle into the three visible faces of a hexagon. On the 19 pixel height the edges
        // fall about 5 and 14 pixels down.
        faces.setColorAt(0.27, QColor(150, 152, 150));
        faces.setColorAt(0.28, QColor(232, 234, 230));
        faces.setColorAt(0.72, QColor(190, 192, 188));
        faces.setColorAt(0.73, QColor(110, 112, 110));
        faces.setColorAt(1, QColor(80, 82, 80));
        painter.setPen(QPen(QColor(80, 82, 80), 0.5));
        painter.setBrush(faces);
        painter.drawRect(hex);
    }

    // The bracket itself, seen almost edge-on: a brushed strip with its bent-over top tab
    // (with the screw slot) and the tongue at the bottom.
    QPainterPath strip;
    // The strip is 16 pixels wide down to y 474, narrows to 12 by 478 and tapers to 6 at 504.
    strip.moveTo(left, 44);
    strip.lineTo(right, 44);
    strip.lineTo(right, 474);
    strip.lineTo(right - 2, 478);
    strip.lineTo(right - 2, 498);
    strip.lineTo(right - 5, 504);
    strip.lineTo(left + 5, 504);
    strip.lineTo(left + 2, 498);
    strip.lineTo(left + 2, 478);
    strip.lineTo(left, 474);
    strip.closeSubpath();
    QLinearGradient across(QPointF(left, 0), QPointF(right, 0));
    across.setColorAt(0, QColor(238, 240, 242));
    across.setColorAt(0.12, QColor(200, 203, 206));
    across.setColorAt(0.6, QColor(176, 179, 183));
    across.setColorAt(0.85, QColor(150, 153, 157));
    across.setColorAt(1, QColor(104, 106, 110));
    FillSteel(painter, strip, grain, across);
    // The outline is stroked separately with the brush off, since a brush left on would paint over
    // the grain.
    painter.setPen(QPen(QColor(90, 92, 96), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strip);

    QPainterPath tab;
    // The tab reaches down to y 46 and the strip begins at 44, so the tab, painted later, hides
    // the strip's top edge.
    tab.addRoundedRect(QRectF(left, 33, 46, 13), 2.5, 2.5);
    QPainterPath slot;
    // The slot runs from x 72 to 92 while the tab ends at 86, so cutting it out leaves the slot
    // open at the right end.
    slot.addRoundedRect(QRectF(left + 32, 36.5, 20, 6), 3, 3);
    tab = tab.subtracted(slot);
    QLinearGradient tabShade(QPointF(0, 33), QPointF(0, 46));
    tabShade.setColorAt(0, QColor(246, 247, 248));
    tabShade.setColorAt(0.5, QColor(206, 208, 212));
    tabShade.setColorAt(1, QColor(150, 152, 156));
    FillSteel(painter, tab, grain, tabShade);
    painter.setPen(QPen(QColor(90, 92, 96), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tab);

    // A small tab bent along the board's top edge, screwed to it.
    QPainterPath foot;
    // Starting one pixel inside the strip covers the strip's outline there, so foot and strip look
    // like one bent piece.
    foot.addRoundedRect(QRectF(right - 1, 219.5, 22, 20), 2, 2);
    QLinearGradient footShade(QPointF(right, 220), QPointF(right + 22, 240));
    footShade.setColorAt(0, QColor(226, 228, 230));
    footShade.setColorAt(1, QColor(150, 152, 156));
    FillSteel(painter, foot, grain, footShade);
    painter.setPen(QPen(QColor(90, 92, 96), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(foot);
    // This is the exact centre of the foot, which spans x 55 to 77 and y 219.5 to 239.5, so the
    // two must be moved together.
    const QPointF screw(right + 10, 229.5);
    QRadialGradient head(screw - QPointF(1.8, 1.8), 7);
    head.setColorAt(0, QColor(250, 250, 248));
    head.setColorAt(0.6, QColor(180, 182, 184));
    head.setColorAt(1, QColor(110, 112, 116));
    painter.setPen(QPen(QColor(80, 82, 86), 0.5));
    painter.setBrush(head);
    painter.drawEllipse(screw, 6, 6);
    painter.setPen(QPen(QColor(60, 62, 66), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The arms of the cross reach about 3.7 pixels from the centre, which keeps them inside the
    // head of radius 6.
    painter.drawLine(screw + QPointF(-2.6, -2.6), screw + QPointF(2.6, 2.6));
    painter.drawLine(screw + QPointF(-2.6, 2.6), screw + QPointF(2.6, -2.6));
}
