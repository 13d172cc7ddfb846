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

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>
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

} // namespace

THelpForm::THelpForm(QWidget* owner, const QSize& screenSize)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    desktop::SkipTaskbar(this, desktop::SkipTaskbarFrom::Shown); // a helper of the main window
    setObjectName("HelpForm");
    setWindowTitle(tr("Instructions for Settings utility"));
    CreateControls();
    LayOut(screenSize);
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
    // First in the tab order, so it has the focus when the window opens.
    setTabOrder(StartButton, HelpRich);
    StartButton->setFocus();
}

void THelpForm::SetHelpText(const QByteArray& rtf) {
    readers::LoadRtf(HelpRich->document(), rtf);
    vcl::BandLowContrastText(HelpRich->document(), kRichBackground, kWordBand);
    // Loading leaves the box's cursor at the end; the reader starts at the top.
    HelpRich->moveCursor(QTextCursor::Start);
}

void THelpForm::LayOut(const QSize& screenSize) {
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

    // The factor is reckoned in device pixels, so that the window grows with the scale factor
    // as every other window does; it never grows past nine tenths of the screen.
    QSize scaled = ScaledClientSize(size(), ScaleFactor(screenSize));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    if (!screenSize.isEmpty())
        scaled = scaled.boundedTo((QSizeF(screenSize) * 0.9 / ratio).toSize()).expandedTo(size());
    vcl::ResizeClient(this, scaled);

    // The text box takes what the window gives or takes; the title above it and the button
    // below keep their room.
    QFont body(i18n::Typeface::Of(kLabelFontFamily));
    body.setPointSize(kBodyPointSize);
    const QSize text = vcl::TextBoxSize(HelpRich, body, kTextMinimumLines, kTextMinimumColumns);
    const int aboveText = HelpRich->y();
    const int belowText = height() - HelpRich->geometry().bottom() - 1;
    setMinimumSize(std::max({HelpLabel->sizeHint().width(),
                             StartButton->width() + 2 * kBottomMargin, text.width()}),
                   aboveText + text.height() + belowText);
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
    if (!event->spontaneous())
        FPlacement->Show();
    QWidget::showEvent(event);
}
