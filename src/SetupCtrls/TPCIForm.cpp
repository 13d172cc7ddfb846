#include "SetupCtrls/TPCIForm.h"

#include "SetupCtrls/ProductFonts.h"
#include "SetupCtrls/TAccessibleFactory.h"
#include "platform/Anchors.h"
#include "platform/FormSizing.h"
#include "platform/SkipTaskbar.h"
#include "platform/TextFit.h"
#include "platform/Typeface.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// A window created in code starts at this size before it fits itself to its controls.
const QSize kNewCardListSize(320, 240);

} // namespace

TPCIForm::TPCIForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    TAccessibleFactory::Install();
    platform::SkipTaskbar(this, platform::SkipTaskbarFrom::Shown); // a helper of the main window
    setObjectName("PCIForm");
    resize(kNewCardListSize);

    PCIMemo = new QPlainTextEdit(this);
    PCIMemo->setObjectName("PCIMemo");
    PCIMemo->setAccessibleName(tr("Installed cards"));
    PCIMemo->setGeometry(8, 8, 305, 89);
    QFont memoFont(platform::Typeface::Of(kProductFamily));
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
    CloseButton->resize(platform::ButtonSizeForText(CloseButton));
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CloseButton, &QPushButton::click);
    // The desktop's key for closing a window (Ctrl+W) closes it as its close box does.
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
    setTabOrder(CloseButton, PCIMemo);
    CloseButton->setFocus();

    platform::FitClientToChildren(this);
    platform::SetAnchors(PCIMemo, platform::akLeft | platform::akTop | platform::akRight |
                                      platform::akBottom);
    platform::SetAnchors(CloseButton, platform::akBottom);
}
