#include "TTechForm.h"

#include "Anchors.h"
#include "FormSizing.h"
#include "SkipTaskbar.h"
#include "TextFit.h"
#include "WindowPlacement.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A window created in code starts at this size before it fits itself to its controls.
const QSize kNewSupportSize(320, 240);
// Shrunk by the user, the window keeps its Close button and this many lines of so many
// characters of the text whole.
constexpr int kMemoMinimumLines = 3;
constexpr int kMemoMinimumColumns = 20;
constexpr int kButtonMargin = 8;

} // namespace

TTechForm::TTechForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    desktop::SkipTaskbar(this, desktop::SkipTaskbarFrom::Shown); // a helper of the main window
    setObjectName("TechForm");
    setWindowTitle(tr("Technical Support"));
    resize(kNewSupportSize);
    // Clear of the main window's menus, which its user may want while reading.
    FPlacement = new desktop::WindowPlacement(this, desktop::WindowPlacement::Anchor::BelowMenus,
                                              desktop::WindowPlacement::Follow::No);

    TechMemo = new QPlainTextEdit(this);
    TechMemo->setObjectName("TechMemo");
    TechMemo->setAccessibleName(tr("Support details"));
    // The focus starts on Close: a screen reader reads the window's description as it opens,
    // so the description is the support text.
    connect(TechMemo, &QPlainTextEdit::textChanged, this, [this] {
        setAccessibleDescription(TechMemo->toPlainText());
        FitText();
    });
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->setReadOnly(true);
    // A caret that the arrow keys move, so that a screen reader reads the text line by line.
    TechMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->resize(vcl::ButtonSizeForText(CloseButton));
    // Escape presses Close: it is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CloseButton, &QPushButton::click);
    // The desktop's key for closing a window (Ctrl+W) closes it as its close box does.
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    setTabOrder(CloseButton, TechMemo);
    CloseButton->setFocus();

    vcl::FitClientToChildren(this);
    CloseButton->move((width() - CloseButton->width()) / 2, CloseButton->y());
    vcl::SetAnchors(TechMemo, vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom);
    vcl::SetAnchors(CloseButton, vcl::akBottom);

    const QSize text =
        vcl::TextBoxSize(TechMemo, TechMemo->font(), kMemoMinimumLines, kMemoMinimumColumns);
    const int belowText = height() - TechMemo->geometry().bottom() - 1;
    setMinimumSize(std::max(CloseButton->width() + 2 * kButtonMargin, text.width()),
                   TechMemo->y() + text.height() + belowText);

    // Ctrl+Home and Ctrl+End go to the ends of the text wherever the focus is in the window.
    for (const auto& [key, end] :
         {std::pair(Qt::Key_Home, QTextCursor::Start), std::pair(Qt::Key_End, QTextCursor::End)}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(shortcut, &QShortcut::activated, this, [this, end] { ShowTextEnd(end); });
    }
}

void TTechForm::FitText() {
    if (FShown)
        return;       // the user's size stays
    ensurePolished(); // the style decides the frame and the scroll bar's width
    // The text laid out apart, in the memo's font at the width of its viewport; the plain text
    // box keeps a cursor's width free at the right.
    QTextDocument text;
    text.setDefaultFont(TechMemo->font());
    text.setDocumentMargin(TechMemo->document()->documentMargin());
    text.setPlainText(TechMemo->toPlainText());
    text.setTextWidth(TechMemo->maximumViewportSize().width() - TechMemo->cursorWidth());
    const int frame = TechMemo->height() - TechMemo->maximumViewportSize().height();
    // The box counts a line as shown only with a pixel to spare below it.
    const int needed = static_cast<int>(std::ceil(text.size().height())) + 1 + frame;
    if (needed > TechMemo->height())
        vcl::ResizeClient(this, QSize(width(), height() + needed - TechMemo->height()));
}

void TTechForm::ShowTextEnd(QTextCursor::MoveOperation end) {
    TechMemo->moveCursor(end);
    QScrollBar* bar = TechMemo->verticalScrollBar();
    bar->setValue(end == QTextCursor::Start ? bar->minimum() : bar->maximum());
}

void TTechForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FShown = true;
        FPlacement->KeepBelow(TitleLine);
        FPlacement->Show();
    }
    QWidget::showEvent(event);
}
