#include "TBoardImage.h"

#include "TBoardHighlight.h"
#include "TKeyboardCues.h"

#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>

const QEvent::Type TBoardImage::WM_BOARDSTART =
    static_cast<QEvent::Type>(QEvent::registerEventType());

namespace {

// A new panel's size until a picture or the layout sizes it.
constexpr QSize kNewBoardSize(105, 105);

} // namespace

TBoardImage::TBoardImage(QWidget* parent)
    : QWidget(parent), FPicture(new vcl::Picture(this)), FKeyboardCues(new TKeyboardCues(this)) {
    connect(FPicture, &vcl::Picture::Changed, this, &TBoardImage::PictureUpdated);
    // The circle with the focus shows or hides its mark.
    connect(FKeyboardCues, &TKeyboardCues::Changed, this, [this] {
        if (QWidget* focused = focusWidget(); focused != nullptr && focused->parentWidget() == this)
            focused->update();
    });
    resize(kNewBoardSize);
    WatchParent();
}

void TBoardImage::SetAutoSize(bool value) {
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    if (FAutoSize)
        ApplyAutoSize();
}

void TBoardImage::SetCenter(bool value) {
    if (value == FCenter)
        return;
    FCenter = value;
    PictureUpdated();
}

void TBoardImage::SetStretch(bool value) {
    if (value == FStretch)
        return;
    FStretch = value;
    PictureUpdated();
}

void TBoardImage::SetTransparent(bool value) {
    if (value == FTransparent)
        return;
    FTransparent = value;
    PictureUpdated();
}

QRect TBoardImage::PictureRect() const {
    if (FStretch)
        return rect();
    const int pictureWidth = FPicture->Width();
    const int pictureHeight = FPicture->Height();
    if (FCenter) {
        // C++ integer division truncates toward zero, as the layout's arithmetic does.
        const int left = (width() - pictureWidth) / 2;
        const int top = (height() - pictureHeight) / 2;
        return QRect(left, top, pictureWidth, pictureHeight);
    }
    return QRect(0, 0, pictureWidth, pictureHeight);
}

void TBoardImage::PictureUpdated() {
    const int pictureWidth = FPicture->Width();
    const int pictureHeight = FPicture->Height();
    if (pictureWidth > 0 && pictureHeight > 0) {
        const long double ratio = static_cast<long double>(pictureHeight) / pictureWidth;
        FAspectRatio = static_cast<double>(ratio);
        if (FAutoSize)
            setGeometry(x(), y(), pictureWidth, pictureHeight);
    }
    if (FPicture->HasGraphic()) {
        FPicture->SetTransparent(FTransparent);
        const bool covers = pictureWidth >= width() && pictureHeight >= height();
        setAttribute(Qt::WA_OpaquePaintEvent, !FPicture->Transparent() && (FStretch || covers));
        // Palettes do not exist on this toolkit, so no palette realisation is ever pending.
    } else {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    FScaledCacheSize = QSize();
    if (!FDrawing)
        update();
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight) const {
    if (FAlign == alNone || FAlign == alLeft || FAlign == alRight)
        newWidth = FPicture->Width();
    if (FAlign == alNone || FAlign == alTop || FAlign == alBottom)
        newHeight = FPicture->Height();
    return true;
}

QSize TBoardImage::sizeHint() const {
    int hintWidth = width();
    int hintHeight = height();
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
        CanAutoSize(hintWidth, hintHeight);
    return {hintWidth, hintHeight};
}

void TBoardImage::ApplyAutoSize() {
    int newWidth = width();
    int newHeight = height();
    if (CanAutoSize(newWidth, newHeight))
        resize(newWidth, newHeight);
}

bool TBoardImage::event(QEvent* event) {
    if (event->type() == WM_BOARDSTART) {
        WMBoardStart(event);
        return true;
    }
    return QWidget::event(event);
}

void TBoardImage::WMBoardStart(QEvent*) {
    if (FFirst == nullptr)
        return;
    // Called directly, each to completion; the first parameter 0 reaches the linked circles.
    FFirst->CMMouseEnter(0);
    FFirst->Click();
    FFirst->CMMouseLeave(0);
}

void TBoardImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TBoardImage::Paint(QPainter& painter) {
    CapturePosition();
    // Moving a widget inside its own paint is not allowed here: the move follows right
    // after this paint. A parent's resize normally centres the panel before it paints.
    if (FCenterOnForm && CenteredPosition() != pos())
        QMetaObject::invokeMethod(this, &TBoardImage::CenterInParent, Qt::QueuedConnection);
    const bool wasDrawing = FDrawing;
    FDrawing = true;
    DrawPicture(painter);
    FDrawing = wasDrawing;
}

void TBoardImage::CapturePosition() {
    if (FPositionCaptured)
        return;
    FInitialLeft = x();
    FInitialTop = y();
    FPositionCaptured = true;
}

QPoint TBoardImage::CenteredPosition() const {
    if (parentWidget() == nullptr)
        return pos();
    const QSize outer = ParentOuterSize();
    // C++ integer division truncates toward zero: a 599-wide parent gives 0, not -1.
    return QPoint((outer.width() - width()) / 2, (outer.height() - height()) / 2);
}

void TBoardImage::CenterInParent() {
    if (!FCenterOnForm)
        return;
    const QPoint centred = CenteredPosition();
    if (centred != pos())
        move(centred);
}

void TBoardImage::WatchParent() {
    if (parentWidget() != nullptr)
        parentWidget()->installEventFilter(this);
}

bool TBoardImage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && FCenterOnForm) {
        CapturePosition();
        CenterInParent();
    }
    return QWidget::eventFilter(watched, event);
}

void TBoardImage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange)
        WatchParent();
    QWidget::changeEvent(event);
}

QSize TBoardImage::ParentOuterSize() const {
    // On a form the outer size is the whole window with frame, title bar and menu bar.
    QWidget* parent = parentWidget();
    auto* mainWindow = qobject_cast<QMainWindow*>(parent->window());
    if (parent->isWindow() || (mainWindow != nullptr && mainWindow->centralWidget() == parent))
        return parent->window()->frameGeometry().size();
    return parent->size();
}

const QImage& TBoardImage::ScaledPicture(const QRect& target) const {
    const QSize deviceSize = (QSizeF(target.size()) * devicePixelRatioF()).toSize();
    if (FScaledCacheSize != deviceSize) {
        // Where the screen holds more pixels than the picture, a finer rendering of it (when
        // there is one) gives a sharp photograph instead of an enlarged one. Only the rendering
        // used is decoded.
        const bool enlarged =
            deviceSize.width() > FPicture->Width() || deviceSize.height() > FPicture->Height();
        const QImage& source = enlarged && !FPicture->DetailImage().isNull()
                                   ? FPicture->DetailImage()
                                   : FPicture->Image();
        // A rendering of the right size is shared, not copied. The cache carries no pixel
        // ratio of its own: setting one would copy the pixels.
        FScaledCache =
            source.size() == deviceSize
                ? source
                : source.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        FScaledCacheSize = deviceSize;
    }
    return FScaledCache;
}

void TBoardImage::DrawPicture(QPainter& painter) const {
    const QRect target = PictureRect();
    if (!FPicture->HasGraphic() || target.isEmpty())
        return;
    // The cache has the target's size in device pixels: drawn into the target's logical
    // rectangle, each of its pixels lands on one device pixel.
    const QImage& picture = ScaledPicture(target);
    painter.drawImage(QRectF(target), picture, QRectF(picture.rect()));
}

QImage TBoardImage::Surface(const QRect& area) const {
    const qreal ratio = devicePixelRatioF();
    QImage surface((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    // Where the picture leaves gaps, the parent's background shows through.
    const QWidget* background = parentWidget() != nullptr ? parentWidget() : this;
    surface.fill(background->palette().color(background->backgroundRole()));
    QPainter painter(&surface);
    painter.translate(-area.topLeft());
    DrawPicture(painter);
    return surface;
}
