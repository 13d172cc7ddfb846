#include "THelpForm.h"

#include "Anchors.h"
#include "FormSizing.h"
#include "RtfReader.h"
#include "SkipTaskbar.h"
#include "TBoardImage.h"
#include "TextContrast.h"
#include "TextFit.h"
#include "Typeface.h"
#include "WindowPlacement.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// The design layout: a bold 12-point title line, the text box under it, the Start button below.
const char* const kLabelFontFamily = "Verdana";
constexpr int kLabelPointSize = 12;
constexpr int kRichWidth = 305;
const QRect kRichGeometry(0, 24, kRichWidth, 73);
const QRect kStartButtonGeometry(0, 105, 173, 25);
constexpr int kBottomMargin = 8;
// The window keeps its design size up to a screen of 800 x 450 and grows beyond that.
constexpr double kDesignScreenWidth = 800.0;
constexpr double kDesignScreenHeight = 450.0;
const QColor kRichBackground(0xDD, 0xDD, 0xDD);
// Behind the yellow and red words, which are too light for the grey background.
const QColor kWordBand(0x20, 0x20, 0x20);
// The body of the instructions: 12-point Verdana. Shrunk by the user, the window keeps its title,
// the Start button and this many lines of so many characters of the text whole.
constexpr int kBodyPointSize = 12;
constexpr int kTextMinimumLines = 3;
constexpr int kTextMinimumColumns = 20;
// However large the screen's factor makes it, the window leaves a tenth of the screen free.
constexpr double kLargestShareOfScreen = 0.9;

} // namespace

THelpForm::THelpForm(QWidget* owner, const QSize& screenSize, const QSize& availableSize)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), FScreenSize(screenSize),
      FAvailableSize(availableSize.isEmpty() ? screenSize : availableSize) {
    desktop::SkipTaskbar(this, desktop::SkipTaskbarFrom::Shown); // a helper of the main window
    setObjectName("HelpForm");
    setWindowTitle(tr("Instructions for Settings utility"));
    CreateControls();
    LayOut();
    FPlacement = new desktop::WindowPlacement(this, desktop::WindowPlacement::Anchor::Centred,
                                              desktop::WindowPlacement::Follow::UntilMovedByUser);
}

void THelpForm::CreateControls() {
    HelpLabel = new QLabel(tr("How to use this program"), this);
    HelpLabel->setObjectName("HelpLabel");
    QFont labelFont(i18n::Typeface::Of(kLabelFontFamily));
    labelFont.setPointSize(kLabelPointSize);
    labelFont.setBold(true);
    HelpLabel->setFont(labelFont);
    HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Aligned to the top edge: as wide as the client area, as high as its text.
    HelpLabel->setGeometry(0, 0, width(), HelpLabel->sizeHint().height());

    HelpRich = new QTextEdit(this);
    HelpRich->setObjectName("HelpRich");
    HelpRich->setAccessibleName(tr("Instructions"));
    HelpRich->setGeometry(kRichGeometry);
    HelpRich->setReadOnly(true);
    // A caret that the arrow keys move, so that a screen reader reads the text line by line.
    HelpRich->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    HelpRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette colors = HelpRich->palette();
    colors.setColor(QPalette::Base, kRichBackground);
    HelpRich->setPalette(colors);

    StartButton = new QPushButton(tr("Start"), this);
    StartButton->setObjectName("StartButton");
    StartButton->setGeometry(kStartButtonGeometry);
    StartButton->setDefault(true);
    connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(StartButton); });
    // Escape presses Start as well: the button is the window's cancel button too.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, StartButton, &QPushButton::click);
    // The desktop's key for closing a window (Ctrl+W) closes it as its close box does.
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    // First in the tab order, so it has the focus when the window opens.
    setTabOrder(StartButton, HelpRich);
    StartButton->setFocus();
}

void THelpForm::SetHelpText(const QByteArray& rtf) {
    readers::LoadRtf(HelpRich->document(), rtf);
    vcl::BandLowContrastText(HelpRich->document(), kRichBackground, kWordBand);
    // Loading leaves the box's cursor at the end; the reader starts at the top.
    HelpRich->moveCursor(QTextCursor::Start);
    // The text's language and fonts decide how much room its opening lines take.
    if (!FShown)
        vcl::ResizeClient(this, OpeningSize());
}

void THelpForm::LayOut() {
    vcl::ResizeClient(this, QSize(kRichWidth, height()));
    HelpLabel->resize(width(), HelpLabel->height());
    // A title longer than the window wraps; where the title (wrapped, or in a larger font)
    // reaches into the text box, the box and the button move down under it.
    if (HelpLabel->fontMetrics().horizontalAdvance(HelpLabel->text()) > HelpLabel->width()) {
        HelpLabel->setWordWrap(true);
        HelpLabel->resize(HelpLabel->width(), HelpLabel->heightForWidth(HelpLabel->width()));
    }
    const int below = HelpLabel->geometry().bottom() + 1 - HelpRich->y();
    if (below > 0) {
        HelpRich->move(HelpRich->x(), HelpRich->y() + below);
        StartButton->move(StartButton->x(), StartButton->y() + below);
    }
    const QSize start = vcl::ButtonSizeForText(StartButton);
    StartButton->resize(start);
    vcl::FitClientToChildren(this);
    vcl::ResizeClient(this, QSize(width(), height() + kBottomMargin));

    vcl::SetAnchors(HelpLabel, vcl::akLeft | vcl::akTop | vcl::akRight);
    vcl::SetAnchors(HelpRich, vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom);
    StartButton->move((width() - StartButton->width()) / 2, StartButton->y());
    vcl::SetAnchors(StartButton, vcl::akBottom);

    FDesignClient = size();

    // Shrunk by the user, the window keeps its title, its button and a few lines of the text;
    // the text box takes what the window gives or takes.
    QFont body(i18n::Typeface::Of(kLabelFontFamily));
    body.setPointSize(kBodyPointSize);
    const QSize text = vcl::TextBoxSize(HelpRich, body, kTextMinimumLines, kTextMinimumColumns);
    const int aboveText = HelpRich->y();
    const int belowText = height() - HelpRich->geometry().bottom() - 1;
    setMinimumSize(std::max({HelpLabel->sizeHint().width(),
                             StartButton->width() + 2 * kBottomMargin, text.width()}),
                   aboveText + text.height() + belowText);
    vcl::ResizeClient(this, OpeningSize());
}

QSize THelpForm::OpeningSize() {
    // Sizes are in device-independent pixels, as every window's are: the scale factor then
    // enlarges this window once, as it does the others.
    const QSize grown =
        ScaledClientSize(FDesignClient, ScaleFactor(FScreenSize)).expandedTo(minimumSize());
    const QSize limit = FAvailableSize.isEmpty()
                            ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                            : (QSizeF(FAvailableSize) * kLargestShareOfScreen).toSize();
    // The style decides the frames and the scroll bar's width, which the text's room depends on.
    ensurePolished();
    // The text wraps at the width the window opens with.
    vcl::ResizeClient(this, QSize(std::min(grown.width(), limit.width()), height()));
    const int readable = std::max(grown.height(), ReadableHeight(OpeningBodyLines));
    return QSize(width(), std::min(readable, limit.height()));
}

int THelpForm::ReadableHeight(int bodyLines) const {
    const int frame = HelpRich->height() - HelpRich->maximumViewportSize().height();
    const int aboveText = HelpRich->y();
    const int belowText = height() - HelpRich->geometry().bottom() - 1;
    // The text laid out at the width of the box's viewport beside its scroll bar, as the box
    // itself lays it out (a copy would lose the document's own settings, its metrics among them).
    QTextDocument* text = HelpRich->document();
    text->setTextWidth(HelpRich->maximumViewportSize().width());
    QAbstractTextDocumentLayout* layout = text->documentLayout();
    // The first paragraph of several is the instructions' own title, not their body.
    const QTextBlock title = text->begin();
    const bool titled = title.next().isValid();
    int counted = 0;
    qreal bottom = 0;
    for (QTextBlock block = text->begin(); block.isValid() && counted < bodyLines;
         block = block.next()) {
        const qreal top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount() && counted < bodyLines; ++i) {
            const QTextLine line = lines->lineAt(i);
            bottom = top + line.y() + line.height();
            // Empty lines between paragraphs show, but do not count as lines read.
            if ((!titled || block != title) &&
                !block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty())
                ++counted;
        }
    }
    if (counted == 0) {
        // No text yet: room for the lines in the body's font.
        QFont body(i18n::Typeface::Of(kLabelFontFamily));
        body.setPointSize(kBodyPointSize);
        return aboveText + vcl::TextBoxSize(HelpRich, body, bodyLines, 1).height() + belowText;
    }
    const int textHeight = static_cast<int>(std::ceil(bottom + text->documentMargin())) + frame;
    return aboveText + textHeight + belowText;
}

double THelpForm::ScaleFactor(const QSize& screenSize) {
    const double factor = std::min(screenSize.height() / kDesignScreenHeight,
                                   screenSize.width() / kDesignScreenWidth);
    return factor < 1.0 ? 1.0 : factor;
}

QSize THelpForm::ScaledClientSize(const QSize& client, double factor) {
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    return QSize(static_cast<int>(std::nearbyint(client.width() * factor)),
                 static_cast<int>(std::nearbyint(client.height() * factor)));
}

void THelpForm::StartButtonClick(QObject*) {
    hide();
    QWidget* mainWindow = parentWidget();
    if (mainWindow == nullptr)
        return;
    // The main window's controls live in its client area.
    for (QObject* child : desktop::WindowPlacement::ClientArea(mainWindow)->children()) {
        if (auto* board = qobject_cast<TBoardImage*>(child)) {
            QEvent start(TBoardImage::WM_BOARDSTART);
            QCoreApplication::sendEvent(board, &start);
            return;
        }
    }
}

void THelpForm::keyPressEvent(QKeyEvent* event) {
    // Start is the default button: Enter presses it wherever the focus is in the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        StartButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void THelpForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FShown = true;
        FPlacement->Show();
    }
    QWidget::showEvent(event);
}
