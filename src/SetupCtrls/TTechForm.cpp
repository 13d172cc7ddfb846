#include "SetupCtrls/TTechForm.h"

#include "SetupCtrls/TAccessibleFactory.h"
#include "platform/Anchors.h"
#include "platform/FormSizing.h"
#include "platform/TextFit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// A window created in code starts at this size before it fits itself to its controls.
const QSize kNewFormSize(320, 240);

} // namespace

TTechForm::TTechForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    TAccessibleFactory::Install();
    setObjectName("TechForm");
    setWindowTitle(tr("Technical Support"));
    resize(kNewFormSize);

    TechMemo = new QPlainTextEdit(this);
    TechMemo->setObjectName("TechMemo");
    TechMemo->setAccessibleName(tr("Support details"));
    // The focus starts on Close: a screen reader reads the window's description as it opens,
    // so the description is the support text.
    connect(TechMemo, &QPlainTextEdit::textChanged, this,
            [this] { setAccessibleDescription(TechMemo->toPlainText()); });
    TechMemo->setGeometry(8, 8, 305, 89);
    TechMemo->setReadOnly(true);
    TechMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setGeometry(165, 105, 73, 25);
    CloseButton->resize(platform::ButtonSizeForText(CloseButton));
    // Escape presses Close: it is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CloseButton, &QPushButton::click);
    setTabOrder(CloseButton, TechMemo);
    CloseButton->setFocus();

    platform::FitClientToChildren(this);
    CloseButton->move((width() - CloseButton->width()) / 2, CloseButton->y());
    platform::SetAnchors(TechMemo, platform::akLeft | platform::akTop | platform::akRight |
                                       platform::akBottom);
    platform::SetAnchors(CloseButton, platform::akBottom);
}
