#pragma once

#include "Picture.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

class QMenuBar;
class TBoardHighlight;
class TKeyboardCues;

// The panel that shows the card photograph, keeps itself centred in its window and is the
// parent of the highlight circles.
class TBoardImage : public QWidget {
    Q_OBJECT
public:
    // How a control is aligned in its parent; the board image uses it to answer auto-sizing.
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(TAlign)

    // Sent synchronously to start the guided tour on the First circle; a type of its own,
    // registered with Qt so that no other user event can take it.
    static const QEvent::Type WM_BOARDSTART;

    explicit TBoardImage(QWidget* parent = nullptr);

    TBoardHighlight* First() const { return FFirst; }
    void SetFirst(TBoardHighlight* first) { FFirst = first; }
    QMenuBar* Menu() const { return FMenu; }
    void SetMenu(QMenuBar* menu) { FMenu = menu; }
    bool CenterOnForm() const { return FCenterOnForm; }
    void SetCenterOnForm(bool value) { FCenterOnForm = value; }
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align) { FAlign = align; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    vcl::Picture* Picture() const { return FPicture; }
    // Whether the circles show their focus mark: once the user works with the keyboard.
    TKeyboardCues* KeyboardCues() const { return FKeyboardCues; }
    void SetPicture(const vcl::Picture& picture) { FPicture->Assign(picture); }

    double AspectRatio() const { return FAspectRatio; }
    bool Drawing() const { return FDrawing; }
    bool PositionCaptured() const { return FPositionCaptured; }
    int InitialLeft() const { return FInitialLeft; }
    int InitialTop() const { return FInitialTop; }
    bool Opaque() const { return testAttribute(Qt::WA_OpaquePaintEvent); }

    // Where the picture is drawn, in client coordinates, right and bottom exclusive.
    QRect PictureRect() const;
    void PictureUpdated();
    // Answers an auto-size request: the picture's width and/or height, by alignment.
    bool CanAutoSize(int& newWidth, int& newHeight) const;
    // The part of the panel's surface within area (client coordinates) as Paint leaves it,
    // background and picture without children, at device resolution: circles take what lies
    // under them from here without composing the whole panel.
    QImage Surface(const QRect& area) const;
    // The guided start: pointer entry, click and pointer exit on the First circle.
    void WMBoardStart(QEvent* message);
    // The picture's size while the panel sizes itself to it (AutoSize), otherwise the size the
    // layout gave it.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void Paint(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CapturePosition();
    void CenterInParent();
    QPoint CenteredPosition() const;
    void WatchParent();
    QSize ParentOuterSize() const;
    // The picture at the target's size in device pixels.
    const QImage& ScaledPicture(const QRect& target) const;
    void DrawPicture(QPainter& painter) const;
    void ApplyAutoSize();

    vcl::Picture* FPicture;
    TKeyboardCues* FKeyboardCues;
    bool FStretch = false;
    bool FCenter = false;
    bool FTransparent = false;
    bool FDrawing = false;
    double FAspectRatio = 1.0;
    QMenuBar* FMenu = nullptr;
    bool FCenterOnForm = true;
    bool FPositionCaptured = false;
    TBoardHighlight* FFirst = nullptr;
    int FInitialLeft = 0;
    int FInitialTop = 0;
    bool FAutoSize = true;
    TAlign FAlign = alNone;
    // The picture for the last target size, in device pixels: the decoded rendering itself
    // when that has the size, else a scaled copy.
    mutable QImage FScaledCache;
    mutable QSize FScaledCacheSize;
};
