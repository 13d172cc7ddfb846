#include "TThreeJumper.h"

namespace {

// A new drawing's size, upright: three pins in a row, as high as the two-pin drawing. A layout
// gives its own size where it differs.
constexpr QSize kThreePinSize(43, 18);

} // namespace

TThreeJumper::TThreeJumper(QWidget* parent) : TJumperBase(parent, kThreePinSize) {}

void TThreeJumper::SetJumperState(TJumperState state) {
    if (state == FJumperState || (state == jsOpen && !FAllowOpen))
        return;
    FJumperState = state;
    ShuntMoved();
}

QString TThreeJumper::ShuntText() const {
    switch (FJumperState) {
    case jsLeft:
        return tr("shunt on left pair");
    case jsRight:
        return tr("shunt on right pair");
    case jsOpen:
        break;
    }
    return tr("no shunt");
}

void TThreeJumper::SetAllowOpen(bool allow) {
    if (allow == FAllowOpen)
        return;
    FAllowOpen = allow;
    if (!FAllowOpen && FJumperState == jsOpen)
        SetJumperState(jsLeft);
    update();
}

void TThreeJumper::DrawBody(vcl::Canvas& canvas, int w, int h) const {
    TJumperPainter::ThreePinBody(canvas, w, h, Colors(), FJumperState);
}

void TThreeJumper::Click() {
    switch (FJumperState) {
    case jsOpen:
        SetJumperState(jsLeft);
        break;
    case jsLeft:
        SetJumperState(jsRight);
        break;
    case jsRight:
        SetJumperState(FAllowOpen ? jsOpen : jsLeft);
        break;
    }
    TJumperBase::Click();
}
