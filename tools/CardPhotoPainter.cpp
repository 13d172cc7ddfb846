#include "CardPhotoPainter.h"

#include "ImageEffects.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <random>
#include <vector>

// All coordinates are picture pixels of the final 600 x 542 image. At this scale 2.54 mm
// (the pitch of the jumper headers) is 10 pixels.
namespace {

// The board: top edge just above the jumper row, PCI edge fingers on a tab along the bottom.
constexpr double kBoardLeft = 57;
constexpr double kBoardTop = 218;
constexpr double kBoardRight = 566;
constexpr double kBoardBottom = 448;
constexpr double kTabLeft = 210;
constexpr double kTabRight = 508;
constexpr double kTabBottom = 484;
constexpr double kFingerTop = 457;
constexpr double kFingerPitch = 5.0;
const double kKeyNotches[] = {247, 460};
const QPointF kMountingHoles[] = {{549, 236}, {549, 431}};

// The jumper row. Each block is centred in the box of its highlight circle.
constexpr double kHeaderTop = 229;
constexpr double kHeaderPitch = 10;
struct Header {
    double left; // left edge of the plastic body
    int pins;
    int shuntFirst; // index of the first pin under the shunt
    const char* label;
    const char* leftMark;
    const char* rightMark;
    const char* designator;
};
const Header kHeaders[] = {
    {131, 2, 0, "TERMOUT", nullptr, nullptr, "JP1"}, // circle box x 125..157
    {165, 3, 0, nullptr, "485", "422", "JP2"},       // circle box x 159..201
    {206, 2, 0, "TERMIN", nullptr, nullptr, "JP3"},  // circle box x 202..230
    {236, 3, 1, nullptr, "X4", "X1", "JP4"},         // circle box x 232..270
};

double HeaderPinX(const Header& header, int pin) {
    return header.left + kHeaderPitch / 2 + pin * kHeaderPitch;
}
constexpr double kHeaderPinY = kHeaderTop + kHeaderPitch / 2;

// Chips with gull-wing leads: `leadsX` on the top and bottom sides, `leadsY` on the left and
// right sides.
struct LeadedChip {
    QRectF body;
    int leadsX;
    int leadsY;
    double pitch;
    double leadLength;
    QStringList marking;
    double markingSize;
    bool rotatedMarking;
};
const LeadedChip kBusChip{QRectF(372, 292, 79, 55),
                          30,
                          20,
                          2.56,
                          6.0,
                          {"KIRVO", "KV9150-AB", "0219  TAIWAN"},
                          6.4,
                          false};
const LeadedChip kUart{QRectF(248, 326, 28, 28),   12,  12,   2.0, 4.0,
                       {"KV16C", "552CJ", "0207"}, 4.2, false};
const LeadedChip kTransceiverA{QRectF(142.5, 290.5, 15, 19), 0,   4,   5.0, 4.5,
                               {"KX485", "E0214"},           3.6, true};
const LeadedChip kTransceiverB{QRectF(142.5, 342.5, 15, 19), 0,   4,   5.0, 4.5,
                               {"KX485", "E0214"},           3.6, true};
const LeadedChip kEeprom{QRectF(484.5, 312.5, 15, 19), 0, 4, 5.0, 4.5, {"93C46", "W"}, 3.6, true};

// Two-terminal surface-mount parts.
enum class ChipKind { Capacitor, Resistor, Tantalum, Led, Ferrite };
struct SmallChip {
    QPointF centre;
    QSizeF size; // along, across
    bool vertical;
    ChipKind kind;
    const char* code;
};
const SmallChip kSmallChips[] = {
    {{141, 268}, {12.6, 6.3}, false, ChipKind::Resistor, "121"},
    {{216, 268}, {12.6, 6.3}, false, ChipKind::Resistor, "121"},
    {{172, 300}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{172, 352}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{360, 281}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{463, 281}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{463, 359}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{360, 359}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{239, 317}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{286, 364}, {8, 5}, false, ChipKind::Capacitor, nullptr},
    {{476, 354}, {6, 3.2}, true, ChipKind::Resistor, "472"},
    {{483, 354}, {6, 3.2}, true, ChipKind::Resistor, "472"},
    {{490, 354}, {6, 3.2}, true, ChipKind::Resistor, "103"},
    {{522, 322}, {6, 3.2}, false, ChipKind::Resistor, "101"},
    {{522, 330}, {6, 3.2}, false, ChipKind::Resistor, "101"},
    {{352, 250}, {6, 3.2}, true, ChipKind::Resistor, "330"},
    {{360, 250}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{457, 259}, {14, 11}, false, ChipKind::Tantalum, nullptr},
    {{523, 256}, {12.6, 6.3}, false, ChipKind::Ferrite, nullptr},
    {{520, 236}, {8, 5}, false, ChipKind::Led, nullptr},
    {{509, 236}, {6, 3.2}, false, ChipKind::Resistor, "681"},
    {{280, 252}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{104, 302}, {8, 5}, true, ChipKind::Capacitor, nullptr},
    {{528, 380}, {8, 5}, false, ChipKind::Capacitor, nullptr},
};

// Four-resistor arrays beside the transceivers.
const QPointF kResistorArrays[] = {{205, 300}, {205, 352}};

// Three-lead parts: protection diodes at the connector.
const QPointF kSot23[] = {{117, 300}, {121, 385}};

const QPointF kRegulatorCentre(490, 262);
const QRectF kOscillator(298, 228, 46, 40);
const QPointF kElectrolyticCentre(536, 283);
constexpr double kElectrolyticRadius = 12.5;

// The serial connector: its shell flange sits against the bracket, its pins drop into the board
// in two rows.
constexpr double kConnectorCentreY = 345;
constexpr double kConnectorRowA = 102;
constexpr double kConnectorRowB = 112;
double ConnectorPinY(int pin) {
    // Pins 1..5 in row A, 6..9 in row B, 2.77 mm apart.
    return pin < 5 ? kConnectorCentreY + (pin - 2) * 10.9 : kConnectorCentreY + (pin - 6.5) * 10.9;
}
double ConnectorPinX(int pin) {
    return pin < 5 ? kConnectorRowA : kConnectorRowB;
}

const QRectF kSticker(112, 414, 80, 22);

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Text as a filled outline, so that sizes below one pixel step stay exact under the
// supersampling transform.
void DrawText(QPainter& painter, const QString& text, QPointF anchor, double size,
              const QColor& colour, Qt::Alignment align = Qt::AlignCenter, bool bold = false,
              double angle = 0, const QString& family = QStringLiteral("DejaVu Sans"),
              double stretch = 1.0) {
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    QPointF origin = box.center();
    if (align & Qt::AlignLeft)
        origin.setX(box.left());
    if (align & Qt::AlignRight)
        origin.setX(box.right());
    const double scale = size / 100.0;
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

// A trace that runs along one axis, jogs at 45 degrees at `bend` and continues along the same
// axis to its end. Traces of a bus that share the bend never cross.
QPainterPath Jog(QPointF from, QPointF to, double bend, Qt::Orientation axis) {
    QPainterPath path(from);
    if (axis == Qt::Vertical) {
        const double shift = to.x() - from.x();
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

enum class Side { Top, Bottom, Left, Right };
struct Lead {
    QRectF rect;
    Side side;
    QPointF foot; // outer end, where the trace leaves the pad
};

std::vector<Lead> LeadsOf(const LeadedChip& chip) {
    std::vector<Lead> leads;
    const QRectF& body = chip.body;
    const double width = chip.pitch * 0.45;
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

std::vector<Lead> LeadsOn(const LeadedChip& chip, Side side) {
    std::vector<Lead> result;
    for (const Lead& lead : LeadsOf(chip))
        if (lead.side == side)
            result.push_back(lead);
    return result;
}

QRectF PadFor(const Lead& lead) {
    const double grow = 1.0;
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

QRectF SmallChipRect(const SmallChip& chip) {
    const QSizeF size = chip.vertical ? chip.size.transposed() : chip.size;
    return QRectF(chip.centre.x() - size.width() / 2, chip.centre.y() - size.height() / 2,
                  size.width(), size.height());
}

// The two end pads of a small chip, a little larger than its terminals.
std::pair<QRectF, QRectF> SmallChipPads(const SmallChip& chip) {
    const QRectF rect = SmallChipRect(chip);
    const double end = chip.size.width() * 0.32;
    if (chip.vertical)
        return {
            QRectF(rect.left() - 0.6, rect.top() - 0.8, rect.width() + 1.2, end + 1.0),
            QRectF(rect.left() - 0.6, rect.bottom() - end - 0.2, rect.width() + 1.2, end + 1.0)};
    return {QRectF(rect.left() - 0.8, rect.top() - 0.6, end + 1.0, rect.height() + 1.2),
            QRectF(rect.right() - end - 0.2, rect.top() - 0.6, end + 1.0, rect.height() + 1.2)};
}

const QColor kTinLight(226, 226, 220);
const QColor kTinDark(138, 140, 136);
const QColor kGold(214, 168, 72);
const QColor kSilk(238, 240, 230);
const QColor kChipBlack(38, 38, 41);

QBrush TinBrush(const QRectF& rect, bool vertical) {
    QLinearGradient gradient(rect.topLeft(), vertical ? rect.topRight() : rect.bottomLeft());
    gradient.setColorAt(0, kTinDark);
    gradient.setColorAt(0.45, kTinLight);
    gradient.setColorAt(1, Mix(kTinDark, kTinLight, 0.5));
    return gradient;
}

// A pad of solder: bright, with a rounded fillet.
void DrawSolderPad(QPainter& painter, const QRectF& pad) {
    QRadialGradient gradient(pad.center() - QPointF(pad.width() * 0.2, pad.height() * 0.25),
                             std::max(pad.width(), pad.height()) * 0.8);
    gradient.setColorAt(0, QColor(240, 240, 234));
    gradient.setColorAt(0.6, QColor(196, 198, 192));
    gradient.setColorAt(1, QColor(150, 152, 146));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(pad, 0.5, 0.5);
}

void DrawLead(QPainter& painter, const Lead& lead) {
    const bool horizontal = lead.side == Side::Left || lead.side == Side::Right;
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

void DrawChipBody(QPainter& painter, const QRectF& body, double corner) {
    QLinearGradient gradient(body.topLeft(), body.bottomRight());
    gradient.setColorAt(0, QColor(58, 58, 62));
    gradient.setColorAt(1, QColor(28, 28, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(body, corner, corner);
    // The moulding's draft: a lighter rim on the lit sides, a darker one on the others.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(110, 110, 116, 130), 0.5));
    painter.drawLine(body.topLeft() + QPointF(0.6, 0.5), body.topRight() + QPointF(-0.6, 0.5));
    painter.drawLine(body.topLeft() + QPointF(0.5, 0.6), body.bottomLeft() + QPointF(0.5, -0.6));
    painter.setPen(QPen(QColor(10, 10, 12, 150), 0.6));
    painter.drawLine(body.bottomLeft() + QPointF(0.6, -0.4),
                     body.bottomRight() + QPointF(-0.6, -0.4));
    painter.drawLine(body.topRight() + QPointF(-0.4, 0.6),
                     body.bottomRight() + QPointF(-0.4, -0.6));
}

void DrawLeadedChip(QPainter& painter, const LeadedChip& chip) {
    for (const Lead& lead : LeadsOf(chip))
        DrawLead(painter, lead);
    DrawChipBody(painter, chip.body, 0.7);
    const QRectF& body = chip.body;
    // Pin 1 dimple and, on the larger packages, the two ejector-pin marks.
    const double dimple = std::min(body.width(), body.height()) * 0.07 + 0.6;
    QRadialGradient dent(body.topLeft() + QPointF(dimple * 2.2, dimple * 2.2), dimple);
    dent.setColorAt(0, QColor(20, 20, 22));
    dent.setColorAt(0.8, QColor(30, 30, 32));
    dent.setColorAt(1, QColor(70, 70, 74));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dent);
    painter.drawEllipse(body.topLeft() + QPointF(dimple * 2.2, dimple * 2.2), dimple, dimple);
    if (body.width() > 40) {
        painter.setBrush(QColor(50, 50, 54));
        painter.drawEllipse(QPointF(body.right() - 8, body.bottom() - 8), 4.5, 4.5);
        painter.drawEllipse(QPointF(body.left() + 8, body.bottom() - 8), 4.5, 4.5);
    }
    const QColor ink(176, 176, 170, 215);
    const int lines = int(chip.marking.size());
    for (int i = 0; i < lines; ++i) {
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
    for (const QRectF& terminal : {first, second})
        painter.setBrush(TinBrush(terminal, !chip.vertical)), painter.drawRect(terminal);
}

void DrawResistorArray(QPainter& painter, QPointF centre) {
    const QRectF body(centre.x() - 3.2, centre.y() - 6.4, 6.4, 12.8);
    for (int i = 0; i < 4; ++i) {
        const double y = body.top() + 1.6 + i * 3.2;
        for (double x : {body.left() - 0.6, body.right() - 1.2}) {
            const QRectF terminal(x, y - 0.9, 1.8, 1.8);
            painter.setPen(Qt::NoPen);
            painter.setBrush(TinBrush(terminal, false));
            painter.drawRect(terminal);
        }
    }
    painter.setBrush(QColor(32, 32, 34));
    painter.drawRect(body.adjusted(1.1, 0, -1.1, 0));
    DrawText(painter, QStringLiteral("103"), body.center(), 2.6, QColor(226, 226, 220),
             Qt::AlignCenter, false, -90, QStringLiteral("DejaVu Sans Mono"));
}

void DrawSot23(QPainter& painter, QPointF centre) {
    const QRectF body(centre.x() - 5.8, centre.y() - 2.6, 11.6, 5.2);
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
    const QRectF body(centre.x() - 13, centre.y() - 4, 26, 13);
    const QRectF tab(centre.x() - 8, centre.y() - 11.5, 16, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TinBrush(tab, true));
    painter.drawRect(tab);
    for (double dx : {-9.2, 0.0, 9.2})
        DrawLead(painter,
                 {QRectF(centre.x() + dx - 1.4, body.bottom(), 2.8, 5.5), Side::Bottom, {}});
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
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(lid.left() + 3, lid.bottom() - 3), 0.9, 0.9);
}

void DrawElectrolytic(QPainter& painter, QPointF centre, double radius) {
    // Black sleeve with the grey minus stripe, aluminium top with the cross-shaped vent.
    painter.setPen(Qt::NoPen);
    QRadialGradient sleeve(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    sleeve.setColorAt(0, QColor(52, 54, 70));
    sleeve.setColorAt(1, QColor(16, 16, 22));
    painter.setBrush(sleeve);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(150, 152, 160));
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
        painter.drawRect(post.adjusted(-0.5, -0.5, 0.7, 0.7));
        painter.setBrush(gold);
        painter.drawRect(post);
    }
    if (header.shuntFirst < 0)
        return;
    // The shunt: a blue cap over two pins, taller than the strip, open at the top over each pin.
    const double left = header.left + header.shuntFirst * kHeaderPitch - 0.6;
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

// Silvery steel with a grain, shaded like a bent strip.
void FillSteel(QPainter& painter, const QPainterPath& shape, const QImage& grain,
               const QLinearGradient& shading) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shading);
    painter.drawPath(shape);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.setOpacity(0.55);
    const QRectF box = shape.boundingRect();
    painter.drawImage(box, grain,
                      QRectF(0, 0, std::min<double>(grain.width(), box.width() * 4),
                             std::min<double>(grain.height(), box.height() * 4)));
    painter.restore();
}

} // namespace

CardPhotoPainter::CardPhotoPainter(int supersampling, std::uint32_t seed)
    : FSupersampling(supersampling), FSeed(seed) {}

QImage CardPhotoPainter::NewLayer() const {
    QImage layer(kWidth * FSupersampling, kHeight * FSupersampling,
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void CardPhotoPainter::Begin(QPainter& painter, QImage& layer) const {
    painter.begin(&layer);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(FSupersampling, FSupersampling);
}

QImage CardPhotoPainter::Paint(int outputScale) const {
    QImage board = NewLayer();
    {
        QPainter painter;
        Begin(painter, board);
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
    QImage silhouette = board;
    {
        QPainter painter(&silhouette);
        painter.drawImage(0, 0, bracket);
    }

    const QSize size(kWidth, kHeight);
    const double s = FSupersampling;
    QImage canvas(size * FSupersampling, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    auto castShadow = [&](const QImage& layer, QPointF offset, double blur, int alpha) {
        const QImage shadow = imagefx::ShadowOf(layer, size, blur, QColor(0, 0, 0, alpha));
        painter.drawImage(QRectF(offset * s, QSizeF(size) * s), shadow);
    };
    // Light comes from the upper left: shadows fall to the lower right, longer for taller parts.
    castShadow(silhouette, QPointF(5, 7), 6.0, 80);
    castShadow(silhouette, QPointF(1.5, 2), 1.5, 60);
    painter.drawImage(0, 0, board);
    castShadow(low, QPointF(0.8, 1.2), 1.0, 150);
    painter.drawImage(0, 0, low);
    castShadow(tall, QPointF(2.5, 4), 2.5, 130);
    painter.drawImage(0, 0, tall);
    castShadow(bracket, QPointF(3, 2), 2.5, 90);
    painter.drawImage(0, 0, bracket);
    painter.end();

    QImage photo =
        canvas.scaled(size * outputScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    imagefx::Soften(photo, 0.6);
    imagefx::AddGrain(photo, 1.4, 0.7, FSeed);
    return photo;
}

QPainterPath CardPhotoPainter::BoardOutline() const {
    QPainterPath body;
    body.addRoundedRect(
        QRectF(kBoardLeft - 4, kBoardTop, kBoardRight - kBoardLeft + 4, kBoardBottom - kBoardTop),
        3, 3);
    QPainterPath tab;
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
        notch.addRoundedRect(QRectF(x - 3.2, kTabBottom - 14, 6.4, 20), 3.2, 3.2);
        outline = outline.subtracted(notch);
    }
    for (const QPointF& hole : kMountingHoles) {
        QPainterPath drill;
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
    painter.setClipPath(outline);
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
    painter.setPen(QPen(QColor(168, 176, 120, 200), 1.6));
    painter.drawPath(outline);
    painter.restore();
}

void CardPhotoPainter::PaintCopper(QPainter& painter) const {
    painter.save();
    painter.setClipPath(BoardOutline());
    const QColor copper(70, 162, 88, 215);
    QPen trace(copper, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    std::vector<QPointF> vias;

    // PCI signals: the middle of the edge connector fans in to the bottom of the bus chip.
    const std::vector<Lead> busBottom = LeadsOn(kBusChip, Side::Bottom);
    painter.setPen(trace);
    const int fanFingers = 24;
    const double fanStart = 352;
    for (int k = 0; k < fanFingers; ++k) {
        const QPointF finger(fanStart + k * kFingerPitch, kFingerTop);
        const QPointF pin = busBottom[size_t(k + 3)].foot;
        painter.drawPath(Jog(finger, pin, 405, Qt::Vertical));
    }
    // The other fingers reach the inner planes through a staggered row of vias.
    for (double x = kTabLeft + 6; x < kTabRight - 4; x += kFingerPitch) {
        if (x >= fanStart - 1 && x < fanStart + fanFingers * kFingerPitch - 1)
            continue;
        bool inNotch = false;
        for (double notch : kKeyNotches)
            inNotch = inNotch || std::abs(x - notch) < 4.5;
        if (inNotch)
            continue;
        const int index = int(std::lround((x - kTabLeft) / kFingerPitch));
        const double viaY = index % 2 ? 441 : 449;
        const bool power = index % 7 == 3;
        painter.setPen(QPen(copper, power ? 2.4 : 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, kFingerTop), QPointF(x, viaY));
        vias.push_back({x, viaY});
        if (power)
            vias.push_back({x, viaY - 7});
    }
    painter.setPen(trace);

    // Data bus between the bus chip and the UART.
    const std::vector<Lead> busLeft = LeadsOn(kBusChip, Side::Left);
    const std::vector<Lead> uartRight = LeadsOn(kUart, Side::Right);
    for (int k = 0; k < 10; ++k)
        painter.drawPath(
            Jog(busLeft[size_t(8 + k)].foot, uartRight[size_t(1 + k)].foot, 332, Qt::Horizontal));
    // Address and control lines leave the top of the bus chip and dive through vias.
    const std::vector<Lead> busTop = LeadsOn(kBusChip, Side::Top);
    for (int k = 2; k < 28; k += 2) {
        const QPointF foot = busTop[size_t(k)].foot;
        const double viaY = 276 - (k % 4) * 3.5;
        painter.drawLine(foot, QPointF(foot.x(), viaY));
        vias.push_back({foot.x(), viaY});
    }
    const std::vector<Lead> busRight = LeadsOn(kBusChip, Side::Right);
    for (int k = 1; k < 19; k += 2) {
        const QPointF foot = busRight[size_t(k)].foot;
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
    const int aPins[] = {0, 5, 1, 6};
    const int bPins[] = {2, 7, 3, 8};
    for (int k = 0; k < 4; ++k) {
        const QPointF startA = aLeft[size_t(k)].foot;
        const QPointF pinA(ConnectorPinX(aPins[k]), ConnectorPinY(aPins[k]));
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
    painter.drawPath(Polyline({{147, 268}, {153, 274}, {153, 281}}));
    painter.drawPath(Polyline({{210, 268}, {200, 278}, {163, 278}, {157, 284}}));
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
        painter.drawPath(Polyline(
            {start, QPointF(end.x() + 3, start.y()), QPointF(end.x(), start.y() + 3), end}));
    }
    const std::vector<Lead> uartBottom = LeadsOn(kUart, Side::Bottom);
    for (int k = 2; k < 10; k += 3) {
        const QPointF foot = uartBottom[size_t(k)].foot;
        painter.drawLine(foot, foot + QPointF(0, 8 + k));
        vias.push_back(foot + QPointF(0, 8 + k));
    }

    // Power: the regulator feeds the chips through wide traces.
    QPen power(copper, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(power);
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
    for (const QPointF& at : stitching)
        vias.push_back(at +
                       QPointF(imagefx::Uniform(random) - 0.5, imagefx::Uniform(random) - 0.5));

    painter.setPen(Qt::NoPen);
    for (const QPointF& at : vias) {
        QRadialGradient ring(at - QPointF(0.5, 0.5), 2.4);
        ring.setColorAt(0, QColor(120, 190, 120));
        ring.setColorAt(1, QColor(56, 140, 74));
        painter.setBrush(ring);
        painter.drawEllipse(at, 1.9, 1.9);
        painter.setBrush(QColor(14, 40, 22));
        painter.drawEllipse(at, 0.75, 0.75);
    }
    painter.restore();
}

void CardPhotoPainter::PaintFingers(QPainter& painter) const {
    painter.save();
    painter.setClipPath(BoardOutline());
    for (double x = kTabLeft + 6; x < kTabRight - 4; x += kFingerPitch) {
        bool inNotch = false;
        for (double notch : kKeyNotches)
            inNotch = inNotch || std::abs(x - notch) < 4.5;
        if (inNotch)
            continue;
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
    painter.drawRect(QRectF(kTabLeft, kTabBottom - 3, kTabRight - kTabLeft, 3));
    painter.restore();
}

void CardPhotoPainter::PaintPads(QPainter& painter) const {
    for (const LeadedChip* chip : {&kBusChip, &kUart, &kTransceiverA, &kTransceiverB, &kEeprom})
        for (const Lead& lead : LeadsOf(*chip))
            DrawSolderPad(painter, PadFor(lead));
    for (const SmallChip& chip : kSmallChips) {
        const auto [first, second] = SmallChipPads(chip);
        DrawSolderPad(painter, first);
        DrawSolderPad(painter, second);
    }
    for (const QPointF& centre : kResistorArrays)
        for (int i = 0; i < 4; ++i)
            for (double dx : {-3.9, 2.0})
                DrawSolderPad(painter,
                              QRectF(centre.x() + dx, centre.y() - 6.4 + 0.6 + i * 3.2, 1.9, 2.0));
    for (const QPointF& centre : kSot23) {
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
        const QRectF box(header.left - 1.5, kHeaderTop - 1.5, header.pins * kHeaderPitch + 3,
                         kHeaderPitch + 3);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        const double centre = header.left + header.pins * kHeaderPitch / 2;
        if (header.label)
            DrawText(painter, header.label, QPointF(centre, 247.5), 4.6, kSilk, Qt::AlignCenter,
                     true, 0, QStringLiteral("DejaVu Sans"), 0.85);
        if (header.leftMark)
            DrawText(painter, header.leftMark, QPointF(HeaderPinX(header, 0) + 1, 247.5), 4.6,
                     kSilk, Qt::AlignCenter, true, 0, QStringLiteral("DejaVu Sans"), 0.85);
        if (header.rightMark)
            DrawText(painter, header.rightMark, QPointF(HeaderPinX(header, 2) - 1, 247.5), 4.6,
                     kSilk, Qt::AlignCenter, true, 0, QStringLiteral("DejaVu Sans"), 0.85);
        DrawText(painter, header.designator, QPointF(centre, 255.5), 4.6, kSilk, Qt::AlignCenter,
                 true, 0, QStringLiteral("DejaVu Sans"), 0.85);
    }
    // Chip outlines with a pin 1 mark.
    painter.setPen(line);
    for (const LeadedChip* chip : {&kBusChip, &kUart, &kTransceiverA, &kTransceiverB, &kEeprom}) {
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
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient light(QPointF(kBoardLeft, kBoardTop), QPointF(kBoardRight, kTabBottom));
    light.setColorAt(0, QColor(255, 255, 255, 26));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 34));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));
    QRadialGradient sheen(QPointF(330, 300), 190);
    sheen.setColorAt(0, QColor(255, 255, 240, 18));
    sheen.setColorAt(1, QColor(255, 255, 240, 0));
    painter.setBrush(sheen);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));
    // The reflection of the photographer's soft box across the glossy mask.
    QLinearGradient band(QPointF(250, 170), QPointF(470, 470));
    band.setColorAt(0.0, QColor(255, 255, 255, 0));
    band.setColorAt(0.42, QColor(235, 255, 240, 16));
    band.setColorAt(0.5, QColor(235, 255, 240, 22));
    band.setColorAt(0.6, QColor(235, 255, 240, 0));
    painter.setBrush(band);
    painter.drawRect(QRectF(0, 0, kWidth, kHeight));
    painter.restore();
}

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
        painter.drawLine(QPointF(96, y), QPointF(ConnectorPinX(pin), y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(226, 226, 220));
        painter.drawEllipse(QPointF(ConnectorPinX(pin), y), 1.2, 1.2);
        painter.setPen(QPen(QColor(196, 196, 190), 1.6, Qt::SolidLine, Qt::FlatCap));
    }

    // The serial number label, slightly skewed as stuck on by hand.
    painter.save();
    painter.translate(kSticker.center());
    painter.rotate(-1.2);
    painter.translate(-kSticker.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 246, 240));
    painter.drawRoundedRect(kSticker, 1, 1);
    std::mt19937 random(FSeed + 3);
    double x = kSticker.left() + 5;
    painter.setBrush(QColor(24, 24, 24));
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
    const QRectF body(60, cy - 49, 37, 98);
    QLinearGradient plastic(body.topLeft(), body.topRight());
    plastic.setColorAt(0, QColor(30, 30, 33));
    plastic.setColorAt(0.7, QColor(46, 46, 50));
    plastic.setColorAt(1, QColor(26, 26, 28));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plastic);
    painter.drawRoundedRect(body, 1.5, 1.5);
    painter.setPen(QPen(QColor(16, 16, 18), 0.6));
    for (int pin = 0; pin < 9; ++pin)
        painter.drawLine(QPointF(80, ConnectorPinY(pin)), QPointF(96, ConnectorPinY(pin)));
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
    const QRectF flange(56, cy - 61, 4.5, 122);
    QLinearGradient flangeSteel(flange.topLeft(), flange.topRight());
    flangeSteel.setColorAt(0, QColor(230, 232, 230));
    flangeSteel.setColorAt(1, QColor(140, 142, 140));
    painter.setBrush(flangeSteel);
    painter.drawRect(flange);
}

void CardPhotoPainter::PaintBracket(QPainter& painter) const {
    const QImage grain = imagefx::BrushedTexture(QSize(120, 2000), Qt::Vertical, FSeed + 4);
    const double left = 40, right = 56;

    // The connector's mating end and its hex jack screws stand out through the bracket.
    const double cy = kConnectorCentreY;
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
    painter.setPen(QPen(QColor(90, 92, 96), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strip);

    QPainterPath tab;
    tab.addRoundedRect(QRectF(left, 33, 46, 13), 2.5, 2.5);
    QPainterPath slot;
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
    foot.addRoundedRect(QRectF(right - 1, 219.5, 22, 20), 2, 2);
    QLinearGradient footShade(QPointF(right, 220), QPointF(right + 22, 240));
    footShade.setColorAt(0, QColor(226, 228, 230));
    footShade.setColorAt(1, QColor(150, 152, 156));
    FillSteel(painter, foot, grain, footShade);
    painter.setPen(QPen(QColor(90, 92, 96), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(foot);
    const QPointF screw(right + 10, 229.5);
    QRadialGradient head(screw - QPointF(1.8, 1.8), 7);
    head.setColorAt(0, QColor(250, 250, 248));
    head.setColorAt(0.6, QColor(180, 182, 184));
    head.setColorAt(1, QColor(110, 112, 116));
    painter.setPen(QPen(QColor(80, 82, 86), 0.5));
    painter.setBrush(head);
    painter.drawEllipse(screw, 6, 6);
    painter.setPen(QPen(QColor(60, 62, 66), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(screw + QPointF(-2.6, -2.6), screw + QPointF(2.6, 2.6));
    painter.drawLine(screw + QPointF(-2.6, 2.6), screw + QPointF(2.6, -2.6));
}
