/*
 * Draws a small icon of an expansion card from flat and shaded rectangles on a 32-unit grid. One
 * drawing routine serves two outputs: an antialiased image with alpha at a requested size, and a
 * 32 x 32 image of 16 colours. Each output passes its own colour set and a flag choosing gradients
 * and a drawn ellipse, or flat fills and a ring of single pixels. The 16-colour output is drawn in
 * full colour first, then turned into palette indices pixel by pixel.
 */
#include "IconPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

// Both colour sets are filled by position and all fields share one type, so reordering them here
// compiles but silently swaps colours; change both initialisers as well.
struct IconPainter::Colours {
    QColor bracket, bracketEdge, board, boardEdge, finger, fingerGap, chip, lead, header, pin,
        shunt, ring;
};

namespace {

// The standard 16-colour palette less magenta, which the icon does not use; its slot holds
// the transparent entry.
const QRgb kPalette[] = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),
    qRgb(128, 128, 0),   qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),
    qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(0, 255, 255), qRgb(255, 255, 255),
};

} // namespace

void IconPainter::DrawMotif(QPainter& painter, const Colours& c, bool smooth) {
    // Drawn on a 32-unit grid; the caller scales.
    painter.setPen(Qt::NoPen);
    // Relies on the pen being off: an outline would spread past the rectangle, and one-unit
    // details would lose their exact size.
    auto fill = [&](const QRectF& rect, const QColor& colour) {
        painter.setBrush(colour);
        painter.drawRect(rect);
    };
    // Runs light to dark, from the top if vertical, else from the left. For example, the blue (40,
    // 80, 200) goes from about (50, 100, 250) to (32, 64, 160). Such blends fall outside the 16
    // colours, hence the flat fill when not smooth.
    auto shaded = [&](const QRectF& rect, const QColor& colour, bool vertical) {
        if (!smooth) {
            fill(rect, colour);
            return;
        }
        QLinearGradient gradient(rect.topLeft(), vertical ? rect.bottomLeft() : rect.topRight());
        gradient.setColorAt(0, colour.lighter(125));
        gradient.setColorAt(1, colour.darker(125));
        painter.setBrush(gradient);
        painter.drawRect(rect);
    };

    // Bracket with its top tab.
    shaded(QRectF(1, 2, 3, 28), c.bracket, false);
    fill(QRectF(3, 3, 1, 27), c.bracketEdge);
    shaded(QRectF(1, 2, 8, 2), c.bracket, true);

    // The board and its edge-finger tab.
    fill(QRectF(4, 8, 27, 17), c.boardEdge);
    // Inset by one unit all round, so the darker rectangle beneath remains as a border.
    shaded(QRectF(5, 9, 25, 15), c.board, true);
    fill(QRectF(10, 25, 18, 5), c.boardEdge);
    // Fingers fall on odd columns, 11 to 25, with gaps between. Column 15 takes the gap colour
    // too, so 14 to 16 merge into one wide break.
    for (int x = 11; x < 27; x += 2) {
        fill(QRectF(x, 25, 1, 4), x == 15 ? c.fingerGap : c.finger);
        if (x + 1 < 27)
            fill(QRectF(x + 1, 25, 1, 4), c.fingerGap);
    }
    fill(QRectF(15, 28, 2, 2), QColor(0, 0, 0, 0));

    // The bus chip with its leads.
    for (int i = 0; i < 4; ++i) {
        fill(QRectF(20 + 2 * i, 13, 1, 1), c.lead);
        fill(QRectF(20 + 2 * i, 21, 1, 1), c.lead);
        fill(QRectF(18, 15 + 2 * i, 1, 1), c.lead);
        fill(QRectF(27, 15 + 2 * i, 1, 1), c.lead);
    }
    shaded(QRectF(19, 14, 8, 7), c.chip, true);

    // The jumper block: three pins, the shunt over the left two, ringed by a highlight.
    fill(QRectF(6, 11, 11, 4), c.header);
    fill(QRectF(14, 12, 2, 2), c.pin);
    // Painted over the header's left part; the two pins inside it must follow, or it would hide
    // them.
    shaded(QRectF(6, 10, 7, 6), c.shunt, true);
    fill(QRectF(7, 12, 1, 2), c.pin);
    fill(QRectF(11, 12, 1, 2), c.pin);
    if (smooth) {
        // Without this the ellipse would be filled with the last pin colour and cover the jumper
        // block.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(c.ring, 1.4));
        painter.drawEllipse(QRectF(3.5, 7.2, 15, 11.6));
    } else {
        // A hand-set ring, as the 16-colour icon has no antialiasing to round it.
        const int ring[][2] = {
            {6, 7},  {7, 7},   {8, 7},  {9, 7},   {10, 7},  {11, 7},  {12, 7},  {13, 7},  {14, 7},
            {15, 7}, {4, 8},   {5, 8},  {16, 8},  {17, 8},  {3, 9},   {18, 9},  {3, 10},  {18, 10},
            {3, 15}, {18, 15}, {3, 16}, {18, 16}, {4, 17},  {5, 17},  {16, 17}, {17, 17}, {6, 18},
            {7, 18}, {8, 18},  {9, 18}, {10, 18}, {11, 18}, {12, 18}, {13, 18}, {14, 18}, {15, 18}};
        for (const auto& point : ring)
            fill(QRectF(point[0], point[1], 1, 1), c.ring);
    }
}

QImage IconPainter::Paint(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Floating-point division keeps sizes that are not multiples of 32 exact: 48 gives 1.5, not 1.
    painter.scale(size / 32.0, size / 32.0);
    const Colours colours{QColor(200, 204, 208), QColor(120, 124, 130), QColor(30, 128, 64),
                          QColor(12, 70, 34),    QColor(236, 190, 80),  QColor(120, 90, 30),
                          QColor(40, 40, 44),    QColor(200, 200, 196), QColor(24, 24, 26),
                          QColor(240, 200, 90),  QColor(40, 80, 200),   QColor(255, 220, 40)};
    DrawMotif(painter, colours, true);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage IconPainter::PaintIndexed32() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter painter(&image);
        // Source mode replaces pixels outright, so the motif's transparent fill cuts a notch in
        // the edge tab; blending would leave those pixels unchanged.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const Colours colours{QColor(kPalette[8]),  QColor(kPalette[9]),  QColor(kPalette[3]),
                              QColor(kPalette[1]),  QColor(kPalette[12]), QColor(kPalette[4]),
                              QColor(kPalette[1]),  QColor(kPalette[8]),  QColor(kPalette[1]),
                              QColor(kPalette[12]), QColor(kPalette[13]), QColor(kPalette[12])};
        DrawMotif(painter, colours, false);
    }
    // Every pixel is already a palette colour; the nearest-colour search only makes that safe.
    QImage indexed(32, 32, QImage::Format_Indexed8);
    // Must come before the pixels are set, as an index beyond the colour table is rejected.
    indexed.setColorTable(QList<QRgb>(std::begin(kPalette), std::end(kPalette)));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            int best = 0;
            if (qAlpha(pixel) >= 128) {
                int bestDistance = std::numeric_limits<int>::max();
                // Starts at 1 because entry 0 is also black in its RGB part: opaque black would
                // tie with it at distance 0, and the strict comparison would keep the transparent
                // entry.
                for (int i = 1; i < 16; ++i) {
                    const int dr = qRed(pixel) - qRed(kPalette[i]);
                    const int dg = qGreen(pixel) - qGreen(kPalette[i]);
                    const int db = qBlue(pixel) - qBlue(kPalette[i]);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance)
                        bestDistance = distance, best = i;
                }
            }
            indexed.setPixel(x, y, uint(best));
        }
    }
    return indexed;
}
