#include "TTwoJumper.h"

#include "ClassName.h"
#include "TRadioPanel.h"

namespace {

// A new drawing's size, upright: two pins in a row. A layout gives its own size where it differs.
constexpr QSize kTwoPinSize(34, 18);

} // namespace

TTwoJumper::TTwoJumper(QWidget* parent) : TJumperBase(parent, kTwoPinSize) {}

void TTwoJumper::SetClosed(bool closed) {
    if (closed == FClosed)
        return;
    FClosed = closed;
    ShuntMoved();
}

QString TTwoJumper::ShuntText() const {
    return FClosed ? tr("shunt on") : tr("shunt off");
}

void TTwoJumper::DrawBody(vcl::Canvas& canvas, int w, int h) const {
    TJumperPainter::TwoPinBody(canvas, w, h, Colors(), FClosed);
}

void TTwoJumper::Click() {
    SetClosed(!FClosed);
    if (auto* panel = vcl::ExactClass<TRadioPanel>(parentWidget());
        panel != nullptr && panel->RadioEnabled())
        panel->SelectJumper(this);
    TJumperBase::Click();
}
