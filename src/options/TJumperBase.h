#pragma once

#include "BorderStyle.h"
#include "Events.h"
#include "TJumperPainter.h"

#include <QImage>
#include <QString>
#include <QWidget>

// Asks the owner for a text about the sender.
using TDescribeEvent = std::function<QString(QObject* Sender)>;

// What the two- and three-pin jumper drawings share: colours, orientation, the off-screen drawing
// pipeline with its turn and its deferred size swap, and the click rule. The finished drawing is
// kept until something it shows changes; a paint only rebuilds a dropped drawing and copies it.
class TJumperBase : public QWidget {
    Q_OBJECT
public:
    QColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(const QColor& color) { SetColorField(FBaseColor, color); }
    QColor PinColor() const { return FPinColor; }
    void SetPinColor(const QColor& color) { SetColorField(FPinColor, color); }
    QColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(const QColor& color) { SetColorField(FJumperColor, color); }
    // A change to the other axis swaps the control's width and height right after the next paint.
    TOrientationType Orientation() const { return FOrientation; }
    void SetOrientation(TOrientationType orientation);
    vcl::TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(vcl::TBorderStyle style);
    // Fired at the end of every click, after the drawing's state has moved.
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }
    // Names the choice of the owner's list that the shunt's present place stands for (empty
    // for none); screen readers hear it with the shunt's place.
    const TDescribeEvent& OnDescribe() const { return FOnDescribe; }
    void SetOnDescribe(TDescribeEvent handler) { FOnDescribe = std::move(handler); }

    // The shunt's place in words, followed by the owner's choice for it:
    // "shunt on left pair, RS-485".
    QString StateDescription() const;
    // The owner's choice for the shunt's present place, empty for none.
    QString Choice() const;
    virtual QString ShuntText() const = 0;
    virtual bool ShuntOn() const = 0;
    // A jumper that is only on or off, like a check box.
    virtual bool Toggles() const { return false; }
    // Acts as a completed click: Space and Enter, and assistive technology's press, use it.
    void Press() { Click(); }

    // The colour under the drawing: a radio panel parent's colour, otherwise button face.
    QColor BackgroundColor() const;
    // The drawing as the screen shows it, composed for another device (a printer, a document)
    // at ratio device pixels per pixel of the control and on the given background.
    QImage Drawing(qreal ratio, const QColor& background) const;
    // The size the drawing settles at: the control's, turned when a swap is due.
    QSize sizeHint() const override;

    bool SwapPending() const { return FSwapPending; }
    bool Painted() const { return FPainted; }
    const QImage& WorkBitmap() const { return FWorkBitmap; }
    const QImage& FinalBitmap() const { return FFinalBitmap; }

protected:
    TJumperBase(QWidget* parent, QSize size);

    // Draws the body on the upright w by h canvas, over the background.
    virtual void DrawBody(vcl::Canvas& canvas, int w, int h) const = 0;
    // A completed left click. Subclasses move their state first, then call this to fire OnClick.
    virtual void Click();
    TJumperColors Colors() const;
    // The shunt moved: redraw and tell assistive technology.
    void ShuntMoved();
    // Something the drawing shows changed: drops the finished drawing and repaints.
    void DrawingChanged();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetColorField(QColor& field, const QColor& value);
    // The finished drawing exists and was made for the screen the control is on.
    bool DrawingReady() const;
    void ComposeWorkBitmap();
    void TurnIntoFinalBitmap();
    void QueuePendingSwap();
    void SwapSize();
    void CopyToScreen();
    // The finished drawing with the focus mark around it while the control has the focus.
    QImage WithFocusMark() const;

    TOrientationType FOrientation = otUp;
    QImage FFinalBitmap;
    QImage FWorkBitmap;
    bool FSwapPending = false;
    bool FPainted = false;
    QColor FBaseColor;
    QColor FJumperColor;
    QColor FPinColor;
    vcl::TBorderStyle FBorderStyle = vcl::bsSingle;
    TNotifyEvent FOnClick;
    TDescribeEvent FOnDescribe;
    bool FLeftPressed = false;
};
