#include "TJumperBase.h"

#include "AnnounceDescription.h"
#include "ClassName.h"
#include "TRadioPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kGray(0x80, 0x80, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kMaroon(0x80, 0x00, 0x00);

} // namespace

TJumperBase::TJumperBase(QWidget* parent, QSize size)
    : QWidget(parent), FBaseColor(kGray), FJumperColor(kMaroon), FPinColor(kYellow) {
    resize(size);
    // Reached with Tab; a mouse click moves the shunt and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

QString TJumperBase::Choice() const {
    return FOnDescribe ? FOnDescribe(const_cast<TJumperBase*>(this)) : QString();
}

QString TJumperBase::StateDescription() const {
    const QString choice = Choice();
    //: The shunt's place and the choice it stands for, as a screen reader says them.
    return choice.isEmpty() ? ShuntText() : tr("%1, %2").arg(ShuntText(), choice);
}

void TJumperBase::ShuntMoved() {
    DrawingChanged();
    if (Toggles()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent stateEvent(this, changed);
        QAccessible::updateAccessibility(&stateEvent);
    }
    // The three-pin drawing is a button: its new place reaches a screen reader only as its
    // description.
    desktop::AnnounceDescription(this);
    if (auto* panel = qobject_cast<TRadioPanel*>(parentWidget()))
        panel->ShuntMoved(this);
}

void TJumperBase::DrawingChanged() {
    FWorkBitmap = QImage();
    FFinalBitmap = QImage();
    update();
}

void TJumperBase::SetColorField(QColor& field, const QColor& value) {
    if (field == value)
        return;
    field = value;
    DrawingChanged();
}

void TJumperBase::SetOrientation(TOrientationType orientation) {
    if (orientation == FOrientation)
        return;
    // Two axis changes between paints cancel out, so the control never ends up with the size of
    // the other axis.
    const bool axisChanged =
        TJumperPainter::Sideways(orientation) != TJumperPainter::Sideways(FOrientation);
    if (axisChanged)
        FSwapPending = !FSwapPending;
    FOrientation = orientation;
    DrawingChanged();
    if (axisChanged)
        updateGeometry();
}

void TJumperBase::SetBorderStyle(vcl::TBorderStyle style) {
    if (style == FBorderStyle)
        return;
    FBorderStyle = style;
    DrawingChanged();
}

QColor TJumperBase::BackgroundColor() const {
    if (const auto* panel = vcl::ExactClass<TRadioPanel>(parentWidget()))
        return panel->Color();
    return QApplication::palette().color(QPalette::Button);
}

QImage TJumperBase::Drawing(qreal ratio, const QColor& background) const {
    return TJumperPainter::Render(
        FOrientation, size(), background,
        [this](vcl::Canvas& canvas, int w, int h) { DrawBody(canvas, w, h); }, ratio);
}

TJumperColors TJumperBase::Colors() const {
    return {BackgroundColor(), FBaseColor, FPinColor, FJumperColor, FBorderStyle};
}

void TJumperBase::Click() {
    if (FOnClick)
        FOnClick(this);
}

QSize TJumperBase::sizeHint() const {
    return FSwapPending && FPainted ? size().transposed() : size();
}

void TJumperBase::paintEvent(QPaintEvent*) {
    if (!DrawingReady()) {
        ComposeWorkBitmap();
        TurnIntoFinalBitmap();
    }
    QueuePendingSwap();
    CopyToScreen();
    FPainted = true;
}

void TJumperBase::resizeEvent(QResizeEvent* event) {
    DrawingChanged();
    QWidget::resizeEvent(event);
}

// The background follows the parent: a radio panel's colour or the application's button face.
void TJumperBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        DrawingChanged();
    QWidget::changeEvent(event);
}

bool TJumperBase::DrawingReady() const {
    return !FFinalBitmap.isNull() && FFinalBitmap.devicePixelRatio() == devicePixelRatioF();
}

void TJumperBase::ComposeWorkBitmap() {
    TJumperPainter::ComposeUpright(
        FWorkBitmap, TJumperPainter::WorkSize(FOrientation, size()), BackgroundColor(),
        [this](vcl::Canvas& canvas, int w, int h) { DrawBody(canvas, w, h); }, devicePixelRatioF());
}

void TJumperBase::TurnIntoFinalBitmap() {
    TJumperPainter::Turn(FWorkBitmap, FOrientation, FFinalBitmap);
}

// A layout that stores an orientation with its matching size keeps that size: before the first
// paint a pending swap is dropped. Resizing inside a paint is not allowed here, so the swap
// follows right after this paint, as the board image's move does; the resize drops the drawing
// and the control paints again at its new size.
void TJumperBase::QueuePendingSwap() {
    if (!FSwapPending)
        return;
    FSwapPending = false;
    if (FPainted)
        QMetaObject::invokeMethod(this, &TJumperBase::SwapSize, Qt::QueuedConnection);
}

void TJumperBase::SwapSize() {
    resize(height(), width());
}

void TJumperBase::CopyToScreen() {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), hasFocus() ? WithFocusMark() : FFinalBitmap);
}

QImage TJumperBase::WithFocusMark() const {
    QImage marked = FFinalBitmap.copy();
    {
        QPainter painter(&marked);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        painter.drawRect(
            QRectF(QPointF(0, 0), marked.deviceIndependentSize()).adjusted(0, 0, -1, -1));
    }
    return marked;
}

void TJumperBase::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        Press();
}

void TJumperBase::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TJumperBase::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TJumperBase::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    event->accept();
}

void TJumperBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FLeftPressed)
        return;
    FLeftPressed = false;
    if (rect().contains(event->position().toPoint()))
        Click();
}

// The second press of a double click does not start a click of its own.
void TJumperBase::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
