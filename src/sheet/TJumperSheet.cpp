/*
 * Gathers a board image's title, photograph, circles and options into a sheet and paints it as one
 * page. FromBoard fills the fields, Layout turns millimetres and font metrics into rectangles in
 * device pixels, and Paint computes that layout once and passes it to the header, photograph,
 * circle and option painters in turn. MissingLetters tests the same texts in the same fonts as
 * those painters use, so the two must change together. Most of the sheet is a copy, but an
 * option's drawing is still fetched from the jumper control while painting.
 */
#include "TJumperSheet.h"

#include "ProductFonts.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TJumperBase.h"
#include "TRadioPanel.h"
#include "Translations.h"
#include "Typeface.h"
#include "UiLanguage.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Sizes on paper, in millimetres and points.
constexpr qreal kDrawingWidthMm = 30;  // the widest jumper drawing
constexpr qreal kColumnGapMm = 6;      // between the drawing column and the texts
constexpr qreal kRowGapMm = 5;         // between two options
constexpr qreal kPhotoGapMm = 5;       // above and below the photograph
constexpr qreal kPhotoShare = 0.8;     // the photograph's largest share of the page width
constexpr qreal kCirclePenMm = 0.5;    // the circles' marks
constexpr qreal kLabelPaddingMm = 0.8; // inside a circle's label box
constexpr qreal kLabelGapMm = 1.5;     // between a circle and its labels, and between labels
constexpr qreal kTitlePoints = 18;
constexpr qreal kOptionTitlePoints = 12;
constexpr qreal kTextPoints = 10;
constexpr qreal kSmallPoints = 9;
const QColor kCircleColor(0xC0, 0x00, 0x00);

// The vertical resolution stands for both directions, so a millimetre comes out as the same number
// of pixels across and down.
qreal Dpi(const QPaintDevice& device) {
    return device.logicalDpiY();
}

// An inch has 25.4 mm: at 300 dpi, 30 mm is 354.3 and gives 354 pixels.
int Mm(const QPaintDevice& device, qreal mm) {
    return static_cast<int>(std::lround(mm * Dpi(device) / 25.4));
}

// Measuring and painting both take their fonts from here; a size or weight changed on one side
// only would make texts miss the rectangles laid out for them.
QFont SheetFont(qreal points, bool bold = false) {
    QFont font(i18n::Typeface::Of(kProductFamily));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Ligatures ("ff" as one glyph) would keep a search in the document from finding the text.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The drawing and its captions together, in pixels of the drawing's control.
QRect FigureBounds(const TJumperSheet::TOptionEntry& option) {
    // Caption places are relative to the drawing's corner, so a caption to the left or above makes
    // the bounds start at negative coordinates. Layout moves the drawing by that amount.
    QRect bounds(QPoint(0, 0), option.DrawingSize);
    for (const TJumperSheet::TCaption& caption : option.Captions)
        bounds |= caption.Place;
    return bounds;
}

int DescriptionHeight(const QPaintDevice& device, const QString& text, int width) {
    const QFontMetrics metrics(SheetFont(kTextPoints), &device);
    // The height of 2^20 pixels is only room to wrap into; what comes back is the height the
    // wrapped text takes.
    return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text).height();
}

int TextBlockHeight(const QPaintDevice& device, const TJumperSheet::TOptionEntry& option,
                    int width) {
    const QFontMetrics title(SheetFont(kOptionTitlePoints, true), &device);
    const QFontMetrics choice(SheetFont(kTextPoints, true), &device);
    // The sum mirrors the steps PaintOption takes down the block: title line, setting line, 1 mm,
    // description. A change there has to be made here too, or rows would overlap or leave holes.
    return title.height() + choice.height() + Mm(device, 1) +
           DescriptionHeight(device, option.Description, width);
}

// Circles left to right take their labels in turn above and below the photograph's circles;
// on each side the leftmost label lies farthest out, so no leader line crosses a label.
struct TLabelPlace {
    bool Above = true;
    int Level = 0; // 0 next to the circles
};

// Works on a sorted list of indexes, so the result stays in the order of the circles passed in and
// can be read with the same index.
QList<TLabelPlace> LabelPlaces(const QList<TJumperSheet::TCircle>& circles) {
    QList<qsizetype> order(circles.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    // Circles with the same centre keep their list order, which makes the label places repeatable.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return circles[a].Place.center().x() < circles[b].Place.center().x();
    });
    const qsizetype above = (order.size() + 1) / 2;
    const qsizetype below = order.size() / 2;
    QList<TLabelPlace> places(circles.size());
    for (qsizetype k = 0; k < order.size(); ++k) {
        const bool up = k % 2 == 0;
        const qsizetype onSide = k / 2;
        // With five circles, three labels go above and two below. From left to right the levels
        // are 2 above, 1 below, 1 above, 0 below, 0 above.
        places[order[k]] = {up, static_cast<int>((up ? above : below) - 1 - onSide)};
    }
    return places;
}

// Where a circle's entry stands in its kind's top-level menu; circles without an entry (before
// their first paint) come last.
qsizetype MenuPosition(const TBoardImage& board, const TBoardHighlight* circle) {
    // The value only has to sort behind the positions of real menu entries.
    constexpr qsizetype kUnlisted = 1 << 20;
    if (board.Menu() == nullptr)
        return kUnlisted;
    const QString caption = TBoardHighlight::MenuCaption(circle->HighlightType());
    for (const QAction* item : board.Menu()->actions()) {
        if (item->text() != caption || item->menu() == nullptr)
            continue;
        const QList<QAction*> entries = item->menu()->actions();
        // Entries are matched by the title as it stands, with its ampersands. Circles of one type
        // that share a title therefore get the same position.
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i]->text() == circle->Title())
                return i;
    }
    return kUnlisted;
}

// The circles in the order of their menu entries, which Previous and Next follow too; the
// children's order changes whenever a lit circle is raised above the others.
QList<TBoardHighlight*> CirclesInMenuOrder(const TBoardImage& board) {
    // Only the board's own children count; circles nested deeper in other controls are not looked
    // for.
    QList<TBoardHighlight*> circles =
        board.findChildren<TBoardHighlight*>(QString(), Qt::FindDirectChildrenOnly);
    // Circles with equal positions, such as linked or unlisted ones, stay in the order of the
    // children.
    std::stable_sort(circles.begin(), circles.end(),
                     [&](const TBoardHighlight* a, const TBoardHighlight* b) {
                         return MenuPosition(board, a) < MenuPosition(board, b);
                     });
    return circles;
}

} // namespace

TJumperSheet TJumperSheet::FromBoard(const TBoardImage& board, const QString& title) {
    TJumperSheet sheet;
    sheet.Title = title;
    sheet.Date = QDate::currentDate();
    sheet.DateLocale = i18n::UiLanguage::DateLocale(i18n::Translations::Current());
    // The board must have a picture by now, as its size is read at once.
    const vcl::Picture* picture = board.Picture();
    sheet.PictureSize = QSize(picture->Width(), picture->Height());
    // The printed page takes the finest photograph; the screen keeps only the one it shows.
    sheet.Photo = picture->FinestImage();

    // Circles are placed on the board; the picture may be drawn stretched within it.
    const QRect shown = board.PictureRect();
    // Factors from pixels on the board to pixels of the picture. A picture 1200 pixels wide shown
    // 600 wide gives 2, so a circle 50 pixels from the shown left edge lands at 100. An empty
    // rectangle gives 1 instead of a division by zero.
    const qreal sx = shown.width() > 0 ? qreal(picture->Width()) / shown.width() : 1.0;
    const qreal sy = shown.height() > 0 ? qreal(picture->Height()) / shown.height() : 1.0;
    for (TBoardHighlight* circle : CirclesInMenuOrder(board)) {
        // The offset of the shown picture must come off before scaling, since the factors hold
        // only for distances from its corner.
        const QRectF place = circle->geometry().translated(-shown.topLeft());
        sheet.Circles.append(
            {QRectF(place.x() * sx, place.y() * sy, place.width() * sx, place.height() * sy),
             TBoardHighlight::RemoveAmpersands(circle->Title())});
    }
    sheet.Options = OptionsOf(board);
    return sheet;
}

// Reads the controls directly and needs no layout or device. The result follows the menu order,
// and the first of several linked circles that has a panel supplies their option.
QList<TJumperSheet::TOptionEntry> TJumperSheet::OptionsOf(const TBoardImage& board) {
    QList<TOptionEntry> options;
    QList<TBoardHighlight*> listed;
    for (TBoardHighlight* circle : CirclesInMenuOrder(board)) {
        // Linked circles share one option.
        const bool linked = std::any_of(listed.begin(), listed.end(), [&](TBoardHighlight* other) {
            return other->Title() == circle->Title() &&
                   other->HighlightType() == circle->HighlightType();
        });
        TRadioPanel* panel = circle->RadioPanel();
        // A circle without a panel is not added to the listed ones, so a later circle with the
        // same title and type can still supply the option.
        if (linked || panel == nullptr)
            continue;
        listed.append(circle);

        TOptionEntry option;
        option.Title = TBoardHighlight::RemoveAmpersands(circle->Title());
        option.Description = panel->Lines().join(QLatin1Char(' '));
        auto* jumper = panel->findChild<TJumperBase*>(QString(), Qt::FindDirectChildrenOnly);
        // A panel without a jumper still gives an option with title and description. Its empty
        // Drawing makes PaintOption leave out the image, and its unset size does not widen the
        // column in Layout.
        if (jumper != nullptr) {
            // The callback's wording comes first; the shunt text steps in when there is no
            // callback or it returns an empty string.
            const QString choice = jumper->OnDescribe() ? jumper->OnDescribe()(jumper) : QString();
            option.Choice = choice.isEmpty() ? jumper->ShuntText() : choice;
            option.DrawingSize = jumper->size();
            // The guarded pointer becomes null when the control is deleted, so a sheet that
            // outlives the panel gets an empty image instead of touching a dead object. The image
            // is composed only when this is called, while Choice is fixed here.
            option.Drawing = [jumper = QPointer<TJumperBase>(jumper)](qreal ratio,
                                                                      const QColor& background) {
                return jumper != nullptr ? jumper->Drawing(ratio, background) : QImage();
            };
            for (const QLabel* label :
                 panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                // Labels and jumper are children of the same panel, so subtracting the jumper's
                // position makes a label's place relative to the drawing: a label at x 10 beside a
                // jumper at x 60 gets x -50.
                option.Captions.append({label->text(), label->geometry().translated(-jumper->pos()),
                                        label->alignment()});
            }
        }
        options.append(option);
    }
    return options;
}

QPageSize::PageSizeId TJumperSheet::DefaultPageSize(const QLocale& locale) {
    // Qt lists the British imperial system separately, so it falls to A4 here.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

// Measures first and places afterwards: the height of all options must be known before the
// photograph can be sized, because it gets only what they leave. Font metrics and millimetres
// depend on the device, so the result is valid only for the one passed in.
TJumperSheet::TLayout TJumperSheet::Layout(const QPaintDevice& device) const {
    TLayout layout;
    const int width = device.width();
    const int height = device.height();
    const QFontMetrics title(SheetFont(kTitlePoints, true), &device);
    const QFontMetrics small(SheetFont(kSmallPoints), &device);
    layout.Title = QRect(0, 0, width, title.height());
    // QRect::bottom() is the last row inside the rectangle, so the next free row is one further;
    // the same holds wherever 1 is added below.
    layout.Date = QRect(0, layout.Title.bottom() + 1, width, small.height());

    // One drawing scale for all options, so the jumpers keep their sizes to one another.
    int widest = 1;
    int figuresWidth = 0;
    for (const TOptionEntry& option : Options)
        widest = std::max(widest, option.DrawingSize.width());
    // If the widest control has 200 pixels and 30 mm are 354 device pixels, the ratio is 1.77, and
    // a control of 100 pixels prints 177 wide. Starting widest at 1 keeps the division valid when
    // there are no options or no drawings.
    layout.DrawingRatio = Mm(device, kDrawingWidthMm) / qreal(widest);
    // Captions count here but not in the ratio, so this column can become wider than the widest
    // drawing. The texts of all options start behind the widest figure and so line up.
    for (const TOptionEntry& option : Options)
        figuresWidth = std::max(
            figuresWidth,
            static_cast<int>(std::ceil(FigureBounds(option).width() * layout.DrawingRatio)));
    const int textLeft = figuresWidth + Mm(device, kColumnGapMm);
    // On a very narrow page the wrapping width still stays positive.
    const int textWidth = std::max(1, width - textLeft);

    QList<int> rowHeights;
    int optionsHeight = 0;
    for (const TOptionEntry& option : Options) {
        const int figure =
            static_cast<int>(std::ceil(FigureBounds(option).height() * layout.DrawingRatio));
        // The taller of figure and text decides the row, so neither runs into the next option.
        const int row = std::max(figure, TextBlockHeight(device, option, textWidth));
        rowHeights.append(row);
        optionsHeight += row + Mm(device, kRowGapMm);
    }

    // The photograph takes what the texts leave, up to its share of the width.
    const int photoTop = layout.Date.bottom() + 1 + Mm(device, kPhotoGapMm);
    // Many or long options can make this negative. The width below then becomes 0, and the
    // photograph and its circles are left out.
    const int photoRoom = height - photoTop - Mm(device, kPhotoGapMm) - optionsHeight;
    // Height per width; the fallback of 1 for a missing picture keeps the division by it valid.
    const qreal aspect = PictureSize.width() > 0 && PictureSize.height() > 0
                             ? qreal(PictureSize.height()) / PictureSize.width()
                             : 1.0;
    // Two limits compete, the share of the page width and the width at which the height just fits.
    // On a page 2000 wide with 900 rows of room and an aspect of 0.75, that is 1600 against 1200,
    // so the photograph becomes 1200 by 900.
    const int photoWidth = std::max(
        0, std::min(static_cast<int>(width * kPhotoShare), static_cast<int>(photoRoom / aspect)));
    const int photoHeight = static_cast<int>(std::lround(photoWidth * aspect));
    layout.Photo = QRect((width - photoWidth) / 2, photoTop, photoWidth, photoHeight);

    int top = layout.Photo.bottom() + 1 + Mm(device, kPhotoGapMm);
    for (qsizetype i = 0; i < Options.size(); ++i) {
        const TOptionEntry& option = Options[i];
        const QRect figure = FigureBounds(option);
        const QSize drawing = (QSizeF(option.DrawingSize) * layout.DrawingRatio).toSize();
        // Shifts the drawing so that the whole figure, captions included, starts at the row's left
        // and top edge. A caption reaching 50 pixels to the left at a ratio of 2 moves the drawing
        // 100 to the right.
        const QPoint origin(static_cast<int>(std::lround(-figure.x() * layout.DrawingRatio)),
                            static_cast<int>(std::lround(-figure.y() * layout.DrawingRatio)));
        layout.Drawings.append(QRect(QPoint(0, top) + origin, drawing));
        // Drawings and Texts get one entry per option in the order of Options; PaintOption relies
        // on the shared index.
        layout.Texts.append(QRect(textLeft, top, textWidth, rowHeights[i]));
        top += rowHeights[i] + Mm(device, kRowGapMm);
    }
    return layout;
}

bool TJumperSheet::Paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const TLayout layout = Layout(device);
    PaintHeader(painter, layout);
    // The photograph has to come before the circles, which are drawn on top of it.
    PaintPhoto(painter, layout);
    PaintCircles(painter, layout);
    for (qsizetype i = 0; i < Options.size(); ++i)
        PaintOption(painter, layout, i);
    // Ending the painter here rather than in its destructor lets a failure at the end reach the
    // caller.
    return painter.end();
}

namespace {

// The font, with the fonts the toolkit falls back on for it, has a glyph for every letter.
bool HasEveryGlyph(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Glyph runs come only from lines that have been laid out, so lines are made until the text is
    // used up. Nothing is drawn, so their positions do not matter.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph 0 is a font's mark for a letter it lacks.
        if (run.glyphIndexes().contains(0))
            return false;
    }
    return true;
}

} // namespace

QString TJumperSheet::MissingLetters() const {
    // Each text is paired with the font its painter uses, because a glyph may exist in one weight
    // and not in another. A text added to the page needs an entry here as well.
    QList<std::pair<QString, QFont>> texts{
        {Title, SheetFont(kTitlePoints, true)},
        {DateLocale.toString(Date, QLocale::LongFormat), SheetFont(kSmallPoints)},
        {QCoreApplication::translate("TJumperSheet", "Setting: "), SheetFont(kTextPoints)}};
    for (const TCircle& circle : Circles)
        texts.append({circle.Title, SheetFont(kSmallPoints)});
    for (const TOptionEntry& option : Options) {
        texts.append({option.Title, SheetFont(kOptionTitlePoints, true)});
        texts.append({option.Choice, SheetFont(kTextPoints, true)});
        texts.append({option.Description, SheetFont(kTextPoints)});
        for (const TCaption& caption : option.Captions)
            texts.append({caption.Text, SheetFont(kOptionTitlePoints)});
    }
    QString missing;
    for (const auto& [text, font] : texts) {
        // Letter by letter only where the text as a whole lacks a glyph.
        if (HasEveryGlyph(text, font))
            continue;
        // Going by code points keeps characters outside the basic plane whole, where UTF-16 units
        // would split them into surrogates.
        for (const char32_t letter : text.toUcs4()) {
            const QString one = QString::fromUcs4(&letter, 1);
            // Blanks are never reported, and a letter already found missing in one font is not
            // tested again in another.
            if (!one.trimmed().isEmpty() && !missing.contains(one) && !HasEveryGlyph(one, font))
                missing += one;
        }
    }
    return missing;
}

// The fonts must be those Layout measured the two lines with, or the text would not fit its
// rectangle.
void TJumperSheet::PaintHeader(QPainter& painter, const TLayout& layout) const {
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(kTitlePoints, true));
    painter.drawText(layout.Title, Qt::AlignCenter, Title);
    painter.setFont(SheetFont(kSmallPoints));
    painter.drawText(layout.Date, Qt::AlignCenter, DateLocale.toString(Date, QLocale::LongFormat));
}

void TJumperSheet::PaintPhoto(QPainter& painter, const TLayout& layout) const {
    if (Photo.isNull() || layout.Photo.isEmpty())
        return;
    // Smooth scaling is switched on for the photograph alone and off again, so the painters that
    // follow do not inherit it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(layout.Photo, Photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void TJumperSheet::PaintCircles(QPainter& painter, const TLayout& layout) const {
    if (PictureSize.isEmpty() || layout.Photo.isEmpty())
        return;
    const QPaintDevice& device = *painter.device();
    // One factor serves both directions because Layout gives the photograph the picture's aspect.
    // It is based on PictureSize and not on the size of Photo, since the finer image may have more
    // pixels than the one the circles refer to.
    const qreal scale = qreal(layout.Photo.width()) / PictureSize.width();
    // With a picture 1200 pixels wide printed 1800 wide, the scale is 1.5 and a circle at x 100
    // begins 150 pixels from the photograph's left edge.
    const auto onPhoto = [&](const QRectF& place) {
        return QRectF(layout.Photo.x() + place.x() * scale, layout.Photo.y() + place.y() * scale,
                      place.width() * scale, place.height() * scale);
    };

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A white ring under the coloured one keeps the mark visible on dark and light parts.
    for (const TCircle& circle : Circles) {
        // Both rings follow the same ellipse, so the wider white pen shows on either side of the
        // coloured one: a pen of 6 over one of 12 leaves 3 pixels of white inside and outside. The
        // white ring must be drawn first.
        painter.setPen(QPen(Qt::white, 2 * Mm(device, kCirclePenMm)));
        painter.drawEllipse(onPhoto(circle.Place));
        painter.setPen(QPen(kCircleColor, Mm(device, kCirclePenMm)));
        painter.drawEllipse(onPhoto(circle.Place));
    }

    const QFont font = SheetFont(kSmallPoints);
    const QFontMetrics metrics(font, &device);
    const int padding = Mm(device, kLabelPaddingMm);
    const int gap = Mm(device, kLabelGapMm);
    const int boxHeight = metrics.height() + 2 * padding;
    const QList<TLabelPlace> places = LabelPlaces(Circles);
    painter.setFont(font);
    for (qsizetype i = 0; i < Circles.size(); ++i) {
        const QRectF mark = onPhoto(Circles[i].Place);
        // Distance from the circle to the far edge of its label. With boxes 40 high and gaps of
        // 18, level 0 reaches 58 pixels out and leaves the gap of 18 next to the circle; level 1
        // reaches 116 and clears the level 0 box by another 18.
        const int step = (places[i].Level + 1) * (boxHeight + gap);
        const int boxWidth = metrics.horizontalAdvance(Circles[i].Title) + 2 * padding;
        // The box begins one padding left of the circle's centre, so the text starts about where
        // the leader line arrives. Near the right edge the box is pulled back to end within the
        // photograph.
        const int x = std::min(static_cast<int>(mark.center().x()) - padding,
                               layout.Photo.right() - boxWidth);
        // Both cases yield the box's top edge: above, that is the far edge itself; below, the far
        // edge is the bottom one, so the box height comes off again.
        const int y = places[i].Above ? static_cast<int>(mark.top()) - step
                                      : static_cast<int>(mark.bottom()) + step - boxHeight;
        const QRect box(x, y, boxWidth, boxHeight);
        const QPointF from(mark.center().x(), places[i].Above ? mark.top() : mark.bottom());
        const QPointF to(mark.center().x(), places[i].Above ? box.bottom() + 1 : box.top());
        painter.setPen(QPen(kCircleColor, Mm(device, kCirclePenMm) / 2.0));
        painter.drawLine(from, to);
        // The white fill keeps the title readable over the photograph. The box is drawn after its
        // leader line, so it stays on top where they meet.
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, Circles[i].Title);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The layout must have been computed from the present Options, since its lists are read by the
// same index without a check.
void TJumperSheet::PaintOption(QPainter& painter, const TLayout& layout, qsizetype index) const {
    const TOptionEntry& option = Options[index];
    const QRect drawingPlace = layout.Drawings[index];
    const QRect text = layout.Texts[index];
    const QPaintDevice& device = *painter.device();

    // Drawn by the screen's own drawing code at the device's resolution, placed pixel for pixel.
    if (option.Drawing) {
        const QImage drawing = option.Drawing(layout.DrawingRatio, Qt::white);
        // A document would store it as JPEG otherwise, blurring its edges.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // The target takes the image's own size, as the laid-out rectangle may differ by a rounded
        // pixel and would cause rescaling. The image is null when the jumper control no longer
        // exists.
        if (!drawing.isNull())
            painter.drawImage(QRect(drawingPlace.topLeft(), drawing.size()), drawing,
                              drawing.rect());
        painter.setRenderHint(QPainter::LosslessImageRendering, false);
    }
    // The captions keep their places at the drawing's ends, in the sheet's own text size.
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(kOptionTitlePoints));
    for (const TCaption& caption : option.Captions) {
        const QRectF place(drawingPlace.x() + caption.Place.x() * layout.DrawingRatio,
                           drawingPlace.y() + caption.Place.y() * layout.DrawingRatio,
                           caption.Place.width() * layout.DrawingRatio,
                           caption.Place.height() * layout.DrawingRatio);
        // Only the horizontal alignment is taken from the label; vertically the text sits at the
        // bottom of its place. The place grows with the drawing while the font has a fixed point
        // size, so the text may be larger than its place and must not be clipped.
        const Qt::Alignment across = caption.Alignment & Qt::AlignHorizontal_Mask;
        painter.drawText(place, static_cast<int>(across | Qt::AlignBottom) | Qt::TextDontClip,
                         caption.Text);
    }

    // MissingLetters looks up the same string in the same context; both must stay alike for its
    // check to cover what is printed.
    const QString settingPrefix = QCoreApplication::translate("TJumperSheet", "Setting: ");
    const QFontMetrics title(SheetFont(kOptionTitlePoints, true), &device);
    const QFontMetrics plain(SheetFont(kTextPoints), &device);
    const QFontMetrics bold(SheetFont(kTextPoints, true), &device);
    // From here y runs down the text block, and each step must match the sum in TextBlockHeight.
    int y = text.top();
    painter.setFont(SheetFont(kOptionTitlePoints, true));
    painter.drawText(QRect(text.left(), y, text.width(), title.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, option.Title);
    y += title.height();
    painter.setFont(SheetFont(kTextPoints));
    painter.drawText(QRect(text.left(), y, text.width(), plain.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, settingPrefix);
    painter.setFont(SheetFont(kTextPoints, true));
    // Prefix and choice share a line but differ in weight, so they are drawn separately. The
    // advance includes the blank at the end of the prefix, which makes the space between them.
    const int prefix = plain.horizontalAdvance(settingPrefix);
    painter.drawText(QRect(text.left() + prefix, y, text.width() - prefix, bold.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, option.Choice);
    y += bold.height() + Mm(device, 1);
    painter.setFont(SheetFont(kTextPoints));
    // The description gets the rest of the row. The row is at least as high as the measured text
    // block, so the wrapped lines fit; a taller drawing just leaves space below them.
    painter.drawText(QRect(text.left(), y, text.width(), text.bottom() + 1 - y),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, option.Description);
}
