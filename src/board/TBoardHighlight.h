#pragma once

#include "Events.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TintEllipse.h"

#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class TBoardImage;

// A tinted circle over one spot of the card photograph. Pointing at it lights it and opens
// its popup window with the option panel; a click keeps the popup open. Circles with the same
// title and kind on one board image are linked and act as one.
class TBoardHighlight : public QWidget {
    Q_OBJECT
public:
    // The kind of a highlight circle: its colour and the top-level menu of its entry.
    enum THighlightType : quint8 { htOptions, htSettings, htCalibration };
    Q_ENUM(THighlightType)

    explicit TBoardHighlight(QWidget* parent = nullptr);
    ~TBoardHighlight() override;

    // A new circle's size.
    QSize sizeHint() const override;

    bool CreatePopup() const { return FCreatePopup; }
    void SetCreatePopup(bool value) { FCreatePopup = value; }
    THighlightType HighlightType() const { return FHighlightType; }
    void SetHighlightType(THighlightType value);
    TRadioPanel* RadioPanel() const { return FRadioPanel; }
    // Refused (the panel stays) when an unlinked circle on the same parent holds the panel.
    void SetRadioPanel(TRadioPanel* panel);
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title);
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent handler) { FOnClick = std::move(handler); }

    // Stores a panel without any check.
    void AssignRadioPanel(TRadioPanel* panel);
    // The option's present choice: what the panel's drawing shows, else what its list says;
    // empty without a panel or a choice.
    QString PresentChoice() const;

    // Pointer entry and exit; wParam 1 marks a message forwarded from a linked circle.
    void CMMouseEnter(int wParam);
    void CMMouseLeave(int wParam);
    void Click();
    // What a click does, for the keyboard (Enter, Space) and assistive technology: brings the
    // popup up if it is not, and pins it.
    void Activate();
    void PinPopup();
    void PinAndFocus();
    void SetPopupActive(bool active);
    void UpdatePopupActive(bool active, bool linked);
    void Unlight();

    // The popup window.
    void ShowPopup();
    void PopupClose(QObject* Sender);
    void DoneClick(QObject* Sender);

    // The menu entry and the Previous/Next navigation.
    void RegisterMenuItem();
    void SetEntryChecked(bool value);
    void MenuItemClick(QObject* Sender);
    void NextClick(QObject* Sender);
    void PreviousClick(QObject* Sender);

    static QString RemoveAmpersands(QString text);
    static QString MakeIdentifier(QString text);
    static QString MenuCaption(THighlightType kind);

    QColor HighlightColor() const { return FHighlightColor; }
    float RestStrength() const { return FRestStrength; }
    float BrightStrength() const { return FBrightStrength; }
    float LitStrength() const { return FLitStrength; }
    const QImage& RestImage() const { return FRestImage; }
    const QImage& BrightImage() const { return FBrightImage; }
    const QImage& LitImage() const { return FLitImage; }
    bool Lit() const { return FLit; }
    bool Pinned() const { return FPinned; }
    bool PopupActive() const { return FPopupActive; }
    // The first paint's work is done: the images are built and, on a board image, the menu
    // entry is registered.
    bool ImagesBuilt() const { return FImagesBuilt; }
    // The circle's popup (its own or a linked circle's) is open: the circle is lit while it is.
    bool PopupOpen() const { return FCreatePopup && FLit; }
    TPopupForm* Popup() const { return FPopup; }
    QMenuBar* MainMenu() const { return FMainMenu; }
    const QString& PopupCaption() const { return FPopupCaption; }
    const QString& IdentName() const { return FIdentName; }
    // The image that the circle shows in its present state.
    const QImage& CurrentImage() const;
    // The circle has the focus and the user works with the keyboard: a mark shows around it.
    bool FocusMarkShown() const;
    // The circle with the focus mark as it is painted.
    QImage MarkedImage() const;

protected:
    // Follows the board image's moves with the popup.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What follows the first paint: joining the board image's main menu.
    void FirstPaintSetup();
    void BuildImages();
    QImage Background() const;
    // The parent when it is a board image, else null.
    TBoardImage* Board() const;
    bool OnBoardImage() const { return Board() != nullptr; }
    // The circles linked to this one (this one included), in the parent's child order.
    QList<QPointer<TBoardHighlight>> LinkedCircles() const;
    // The object when it is a circle linked to this one (the same title and kind), else null.
    TBoardHighlight* LinkedCircle(QObject* other) const;
    bool IsLinkedTo(QObject* other) const { return LinkedCircle(other) != nullptr; }
    // Connects the popup's requests and activation to this circle's handlers.
    void ConnectPopup(TPopupForm* popup);
    QList<QMenu*> KindMenus() const;
    QAction* CreateEntry(QObject* owner);
    void Navigate(int step);
    // Tells assistive technology that the popup opened or closed.
    void AnnouncePopupState();
    // The next or previous circle of this board in the keyboard's order, wrapping around.
    TBoardHighlight* Neighbour(bool next) const;
    // The popup is closing while it has the focus: the focus comes back to this circle.
    void TakeBackFocus();

    QImage FRestImage;
    QImage FBrightImage;
    QImage FLitImage;
    float FRestStrength = 0;
    float FBrightStrength = 0;
    float FLitStrength = 0;
    QColor FHighlightColor;
    THighlightType FHighlightType = htOptions;
    bool FLit = false;
    QPointer<TPopupForm> FPopup;
    QString FTitle;
    QString FPopupCaption;
    QString FIdentName;
    QPointer<QMenuBar> FMainMenu;
    // The first paint has built the images and queued the rest of its work.
    bool FPainted = false;
    bool FImagesBuilt = false;
    bool FCreatePopup = true;
    bool FPinned = false;
    QPointer<TRadioPanel> FRadioPanel;
    // Tells assistive technology of a new choice of the panel's option.
    QMetaObject::Connection FChoiceWatch;
    bool FPopupActive = false;
    TNotifyEvent FOnClick;
    bool FPressed = false;
    bool FPointerInside = false;
    // Previous or Next is moving on to another popup, which takes the focus.
    bool FNavigating = false;
};

// The kinds by their short names, as code outside the class names them.
using THighlightType = TBoardHighlight::THighlightType;
inline constexpr THighlightType htOptions = TBoardHighlight::htOptions;
inline constexpr THighlightType htSettings = TBoardHighlight::htSettings;
inline constexpr THighlightType htCalibration = TBoardHighlight::htCalibration;
