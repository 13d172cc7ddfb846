/*
 * Runs a panel that can close one of its two-pin jumpers while opening the others, and that
 * reports when the focus enters it. SelectJumper sets the jumpers and FocusChanged follows the
 * application's focus changes, each calling its handler only on a real change. FFocusInside
 * remembers between those changes whether the focus was last in the panel.
 */
#include "SetupCtrls/TRadioPanel.h"

#include "SetupCtrls/TAccessibleFactory.h"
#include "SetupCtrls/TTwoJumper.h"
#include "platform/ClassName.h"

#include <QApplication>

TRadioPanel::TRadioPanel(QWidget* parent) : QFrame(parent) {
    TAccessibleFactory::Install();
    platform::SetAnchors(this, platform::kDefaultAnchors);
    setFrameShape(QFrame::NoFrame); // BevelOuter bvNone
    setAutoFillBackground(true);
    SetColor(QApplication::palette().color(QPalette::Button)); // button face
    resize(kNewSize);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
    connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

// Outside the popup the anchors are only stored; inside it they also take effect at once.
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

// With A closed, selecting B opens A, closes B and calls the handler once with B; selecting B
// again changes nothing and calls no handler. A null jumper opens them all.
void TRadioPanel::SelectJumper(TTwoJumper* jumper) {
    bool changed = false;
    for (QObject* child : children()) {
        // Exact class: three-pin jumpers and subclasses of the two-pin jumper stay out.
        auto* twoJumper = platform::ExactClass<TTwoJumper>(child);
        if (twoJumper == nullptr)
            continue;
        const bool closed = twoJumper == jumper;
        if (twoJumper->Closed() != closed)
            changed = true;
        twoJumper->SetClosed(closed);
    }
    if (changed && FOnRadioChange)
        FOnRadioChange(jumper);
}

bool TRadioPanel::event(QEvent* event) {
    // In another window the panel starts without the focus.
    if (event->type() == QEvent::ParentChange)
        FFocusInside = false;
    return QFrame::event(event);
}

void TRadioPanel::FocusChanged(QWidget*, QWidget* now) {
    if (now != nullptr && (now == this || isAncestorOf(now))) {
        // Moving between two controls inside the panel finds the flag already set, so FOnEnter is
        // not called again.
        const bool entered = !FFocusInside;
        FFocusInside = true;
        if (entered && FOnEnter)
            FOnEnter(this);
        return;
    }
    // The focus went to another window, or to none: this window keeps its focus control.
    if (now != nullptr && now->window() == window())
        FFocusInside = false;
}
