// Switched off: this product's layout assigns no card event, so the card list is never built.
// Kept for products that switch it on; unreachable in this one.

#include "TPCIForm.h"

#include "Anchors.h"
#include "FormSizing.h"
#include "ProductFonts.h"
#include "SkipTaskbar.h"
#include "TextFit.h"
#include "Typeface.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// A window created in code starts at this size before it fits itself to its controls.
const QSize kNewCardListSize(320, 240);

} // namespace

TPCIForm::TPCIForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    desktop::SkipTaskbar(this, desktop::SkipTaskbarFrom::Shown); // a helper of the main window
    setObjectName("PCIForm");
    resize(kNewCardListSize);

    PCIMemo = new QPlainTextEdit(this);
    PCIMemo->setObjectName("PCIMemo");
    PCIMemo->setAccessibleName(tr("Installed cards"));
    PCIMemo->setGeometry(8, 8, 305, 89);
    QFont memoFont(i18n::Typeface::Of(kProductFamily));
    memoFont.setPointSize(kCardListPoints);
    memoFont.setBold(true);
    PCIMemo->setFont(memoFont);
    PCIMemo->setReadOnly(true);
    PCIMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The button is centred in the new window before it fits itself and is not centred again,
    // so it ends one pixel left of the support window's.
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry((width() - 73) / 2, 105, 73, 25);
    CloseButton->resize(vcl::ButtonSizeForText(CloseButton));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CloseButton, &QPushButton::click);
    // The desktop's key for closing a window (Ctrl+W) closes it as its close box does.
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    setTabOrder(CloseButton, PCIMemo);
    CloseButton->setFocus();

    vcl::FitClientToChildren(this);
    vcl::SetAnchors(PCIMemo, vcl::akLeft | vcl::akTop | vcl::akRight | vcl::akBottom);
    vcl::SetAnchors(CloseButton, vcl::akBottom);
}
