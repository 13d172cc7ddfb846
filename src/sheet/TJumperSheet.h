#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QRect>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class TBoardImage;

// The jumper sheet: one page with the title line, the card photograph with its circles marked
// and labelled, and for every option its title, the chosen setting, the jumper drawing and the
// description. It paints on any paged device, so a printer and a PDF document get the same page.
class TJumperSheet {
public:
    // A circle on the photograph: its place in pixels of the picture and its title.
    struct TCircle {
        QRectF Place;
        QString Title;
    };
    // A text printed beside a jumper drawing, as on the card ("485", "X1"); its place is in
    // pixels of the drawing's control, relative to the drawing's top left corner.
    struct TCaption {
        QString Text;
        QRect Place;
        Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // Composes the jumper drawing at ratio device pixels per pixel of the control.
    using TDrawing = std::function<QImage(qreal ratio, const QColor& background)>;
    // One option on the sheet: what the list shows, what the drawing shows.
    struct TOptionEntry {
        QString Title;
        // The list's choice that the jumper drawing's state stands for.
        QString Choice;
        QString Description;
        QSize DrawingSize; // the drawing's control size in pixels
        TDrawing Drawing;
        QList<TCaption> Captions;
    };
    // Where the parts go on the page, in device pixels of the painting area.
    struct TLayout {
        QRect Title;
        QRect Date;
        QRect Photo;
        qreal DrawingRatio = 1.0;
        QList<QRect> Drawings; // one per option
        QList<QRect> Texts;    // one per option
    };

    QString Title;
    QDate Date;
    // Writes the date in the sheet's language, in the user's order where the user's time locale
    // speaks that language.
    QLocale DateLocale;
    // The photograph to print (the finest one available) and the size of the picture whose
    // pixels the circles' places are given in.
    QImage Photo;
    QSize PictureSize;
    QList<TCircle> Circles;
    QList<TOptionEntry> Options;

    // The sheet of a board image as it stands: its circles in the order of their menu entries,
    // linked circles giving one option, each option read from the circle's panel
    // and its jumper drawing. Dated today, in the language of its texts.
    static TJumperSheet FromBoard(const TBoardImage& board, const QString& title);
    // The options alone, as the sheet would list them, without decoding the photograph.
    static QList<TOptionEntry> OptionsOf(const TBoardImage& board);
    // Letter where the locale measures in US units, A4 elsewhere.
    static QPageSize::PageSizeId DefaultPageSize(const QLocale& locale = QLocale());

    TLayout Layout(const QPaintDevice& device) const;
    // Paints the sheet on the device's current page; false when the device refuses painting.
    bool Paint(QPagedPaintDevice& device) const;
    // The letters of the page's texts, each once, that neither the page's fonts nor any font
    // the toolkit would fall back on has: they would be printed as boxes. Empty when every
    // letter has its glyph.
    QString MissingLetters() const;

private:
    void PaintHeader(QPainter& painter, const TLayout& layout) const;
    void PaintPhoto(QPainter& painter, const TLayout& layout) const;
    void PaintCircles(QPainter& painter, const TLayout& layout) const;
    void PaintOption(QPainter& painter, const TLayout& layout, qsizetype index) const;
};
