#pragma once

#include "CardLayout.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class QPainter;

// The drawing of each part of the card, in picture pixels; the layers place them.
namespace cardphoto {

inline const QColor kSilk(238, 240, 230);

// Text as a filled outline, so that sizes below one pixel step stay exact under the
// supersampling transform.
void DrawText(QPainter& painter, const QString& text, QPointF anchor, double size,
              const QColor& colour, Qt::Alignment align = Qt::AlignCenter, bool bold = false,
              double angle = 0, const QString& family = QStringLiteral("DejaVu Sans"),
              double stretch = 1.0);

// A trace that runs along one axis, jogs at 45 degrees at `bend` and continues along the same
// axis to its end. Traces of a bus that share the bend never cross.
QPainterPath Jog(QPointF from, QPointF to, double bend, Qt::Orientation axis);
QPainterPath Polyline(std::initializer_list<QPointF> points);

// The leads of a gull-wing chip, counter-clockwise from pin 1 at the top left.
enum class Side { Top, Bottom, Left, Right };
struct Lead {
    QRectF rect;
    Side side;
    QPointF foot; // outer end, where the trace leaves the pad
};
std::vector<Lead> LeadsOf(const LeadedChip& chip);
std::vector<Lead> LeadsOn(const LeadedChip& chip, Side side);

// The copper pad under a lead, and the two end pads of a small chip, a little larger than its
// terminals.
QRectF PadFor(const Lead& lead);
std::pair<QRectF, QRectF> SmallChipPads(const SmallChip& chip);

// A pad of solder: bright, with a rounded fillet.
void DrawSolderPad(QPainter& painter, const QRectF& pad);

void DrawLeadedChip(QPainter& painter, const LeadedChip& chip);
void DrawSmallChip(QPainter& painter, const SmallChip& chip);
void DrawResistorArray(QPainter& painter, QPointF centre);
void DrawSot23(QPainter& painter, QPointF centre);
void DrawRegulator(QPainter& painter, QPointF centre);
void DrawOscillator(QPainter& painter, const QRectF& can);
void DrawElectrolytic(QPainter& painter, QPointF centre, double radius);
void DrawHeader(QPainter& painter, const Header& header);

// Silvery steel with a grain, shaded like a bent strip.
void FillSteel(QPainter& painter, const QPainterPath& shape, const QImage& grain,
               const QLinearGradient& shading);

} // namespace cardphoto
