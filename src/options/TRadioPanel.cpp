#include "TRadioPanel.h"

#include "AnnounceFocusState.h"
#include "ClassName.h"
#include "PlainFocusEntry.h"
#include "TTwoJumper.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

TRadioPanel::TRadioPanel(QWidget* parent) : QFrame(parent) {
    vcl::SetAnchors(this, vcl::kDefaultAnchors);
    setFrameShape(QFrame::NoFrame); // BevelOuter bvNone
    setAutoFillBackground(true);
    SetColor(QApplication::palette().color(QPalette::Button)); // button face
    resize(kNewSize);
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
    connect(qApp, &QApplication::focusChanged, this, &TRadioPanel::FocusChanged);
}

void TRadioPanel::SetFinalAnchors(vcl::TAnchors anchors) {
    if (FInPopup)
        vcl::SetAnchors(this, anchors);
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

TJumperBase* TRadioPanel::ChoiceDrawing() const {
    for (TJumperBase* jumper : findChildren<TJumperBase*>()) {
        if (jumper->OnDescribe())
            return jumper;
    }
    return nullptr;
}

void TRadioPanel::ShuntMoved(TJumperBase*) {
    emit ChoiceChanged();
}

void TRadioPanel::SelectJumper(TTwoJumper* jumper) {
    bool changed = false;
    for (QObject* child : children()) {
        // Exact class: three-pin jumpers and subclasses of the two-pin jumper stay out.
        auto* twoJumper = vcl::ExactClass<TTwoJumper>(child);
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
    // A child is polished as a whole object, before it can take the focus.
    if (event->type() == QEvent::ChildPolished)
        if (auto* box = qobject_cast<QComboBox*>(static_cast<QChildEvent*>(event)->child())) {
            box->installEventFilter(this);
            // The option's list takes the focus with its text as it stands.
            desktop::PlainFocusEntry::Install(box);
        }
    return QFrame::event(event);
}

bool TRadioPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box == nullptr || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
        return QFrame::eventFilter(watched, event);
    // The text field shares the list's focus but hears nothing of it.
    if (box->lineEdit() != nullptr)
        desktop::AnnounceFocusState(box->lineEdit());
    return QFrame::eventFilter(watched, event);
}

void TRadioPanel::FocusChanged(QWidget*, QWidget* now) {
    if (now != nullptr && (now == this || isAncestorOf(now))) {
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
