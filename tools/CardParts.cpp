/*
 * Paints the electronic parts of a card with QPainter, building each from gradients and simple
 * shapes in the painter's own coordinates. Geometry is kept apart from painting: LeadsOf, PadFor
 * and SmallChipPads return rectangles without touching a painter, and DrawLeadedChip draws from
 * the same LeadsOf, so pads computed from it match the drawn leads. Later shapes cover earlier
 * ones, so the order of calls inside each draw function matters. DrawText and FillSteel restore
 * the painter's state; the other draw functions leave their last pen and brush set, and each sets
 * its own before painting.
 */
#include "CardParts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace cardphoto {

namespace {

// Blends each channel linearly, alpha included: t = 0 gives a and t = 1 gives b, so red 138 and
// 226 at 0.5 give 182. Keep t within 0 to 1, or a channel can leave the range fromRgbF accepts.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

// Fills the text's outline instead of calling the painter's drawText, so that it can be turned,
// stretched and set at fractional sizes. The anchor is matched to the bounding box of the glyph
// outlines, not to the baseline, so text with descenders sits differently from text without.
void DrawText(QPainter& painter, const QString& text, QPointF anchor, double size,
              const QColor& colour, Qt::Alignment align, bool bold, double angle,
              const QString& family, double stretch) {
    QFont font(family);
    // setPixelSize takes whole numbers only, so the outline is built at 100 pixels and scaled
    // down: a size of 3.6 becomes a scale of 0.036.
    font.setPixelSize(100);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Qt::AlignCenter contains neither the left nor the right flag and keeps the box centre.
    // Vertical flags are not read: the middle of the box always lies at the anchor's height.
    QPointF origin = box.center();
    if (align & Qt::AlignLeft)
        origin.setX(box.left());
    if (align & Qt::AlignRight)
        origin.setX(box.right());
    const double scale = size / 100.0;
    // Each call acts on the points before the calls above it, so read upwards: the origin moves to
    // 0, 0, then the path is scaled, turned and moved to the anchor. Scaling before turning makes
    // stretch run along the text at any angle.
    QTransform transform;
    transform.translate(anchor.x(), anchor.y());
    transform.rotate(angle);
    transform.scale(scale * stretch, scale);
    transform.translate(-origin.x(), -origin.y());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(transform.map(path));
    painter.restore();
}

// Runs straight along the axis to bend, crosses to the target's line at 45 degrees, then goes
// straight on. Vertically from 10, 0 to 16, 40 with bend 20 it passes 10, 20 and 16, 26. The bend
// must lie between the ends with at least the sideways shift left after it, or the last stretch
// doubles back.
QPainterPath Jog(QPointF from, QPointF to, double bend, Qt::Orientation axis) {
    QPainterPath path(from);
    if (axis == Qt::Vertical) {
        const double shift = to.x() - from.x();
        // The diagonal continues in the direction of travel: going up with bend 20 and a shift of
        // 6, it ends at 14, not 26.
        const double direction = to.y() < from.y() ? -1 : 1;
        path.lineTo(from.x(), bend);
        path.lineTo(to.x(), bend + direction * std::abs(shift));
    } else {
        const double shift = to.y() - from.y();
        const double direction = to.x() < from.x() ? -1 : 1;
        path.lineTo(bend, from.y());
        path.lineTo(bend + direction * std::abs(shift), to.y());
    }
    path.lineTo(to);
    return path;
}

// The first point needs moveTo, since lineTo on an empty path would start a line at 0, 0. An empty
// list gives an empty path.
QPainterPath Polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return path;
}

// Works out each lead as a rectangle that starts at the body's edge and reaches leadLength
// outwards, with its side and the middle of its outer end. The sides come in the order left,
// bottom, right, top.
std::vector<Lead> LeadsOf(const LeadedChip& chip) {
    std::vector<Lead> leads;
    const QRectF& body = chip.body;
    // The lead takes 45 percent of the pitch and leaves the rest as a gap: 1.152 wide at a pitch
    // of 2.56.
    const double width = chip.pitch * 0.45;
    // Centres a row of leads on its side. For kBusChip's 30 leads the span is 29 * 2.56 = 74.24,
    // so the first is centred at 372 + (79 - 74.24) / 2 = 374.38. With a count of 0 the loop does
    // not run, which is how chips with leads on two sides only are described.
    auto along = [&](int count, double start, double length, auto make) {
        const double span = (count - 1) * chip.pitch;
        const double first = start + (length - span) / 2;
        for (int i = 0; i < count; ++i)
            make(first + i * chip.pitch);
    };
    // Counter-clockwise from pin 1 at the top left, as the packages are numbered.
    along(chip.leadsY, body.top(), body.height(), [&](double y) {
        leads.push_back(
            {QRectF(body.left() - chip.leadLength, y - width / 2, chip.leadLength, width),
             Side::Left, QPointF(body.left() - chip.leadLength, y)});
    });
    along(chip.leadsX, body.left(), body.width(), [&](double x) {
        leads.push_back({QRectF(x - width / 2, body.bottom(), width, chip.leadLength), Side::Bottom,
                         QPointF(x, body.bottom() + chip.leadLength)});
    });
    along(chip.leadsY, body.top(), body.height(), [&](double y) {
        leads.push_back({QRectF(body.right(), y - width / 2, chip.leadLength, width), Side::Right,
                         QPointF(body.right() + chip.leadLength, y)});
    });
    along(chip.leadsX, body.left(), body.width(), [&](double x) {
        leads.push_back(
            {QRectF(x - width / 2, body.top() - chip.leadLength, width, chip.leadLength), Side::Top,
             QPointF(x, body.top() - chip.leadLength)});
    });
    return leads;
}

// Keeps the order of LeadsOf, so the leads come by rising y on the left and right sides and by
// rising x on the top and bottom.
std::vector<Lead> LeadsOn(const LeadedChip& chip, Side side) {
    std::vector<Lead> result;
    for (const Lead& lead : LeadsOf(chip))
        if (lead.side == side)
            result.push_back(lead);
    return result;
}

// Places the pad under the outer 65 percent of the lead and one pixel beyond its tip. A left lead
// of kBusChip from x 366 to 372 gets a pad from 365 to 369.9.
QRectF PadFor(const Lead& lead) {
    const double grow = 1.0;
    // The shape of the rectangle tells which way the lead runs, so a lead must be longer than it
    // is wide; the quarter pixel is then added on both of its long sides.
    const double widen = lead.rect.width() < lead.rect.height() ? 0.25 : 0;
    const double heighten = widen == 0 ? 0.25 : 0;
    QRectF pad = lead.rect.adjusted(-widen, -heighten, widen, heighten);
    switch (lead.side) {
    case Side::Left:
        return pad.adjusted(-grow, 0, -lead.rect.width() * 0.35, 0);
    case Side::Right:
        return pad.adjusted(lead.rect.width() * 0.35, 0, grow, 0);
    case Side::Top:
        return pad.adjusted(0, -grow, 0, -lead.rect.height() * 0.35);
    case Side::Bottom:
        return pad.adjusted(0, lead.rect.height() * 0.35, 0, grow);
    }
    return pad;
}

namespace {

// A chip's size is stored as length and breadth, so a vertical one swaps them: 8 x 5 at 172, 300
// covers x 169.5 to 174.5 and y 296 to 304.
QRectF SmallChipRect(const SmallChip& chip) {
    const QSizeF size = chip.vertical ? chip.size.transposed() : chip.size;
    return QRectF(chip.centre.x() - size.width() / 2, chip.centre.y() - size.height() / 2,
                  size.width(), size.height());
}

} // namespace

std::pair<QRectF, QRectF> SmallChipPads(const SmallChip& chip) {
    const QRectF rect = SmallChipRect(chip);
    // size.width() is the length in both orientations. The pad reaches further under the body than
    // the 22 percent that DrawSmallChip gives a terminal, so it shows around the metal.
    const double end = chip.size.width() * 0.32;
    if (chip.vertical)
        return {
            // Both pads stand out 0.8 past the chip's ends: the first starts there, and the second
            // gets there through -0.2 + 1.0.
            QRectF(rect.left() - 0.6, rect.top() - 0.8, rect.width() + 1.2, end + 1.0),
            QRectF(rect.left() - 0.6, rect.bottom() - end - 0.2, rect.width() + 1.2, end + 1.0)};
    return {QRectF(rect.left() - 0.8, rect.top() - 0.6, end + 1.0, rect.height() + 1.2),
            QRectF(rect.right() - end - 0.2, rect.top() - 0.6, end + 1.0, rect.height() + 1.2)};
}

namespace {

const QColor kTinLight(226, 226, 220);
const QColor kTinDark(138, 140, 136);
const QColor kGold(214, 168, 72);
const QColor kChipBlack(38, 38, 41);

// With vertical set, the colour changes from left to right and the light streak stands upright;
// otherwise it changes from top to bottom. The gradient is fixed to this rectangle's coordinates,
// so each terminal needs its own brush.
QBrush TinBrush(const QRectF& rect, bool vertical) {
    QLinearGradient gradient(rect.topLeft(), vertical ? rect.topRight() : rect.bottomLeft());
    gradient.setColorAt(0, kTinDark);
    gradient.setColorAt(0.45, kTinLight);
    gradient.setColorAt(1, Mix(kTinDark, kTinLight, 0.5));
    return gradient;
}

} // namespace

void DrawSolderPad(QPainter& painter, const QRectF& pad) {
    // The highlight sits up and left of the centre, as the light does on the other parts, and the
    // radius follows the longer side so that long pads are shaded to their ends.
    QRadialGradient gradient(pad.center() - QPointF(pad.width() * 0.2, pad.height() * 0.25),
                             std::max(pad.width(), pad.height()) * 0.8);
    gradient.setColorAt(0, QColor(240, 240, 234));
    gradient.setColorAt(0.6, QColor(196, 198, 192));
    gradient.setColorAt(1, QColor(150, 152, 146));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(pad, 0.5, 0.5);
}

namespace {

// Reads only the rectangle and the side, so callers that have no use for the tip point may leave
// it empty.
void DrawLead(QPainter& painter, const Lead& lead) {
    const bool horizontal = lead.side == Side::Left || lead.side == Side::Right;
    // The gradient runs from the body outwards. The switch sets only the coordinate along the
    // lead, and the 0 in the other is replaced by the lead's centre line below.
    QPointF start, end;
    const QRectF& r = lead.rect;
    switch (lead.side) {
    case Side::Left:
        start = QPointF(r.right(), 0), end = QPointF(r.left(), 0);
        break;
    case Side::Right:
        start = QPointF(r.left(), 0), end = QPointF(r.right(), 0);
        break;
    case Side::Top:
        start = QPointF(0, r.bottom()), end = QPointF(0, r.top());
        break;
    case Side::Bottom:
        start = QPointF(0, r.top()), end = QPointF(0, r.bottom());
        break;
    }
    if (horizontal)
        start.setY(r.center().y()), end.setY(r.center().y());
    else
        start.setX(r.center().x()), end.setX(r.center().x());
    // The shoulder by the body is in shade, the bend catches the light, the foot sits in solder.
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, QColor(92, 92, 90));
    gradient.setColorAt(0.3, QColor(236, 236, 230));
    gradient.setColorAt(0.5, QColor(150, 150, 146));
    gradient.setColorAt(1, QColor(206, 206, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(r);
}

} // namespace

namespace {

void DrawChipBody(QPainter& painter, const QRectF& body, double corner) {
    QLinearGradient gradient(body.topLeft(), body.bottomRight());
    gradient.setColorAt(0, QColor(58, 58, 62));
    gradient.setColorAt(1, QColor(28, 28, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(body, corner, corner);
    // The moulding's draft: a lighter rim on the lit sides, a darker one on the others.
    painter.setBrush(Qt::NoBrush);
    // The lines lie about half a pixel inside the edge and stop short of the corners, so that they
    // stay on the body. Top and left are the lit sides, in step with the gradient above.
    painter.setPen(QPen(QColor(110, 110, 116, 130), 0.5));
    painter.drawLine(body.topLeft() + QPointF(0.6, 0.5), body.topRight() + QPointF(-0.6, 0.5));
    painter.drawLine(body.topLeft() + QPointF(0.5, 0.6), body.bottomLeft() + QPointF(0.5, -0.6));
    painter.setPen(QPen(QColor(10, 10, 12, 150), 0.6));
    painter.drawLine(body.bottomLeft() + QPointF(0.6, -0.4),
                     body.bottomRight() + QPointF(-0.6, -0.4));
    painter.drawLine(body.topRight() + QPointF(-0.4, 0.6),
                     body.bottomRight() + QPointF(-0.4, -0.6));
}

} // namespace

void DrawLeadedChip(QPainter& painter, const LeadedChip& chip) {
    for (const Lead& lead : LeadsOf(chip))
        DrawLead(painter, lead);
    DrawChipBody(painter, chip.body, 0.7);
    const QRectF& body = chip.body;
    // Pin 1 dimple and, on the larger packages, the two ejector-pin marks.
    const double dimple = std::min(body.width(), body.height()) * 0.07 + 0.6;
    // For kUart the radius is 28 * 0.07 + 0.6 = 2.56, which puts the centre 5.632 in from the top
    // and left edges.
    QRadialGradient dent(body.topLeft() + QPointF(dimple * 2.2, dimple * 2.2), dimple);
    dent.setColorAt(0, QColor(20, 20, 22));
    dent.setColorAt(0.8, QColor(30, 30, 32));
    dent.setColorAt(1, QColor(70, 70, 74));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dent);
    painter.drawEllipse(body.topLeft() + QPointF(dimple * 2.2, dimple * 2.2), dimple, dimple);
    // Of the chips in the layout only kBusChip, 79 wide, passes this limit; it also decides the
    // bold first line of the marking below.
    if (body.width() > 40) {
        painter.setBrush(QColor(50, 50, 54));
        painter.drawEllipse(QPointF(body.right() - 8, body.bottom() - 8), 4.5, 4.5);
        painter.drawEllipse(QPointF(body.left() + 8, body.bottom() - 8), 4.5, 4.5);
    }
    const QColor ink(176, 176, 170, 215);
    const int lines = int(chip.marking.size());
    for (int i = 0; i < lines; ++i) {
        // Spreads the lines evenly about the middle: three lines of size 6.4 get the offsets -8, 0
        // and 8, and a single line gets 0.
        const double offset = (i - (lines - 1) / 2.0) * chip.markingSize * 1.25;
        if (chip.rotatedMarking)
            DrawText(painter, chip.marking[i], body.center() + QPointF(-offset, 0),
                     chip.markingSize, ink, Qt::AlignCenter, false, -90,
                     QStringLiteral("DejaVu Sans Mono"));
        else
            DrawText(painter, chip.marking[i],
                     body.center() + QPointF(0, offset + (body.width() > 40 ? 2 : 1)),
                     chip.markingSize, ink, Qt::AlignCenter, i == 0 && body.width() > 40, 0,
                     QStringLiteral("DejaVu Sans Mono"));
    }
}

void DrawSmallChip(QPainter& painter, const SmallChip& chip) {
    const QRectF rect = SmallChipRect(chip);
    // The terminals take 22 percent of the length at each end, and middle is what remains: 12.6
    // leaves 12.6 - 2 * 2.772 = 7.056.
    const double end = chip.size.width() * 0.22;
    QRectF first, second, middle;
    if (chip.vertical) {
        first = QRectF(rect.left(), rect.top(), rect.width(), end);
        second = QRectF(rect.left(), rect.bottom() - end, rect.width(), end);
        middle = rect.adjusted(0, end, 0, -end);
    } else {
        first = QRectF(rect.left(), rect.top(), end, rect.height());
        second = QRectF(rect.right() - end, rect.top(), end, rect.height());
        middle = rect.adjusted(end, 0, -end, 0);
    }
    painter.setPen(Qt::NoPen);
    // The cases paint only the middle; the terminals are common to all kinds and follow after the
    // switch.
    switch (chip.kind) {
    case ChipKind::Capacitor: {
        QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
        gradient.setColorAt(0, QColor(184, 150, 112));
        gradient.setColorAt(1, QColor(132, 100, 70));
        painter.setBrush(gradient);
        painter.drawRect(middle);
        break;
    }
    case ChipKind::Resistor:
    case ChipKind::Ferrite: {
        painter.setBrush(chip.kind == ChipKind::Resistor ? QColor(30, 30, 32) : QColor(70, 70, 72));
        painter.drawRect(middle);
        if (chip.kind == ChipKind::Resistor) {
            // The white resistive layer shows at the edges beside the black glaze.
            painter.setBrush(QColor(210, 210, 200));
            if (chip.vertical) {
                painter.drawRect(QRectF(middle.left(), middle.top(), middle.width(), 0.5));
            } else {
                painter.drawRect(QRectF(middle.left(), middle.top(), 0.5, middle.height()));
            }
            // A null code leaves the part blank. The text follows the shorter side of the middle:
            // 7.056 x 6.3 gives a size of about 3.9.
            if (chip.code)
                DrawText(painter, chip.code, middle.center(),
                         std::min(middle.width(), middle.height()) * 0.62, QColor(232, 232, 226),
                         Qt::AlignCenter, false, chip.vertical ? -90 : 0,
                         QStringLiteral("DejaVu Sans Mono"));
        }
        break;
    }
    case ChipKind::Tantalum: {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, QColor(236, 190, 64));
        gradient.setColorAt(1, QColor(196, 146, 30));
        painter.setBrush(gradient);
        // The extra half pixel at each end runs under the terminals painted later, so no gap shows
        // beside the rounded corners. This widening and the stripe are laid out for a horizontal
        // chip, as the one in kSmallChips is.
        painter.drawRoundedRect(middle.adjusted(-0.5, 0, 0.5, 0), 1, 1);
        painter.setBrush(QColor(120, 70, 20));
        painter.drawRect(QRectF(middle.left() + 0.5, middle.top(), 2.0, middle.height()));
        DrawText(painter, QStringLiteral("107"), middle.center() + QPointF(1, -1.5), 3.4,
                 QColor(110, 70, 20), Qt::AlignCenter, true);
        DrawText(painter, QStringLiteral("10K"), middle.center() + QPointF(1, 2.0), 3.0,
                 QColor(110, 70, 20), Qt::AlignCenter, true);
        break;
    }
    case ChipKind::Led: {
        painter.setBrush(QColor(214, 228, 208));
        painter.drawRect(middle);
        // The outer colour has alpha 0 and continues beyond the radius, so the second drawRect
        // tints only the centre and leaves the ends as they were.
        QRadialGradient glow(middle.center(), middle.height() * 0.6);
        glow.setColorAt(0, QColor(120, 220, 110));
        glow.setColorAt(1, QColor(170, 220, 160, 0));
        painter.setBrush(glow);
        painter.drawRect(middle);
        painter.setBrush(QColor(230, 200, 90));
        painter.drawRect(QRectF(middle.center() - QPointF(0.7, 0.7), QSizeF(1.4, 1.4)));
        break;
    }
    }
    // Painted last to cover the ends of the middle. Passing the opposite of vertical makes the
    // shine change along the chip's length in both orientations.
    for (const QRectF& terminal : {first, second})
        painter.setBrush(TinBrush(terminal, !chip.vertical)), painter.drawRect(terminal);
}

void DrawResistorArray(QPainter& painter, QPointF centre) {
    const QRectF body(centre.x() - 3.2, centre.y() - 6.4, 6.4, 12.8);
    for (int i = 0; i < 4; ++i) {
        // Half a pitch in from the top, then 3.2 apart: the four rows lie at -4.8, -1.6, 1.6 and
        // 4.8 from the centre.
        const double y = body.top() + 1.6 + i * 3.2;
        // Both columns stand out 0.6 from the body and reach 1.2 into it.
        for (double x : {body.left() - 0.6, body.right() - 1.2}) {
            const QRectF terminal(x, y - 0.9, 1.8, 1.8);
            painter.setPen(Qt::NoPen);
            painter.setBrush(TinBrush(terminal, false));
            painter.drawRect(terminal);
        }
    }
    painter.setBrush(QColor(32, 32, 34));
    // The black part starts 1.1 in, so it overlaps the terminals by 0.1 and leaves no seam.
    painter.drawRect(body.adjusted(1.1, 0, -1.1, 0));
    DrawText(painter, QStringLiteral("103"), body.center(), 2.6, QColor(226, 226, 220),
             Qt::AlignCenter, false, -90, QStringLiteral("DejaVu Sans Mono"));
}

void DrawSot23(QPainter& painter, QPointF centre) {
    const QRectF body(centre.x() - 5.8, centre.y() - 2.6, 11.6, 5.2);
    // Two leads below, centred 3.8 to either side, and one above in the middle. The tip points
    // stay empty because DrawLead does not use them.
    const Lead leads[] = {
        {QRectF(centre.x() - 4.6, body.bottom(), 1.6, 2.4), Side::Bottom, {}},
        {QRectF(centre.x() + 3.0, body.bottom(), 1.6, 2.4), Side::Bottom, {}},
        {QRectF(centre.x() - 0.8, body.top() - 2.4, 1.6, 2.4), Side::Top, {}},
    };
    for (const Lead& lead : leads)
        DrawLead(painter, lead);
    DrawChipBody(painter, body, 0.4);
    DrawText(painter, QStringLiteral("K3G"), body.center(), 2.8, QColor(170, 170, 164),
             Qt::AlignCenter, false, 0, QStringLiteral("DejaVu Sans Mono"));
}

void DrawRegulator(QPainter& painter, QPointF centre) {
    // The given centre is not the body's: the body spans -4 to 9 in height around it, with the tab
    // above and the leads below.
    const QRectF body(centre.x() - 13, centre.y() - 4, 26, 13);
    const QRectF tab(centre.x() - 8, centre.y() - 11.5, 16, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TinBrush(tab, true));
    painter.drawRect(tab);
    for (double dx : {-9.2, 0.0, 9.2})
        DrawLead(painter,
                 {QRectF(centre.x() + dx - 1.4, body.bottom(), 2.8, 5.5), Side::Bottom, {}});
    // Painted after the tab, whose lower edge at -3.5 it covers by half a pixel.
    DrawChipBody(painter, body, 0.6);
    DrawText(painter, QStringLiteral("KV1117"), body.center() + QPointF(0, -2.2), 3.6,
             QColor(176, 176, 170), Qt::AlignCenter, false, 0, QStringLiteral("DejaVu Sans Mono"));
    DrawText(painter, QStringLiteral("3.3  0211"), body.center() + QPointF(0, 2.6), 3.2,
             QColor(176, 176, 170), Qt::AlignCenter, false, 0, QStringLiteral("DejaVu Sans Mono"));
}

void DrawOscillator(QPainter& painter, const QRectF& can) {
    // A drawn metal can: a darker rolled rim around a brushed, slightly domed lid.
    QLinearGradient rim(can.topLeft(), can.bottomRight());
    rim.setColorAt(0, QColor(206, 208, 210));
    rim.setColorAt(0.5, QColor(132, 134, 138));
    rim.setColorAt(1, QColor(96, 98, 102));
    painter.setPen(QPen(QColor(80, 82, 86), 0.5));
    painter.setBrush(rim);
    QPainterPath outline;
    outline.addRoundedRect(can, 4, 4);
    // Pin 1 is the sharp corner.
    QPainterPath corner;
    // The 5 pixel square is larger than the corner radius of 4, so it fills the rounding
    // completely. Uniting the paths before drawing keeps the pen from tracing the square's inner
    // edges.
    corner.addRect(QRectF(can.left(), can.bottom() - 5, 5, 5));
    painter.drawPath(outline.united(corner));
    const QRectF lid = can.adjusted(2.2, 2.2, -2.2, -2.2);
    QLinearGradient sheen(lid.topLeft(), lid.bottomRight());
    sheen.setColorAt(0, QColor(236, 238, 240));
    sheen.setColorAt(0.35, QColor(200, 203, 206));
    sheen.setColorAt(0.55, QColor(226, 228, 230));
    sheen.setColorAt(1, QColor(160, 163, 168));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sheen);
    painter.drawRoundedRect(lid, 2.5, 2.5);
    const QColor ink(70, 72, 78, 230);
    DrawText(painter, QStringLiteral("KXO"), lid.center() + QPointF(0, -9), 5.2, ink,
             Qt::AlignCenter, true);
    DrawText(painter, QStringLiteral("7.3728"), lid.center() + QPointF(0, -1), 7.0, ink,
             Qt::AlignCenter, true);
    DrawText(painter, QStringLiteral("0K214"), lid.center() + QPointF(0, 7.5), 4.6, ink,
             Qt::AlignCenter);
    // The pen is still off from the lid, because DrawText restores what it changes; the dot marks
    // the same corner as the square one.
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(lid.left() + 3, lid.bottom() - 3), 0.9, 0.9);
}

void DrawElectrolytic(QPainter& painter, QPointF centre, double radius) {
    // Black sleeve with the grey minus stripe, aluminium top with the cross-shaped vent.
    painter.setPen(Qt::NoPen);
    // Expects a radius well above 1.7, since the metal top is drawn that much smaller than the
    // sleeve.
    QRadialGradient sleeve(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    sleeve.setColorAt(0, QColor(52, 54, 70));
    sleeve.setColorAt(1, QColor(16, 16, 22));
    painter.setBrush(sleeve);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(150, 152, 160));
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // this wedge runs from 150 to 210 degrees, centred on the left. The metal disc drawn next
    // hides all but its outer 1.7 pixels, which leaves the stripe.
    painter.drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                    150 * 16, 60 * 16);
    const double top = radius - 1.7;
    QRadialGradient metal(centre - QPointF(top * 0.35, top * 0.4), top * 1.4);
    metal.setColorAt(0, QColor(244, 245, 246));
    metal.setColorAt(0.5, QColor(196, 198, 202));
    metal.setColorAt(1, QColor(140, 142, 148));
    painter.setBrush(metal);
    painter.drawEllipse(centre, top, top);
    painter.setPen(QPen(QColor(110, 112, 118), 0.9, Qt::SolidLine, Qt::RoundCap));
    const double vent = top * 0.62;
    painter.drawLine(centre + QPointF(-vent, 0), centre + QPointF(vent, 0));
    painter.drawLine(centre + QPointF(0, -vent), centre + QPointF(0, vent));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 0.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-vent, 0.8), centre + QPointF(vent, 0.8));
    painter.drawLine(centre + QPointF(0.8, -vent), centre + QPointF(0.8, vent));
}

void DrawHeader(QPainter& painter, const Header& header) {
    const QRectF body(header.left, kHeaderTop, header.pins * kHeaderPitch, kHeaderPitch);
    QLinearGradient plastic(body.topLeft(), body.bottomLeft());
    plastic.setColorAt(0, QColor(54, 54, 58));
    plastic.setColorAt(0.15, QColor(34, 34, 37));
    plastic.setColorAt(1, QColor(18, 18, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plastic);
    painter.drawRoundedRect(body, 0.6, 0.6);
    // Notches where the strip was broken off a longer one and between the pin cells.
    painter.setPen(QPen(QColor(8, 8, 10), 0.6));
    // Starts at 1 so that marks fall only between cells: three pins give two pairs.
    for (int i = 1; i < header.pins; ++i) {
        const double x = header.left + i * kHeaderPitch;
        painter.drawLine(QPointF(x, body.top() + 0.3), QPointF(x, body.top() + 1.6));
        painter.drawLine(QPointF(x, body.bottom() - 1.6), QPointF(x, body.bottom() - 0.3));
    }
    for (int pin = 0; pin < header.pins; ++pin) {
        const QPointF centre(HeaderPinX(header, pin), kHeaderPinY);
        const QRectF post(centre - QPointF(1.35, 1.35), QSizeF(2.7, 2.7));
        QLinearGradient gold(post.topLeft(), post.bottomRight());
        gold.setColorAt(0, QColor(255, 236, 160));
        gold.setColorAt(0.5, kGold);
        gold.setColorAt(1, QColor(140, 100, 30));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(10, 10, 10, 120));
        // A dark, half-transparent surround, slightly larger at the lower right, goes under the
        // post as its shadow.
        painter.drawRect(post.adjusted(-0.5, -0.5, 0.7, 0.7));
        painter.setBrush(gold);
        painter.drawRect(post);
    }
    // A negative index means no shunt. Otherwise the pin after shuntFirst must exist too, as the
    // cap covers two.
    if (header.shuntFirst < 0)
        return;
    // The shunt: a blue cap over two pins, taller than the strip, open at the top over each pin.
    const double left = header.left + header.shuntFirst * kHeaderPitch - 0.6;
    // Overhangs the two cells by 0.6 on each side: for JP4, 236 + 10 - 0.6 = 245.4 with a width of
    // 21.2 ends at 266.6, against the strip's end at 266.
    const QRectF shunt(left, kHeaderTop - 1.0, 2 * kHeaderPitch + 1.2, kHeaderPitch + 1.6);
    QLinearGradient cap(shunt.topLeft(), shunt.bottomRight());
    cap.setColorAt(0, QColor(70, 112, 214));
    cap.setColorAt(0.4, QColor(34, 68, 168));
    cap.setColorAt(1, QColor(18, 36, 104));
    painter.setPen(QPen(QColor(12, 22, 70), 0.5));
    painter.setBrush(cap);
    painter.drawRoundedRect(shunt, 1.4, 1.4);
    painter.setPen(QPen(QColor(150, 180, 255, 150), 0.6));
    painter.drawLine(shunt.topLeft() + QPointF(1.5, 0.8), shunt.topRight() + QPointF(-1.5, 0.8));
    painter.setPen(Qt::NoPen);
    // The cap has just covered the posts, so the openings and the pin ends inside them are drawn
    // again on top, at the same HeaderPinX positions.
    for (int i = 0; i < 2; ++i) {
        const QPointF centre(HeaderPinX(header, header.shuntFirst + i), kHeaderPinY);
        painter.setBrush(QColor(8, 14, 40));
        painter.drawRect(QRectF(centre - QPointF(1.6, 1.6), QSizeF(3.2, 3.2)));
        painter.setBrush(QColor(200, 160, 70, 200));
        painter.drawRect(QRectF(centre - QPointF(0.7, 0.7), QSizeF(1.4, 1.4)));
    }
    // The grip ridges on the top.
    painter.setPen(QPen(QColor(110, 140, 230, 110), 0.4));
    const double middle = shunt.center().x();
    painter.drawLine(QPointF(middle - 1, shunt.top() + 2.5),
                     QPointF(middle - 1, shunt.bottom() - 2.5));
    painter.drawLine(QPointF(middle + 1, shunt.top() + 2.5),
                     QPointF(middle + 1, shunt.bottom() - 2.5));
}

// Lays the smooth shading first and then the grain over it, since Overlay works on the colours
// already there: dark grain deepens them and light grain lifts them.
void FillSteel(QPainter& painter, const QPainterPath& shape, const QImage& grain,
               const QLinearGradient& shading) {
    // Clip, composition mode and opacity would otherwise carry over into whatever is painted next.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawPath(shape);
    // drawImage fills the whole bounding box, so the clip holds the grain to the shape.
    // Intersecting keeps a clip set by the caller in force.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.setOpacity(0.55);
    const QRectF box = shape.boundingRect();
    // Takes four grain pixels per unit of length, up to the size of the image. A box 100 wide uses
    // 400 columns; if the grain has only 300, all of them are stretched across it. Each direction
    // is limited on its own.
    painter.drawImage(box, grain,
                      QRectF(0, 0, std::min<double>(grain.width(), box.width() * 4),
                             std::min<double>(grain.height(), box.height() * 4)));
    painter.restore();
}

} // namespace cardphoto
