#include "SetupCtrls/TRadioPanel.h"

#include "SetupCtrls/TTwoJumper.h"
#include "platform/ClassName.h"

#include <QApplication>

TRadioPanel::TRadioPanel(QWidget* parent) : QFrame(parent) {
    platform::SetAnchors(this, platform::kDefaultAnchors);
    setFrameShape(QFrame::NoFrame); // BevelOuter bvNone
    setAutoFillBackground(true);
    SetColor(QApplication::palette().color(QPalette::Button)); // button face
    resize(194, 100);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
    connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

void TRadioPanel::SetFinalAnchors(platform::TAnchors anchors) {
    if (FInPopup)
        platform::SetAnchors(this, anchors);
    FFinalAnchors = anchors;
}

QColor TRadioPanel::Color() const {
    return palette().color(QPalette::Window);
}

void TRadioPanel::SetColor(const QColor& color) {
    if (color == Color())
        return;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

void TRadioPanel::SelectJumper(TTwoJumper* jumper) {
    bool changed = false;
    for (QObject* child : children()) {
        // Exact class: three-pin jumpers and subclasses of the two-pin jumper stay out.
        if (!platform::IsClass(child, "TTwoJumper"))
            continue;
        auto* twoJumper = static_cast<TTwoJumper*>(child);
        const bool closed = twoJumper == jumper;
        if (twoJumper->Closed() != closed)
            changed = true;
        twoJumper->SetClosed(closed);
    }
    if (changed && FOnRadioChange)
        FOnRadioChange(jumper);
}

void TRadioPanel::FocusChanged(QWidget* old, QWidget* now) {
    const bool wasInside = old != nullptr && (old == this || isAncestorOf(old));
    const bool isInside = now != nullptr && (now == this || isAncestorOf(now));
    if (isInside && !wasInside && FOnEnter)
        FOnEnter(this);
}
