#include "TBoardHighlight.h"

#include "Anchors.h"
#include "AnnounceDescription.h"
#include "ClassName.h"
#include "ComponentNames.h"
#include "DisplayPlatform.h"
#include "OnScreen.h"
#include "TBoardImage.h"
#include "TJumperBase.h"
#include "TKeyboardCues.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>

namespace {

// A new circle is this wide and high.
constexpr int kDefaultSize = 65;

// Popup client sizes: the memo under a panel that names no height of its own, and the
// popup without a panel; no popup is smaller than the smallest.
constexpr int kDefaultMemoHeight = 58;
constexpr int kBareWidth = 194;
constexpr int kBareHeight = 141;
constexpr int kMinimumWidth = 194;
constexpr int kMinimumHeight = 122;
// A popup without a panel opens this far below the circle's parent.
constexpr int kBelowParent = 38;

// The focus mark: a line this wide along the circle's edge, drawn on pixel centres.
constexpr qreal kMarkWidth = 1;
constexpr qreal kMarkInset = kMarkWidth / 2;

struct HighlightLook {
    QColor color;
    float rest;
    float bright;
    float lit;
};

HighlightLook LookOf(THighlightType kind) {
    switch (kind) {
    case htOptions:
        return {Qt::blue, 0.25f, 1.0f, 0.5f};
    case htCalibration:
        return {Qt::red, 0.5f, 1.0f, 0.75f};
    case htSettings:
        break;
    }
    return {Qt::yellow, 0.5f, 1.0f, 0.75f};
}

// Every window may carry a Tag; a window without one has Tag 0.
int TagOf(const QWidget* window) {
    const QVariant tag = window->property("Tag");
    return tag.isValid() ? tag.toInt() : 0;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget* parent) : QWidget(parent) {
    resize(kDefaultSize, kDefaultSize);
    SetHighlightType(htSettings);
    // Tab and the arrow keys walk the circles; a click works on the circle without it.
    setFocusPolicy(Qt::TabFocus);
}

TBoardHighlight::~TBoardHighlight() {
    // The popup goes first, while this circle is still whole. A popup on its way out emits
    // nothing and runs no handler: its own part is gone before the window is taken down.
    delete FPopup.data();
}

QSize TBoardHighlight::sizeHint() const {
    return {kDefaultSize, kDefaultSize};
}

void TBoardHighlight::SetHighlightType(THighlightType value) {
    if (value == FHighlightType)
        return;
    FHighlightType = value;
    const HighlightLook look = LookOf(value);
    FHighlightColor = look.color;
    FRestStrength = look.rest;
    FBrightStrength = look.bright;
    FLitStrength = look.lit;
    update();
}

void TBoardHighlight::SetTitle(const QString& title) {
    if (title == FTitle)
        return;
    FTitle = title;
    FPopupCaption = RemoveAmpersands(title);
    FIdentName = MakeIdentifier(title);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* panel) {
    if (panel == FRadioPanel)
        return;
    if (panel == nullptr) {
        AssignRadioPanel(nullptr);
        return;
    }
    if (const QWidget* parent = parentWidget()) {
        for (QObject* child : parent->children()) {
            const auto* sibling = vcl::ExactClass<TBoardHighlight>(child);
            // A linked circle may share the panel, any other circle may not.
            if (sibling != nullptr && sibling != this && sibling->RadioPanel() == panel &&
                !IsLinkedTo(child))
                return;
        }
    }
    AssignRadioPanel(panel);
}

void TBoardHighlight::AssignRadioPanel(TRadioPanel* panel) {
    if (panel == FRadioPanel)
        return;
    disconnect(FChoiceWatch);
    FRadioPanel = panel;
    // The circle is described by the option's choice, which a screen reader hears only when
    // told of the change.
    if (panel != nullptr)
        FChoiceWatch = connect(panel, &TRadioPanel::ChoiceChanged, this,
                               [this] { desktop::AnnounceDescription(this); });
}

QString TBoardHighlight::PresentChoice() const {
    if (FRadioPanel == nullptr)
        return {};
    if (const TJumperBase* drawing = FRadioPanel->ChoiceDrawing())
        return drawing->Choice();
    // A panel without a drawing that names choices has only its list to say it.
    if (const auto* box = FRadioPanel->findChild<QComboBox*>())
        return box->isEditable() ? box->lineEdit()->text() : box->currentText();
    return {};
}

QString TBoardHighlight::RemoveAmpersands(QString text) {
    // A mnemonic that a translation puts after its text in brackets ("設定(&S)", as Japanese
    // and Chinese write them) goes with its brackets.
    // Scanned by hand: a regular expression would load and compile its engine at every start.
    const QString open = QStringLiteral("(&");
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at)) {
        const qsizetype close = at + 3;
        const bool mnemonic = close < text.size() && text[close] == u')' && text[at + 2] != u'&' &&
                              !text[at + 2].isSpace();
        if (!mnemonic) {
            ++at;
            continue;
        }
        qsizetype start = at;
        while (start > 0 && text[start - 1].isSpace())
            --start;
        text.remove(start, close + 1 - start);
        at = start;
    }
    return text.remove('&');
}

QString TBoardHighlight::MakeIdentifier(QString text) {
    if (text.isEmpty() || vcl::IsIdentifier(text))
        return text;
    while (!text.isEmpty() && !vcl::IsIdentStart(text.front()))
        text.remove(0, 1);
    qsizetype i = 1;
    while (i < text.size()) {
        if (vcl::IsIdentChar(text[i]))
            ++i;
        else
            text.remove(i, 1);
    }
    return text;
}

TBoardImage* TBoardHighlight::Board() const {
    return vcl::ExactClass<TBoardImage>(parentWidget());
}

TBoardHighlight* TBoardHighlight::LinkedCircle(QObject* other) const {
    auto* circle = vcl::ExactClass<TBoardHighlight>(other);
    return circle != nullptr && circle->FTitle == FTitle && circle->FHighlightType == FHighlightType
               ? circle
               : nullptr;
}

QList<QPointer<TBoardHighlight>> TBoardHighlight::LinkedCircles() const {
    // Taken before the walk: handling one circle may reorder the parent's children.
    QList<QPointer<TBoardHighlight>> linked;
    if (const QWidget* parent = parentWidget())
        for (QObject* child : parent->children())
            if (TBoardHighlight* circle = LinkedCircle(child))
                linked.append(circle);
    return linked;
}

const QImage& TBoardHighlight::CurrentImage() const {
    if (FPopupActive && FLit)
        return FBrightImage;
    if (FPopupActive || FLit)
        return FLitImage;
    return FRestImage;
}

bool TBoardHighlight::FocusMarkShown() const {
    if (!hasFocus())
        return false;
    // On a board image the mark waits until the user works with the keyboard.
    if (const TBoardImage* board = Board())
        return board->KeyboardCues()->Shown();
    return true;
}

QImage TBoardHighlight::MarkedImage() const {
    QImage marked = CurrentImage().copy();
    {
        QPainter painter(&marked);
        const QRectF edge = QRectF(QPointF(0, 0), marked.deviceIndependentSize())
                                .adjusted(kMarkInset, kMarkInset, -kMarkInset, -kMarkInset);
        // Black dots on white show on any part of the photograph.
        painter.setPen(QPen(Qt::white, kMarkWidth));
        painter.drawRect(edge);
        painter.setPen(QPen(Qt::black, kMarkWidth, Qt::DotLine));
        painter.drawRect(edge);
    }
    return marked;
}

void TBoardHighlight::paintEvent(QPaintEvent*) {
    if (!FPainted) {
        FPainted = true;
        // The images are a cache of what lay under the circle when it first painted: this
        // paint shows them, and they are kept as built.
        BuildImages();
        // Joining the menu is no work for a paint: it follows right after, in the order in
        // which the circles painted.
        QMetaObject::invokeMethod(this, &TBoardHighlight::FirstPaintSetup, Qt::QueuedConnection);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), FocusMarkShown() ? MarkedImage() : CurrentImage());
}

QImage TBoardHighlight::Background() const {
    const QWidget* parent = parentWidget();
    // What the board image paints under the circle, taken from its picture, not the screen.
    if (const auto* board = qobject_cast<const TBoardImage*>(parent))
        return board->Surface(geometry());
    const qreal ratio = devicePixelRatioF();
    QImage background((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    background.setDevicePixelRatio(ratio);
    const QWidget* behind = parent != nullptr ? parent : this;
    background.fill(behind->palette().color(behind->backgroundRole()));
    return background;
}

void TBoardHighlight::BuildImages() {
    const QImage background = Background();
    const int lastColumn = background.width() - 1;
    const int lastRow = background.height() - 1;
    FRestImage = background.copy();
    TintEllipse(FRestImage, lastColumn, lastRow, FRestStrength, FHighlightColor, false);
    FBrightImage = background.copy();
    TintEllipse(FBrightImage, lastColumn, lastRow, FBrightStrength, FHighlightColor, true);
    FLitImage = background.copy();
    TintEllipse(FLitImage, lastColumn, lastRow, FLitStrength, FHighlightColor, false);
}

void TBoardHighlight::enterEvent(QEnterEvent* event) {
    // The pointer tracking reports a change of the control under the pointer only; a window
    // hidden elsewhere can make Qt repeat an enter that nothing has left.
    if (!FPointerInside) {
        FPointerInside = true;
        CMMouseEnter(0);
    }
    QWidget::enterEvent(event);
}

void TBoardHighlight::leaveEvent(QEvent* event) {
    if (FPointerInside) {
        FPointerInside = false;
        CMMouseLeave(0);
    }
    QWidget::leaveEvent(event);
}

void TBoardHighlight::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    event->accept();
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = FPressed && rect().contains(event->position().toPoint());
    FPressed = false;
    if (!clicked)
        return;
    Activate();
}

void TBoardHighlight::Activate() {
    // The pointer has rested on the circle since its popup closed (or the keyboard works it),
    // so no entry came: the popup comes up as for an entry, and is then pinned.
    if (!FLit)
        CMMouseEnter(0);
    Click();
}

void TBoardHighlight::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Activate();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (TBoardHighlight* next =
                Neighbour(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down))
            next->setFocus(Qt::TabFocusReason);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

TBoardHighlight* TBoardHighlight::Neighbour(bool next) const {
    for (QWidget* widget = next ? nextInFocusChain() : previousInFocusChain(); widget != this;
         widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        auto* circle = vcl::ExactClass<TBoardHighlight>(widget);
        if (circle != nullptr && circle->parentWidget() == parentWidget() && circle->isVisible() &&
            circle->isEnabled() && (circle->focusPolicy() & Qt::TabFocus))
            return circle;
    }
    return nullptr;
}

void TBoardHighlight::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TBoardHighlight::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TBoardHighlight::CMMouseEnter(int wParam) {
    if (FLit)
        return;
    FLit = true;
    update();
    if (FCreatePopup)
        ShowPopup();
    AnnouncePopupState();
    if (wParam == 1 || !OnBoardImage())
        return;
    for (const QPointer<TBoardHighlight>& circle : LinkedCircles())
        if (circle)
            circle->CMMouseEnter(1);
}

void TBoardHighlight::CMMouseLeave(int wParam) {
    if (!FLit)
        return;
    if (FPopup && !FPinned) {
        if (!desktop::PlacesWindows()) {
            // The compositor has put the popup wherever it likes, out of the pointer's way:
            // it stays open until Done or its close box.
            PinPopup();
        } else if (FPopup->frameGeometry().contains(QCursor::pos())) {
            FPopup->SetCloseOnLeave(true);
            PinPopup();
        } else {
            FPopup->RunOnCloseAndHide();
        }
    }
    if (wParam == 1 || !OnBoardImage())
        return;
    for (const QPointer<TBoardHighlight>& circle : LinkedCircles())
        if (circle)
            circle->CMMouseLeave(1);
}

void TBoardHighlight::Click() {
    if (FOnClick)
        FOnClick(this);
    PinPopup();
}

void TBoardHighlight::PinPopup() {
    if (FPopup) {
        FPinned = true;
        SetEntryChecked(true);
    }
    if (!OnBoardImage())
        return;
    for (const QPointer<TBoardHighlight>& circle : LinkedCircles())
        if (circle)
            circle->PinAndFocus();
}

void TBoardHighlight::PinAndFocus() {
    if (!FPopup)
        return;
    FPinned = true;
    SetEntryChecked(true);
    FPopup->RaiseAndActivate();
}

void TBoardHighlight::SetPopupActive(bool active) {
    UpdatePopupActive(active, true);
}

void TBoardHighlight::UpdatePopupActive(bool active, bool linked) {
    FPopupActive = active;
    raise();
    update();
    if (!linked || !OnBoardImage())
        return;
    // Each linked circle handled goes to the end of the child list, so the index stays put
    // for it and moves on only past the others.
    const QObject* parent = parentWidget();
    qsizetype index = 0;
    for (qsizetype remaining = parent->children().size(); remaining > 0; --remaining) {
        TBoardHighlight* circle = LinkedCircle(parent->children().value(index));
        if (circle != nullptr && circle != this)
            circle->UpdatePopupActive(active, false);
        else
            ++index;
    }
}

void TBoardHighlight::Unlight() {
    const bool wasOpen = PopupOpen();
    FLit = false;
    update();
    if (wasOpen)
        AnnouncePopupState();
}

void TBoardHighlight::AnnouncePopupState() {
    if (!FCreatePopup)
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent stateEvent(this, changed);
    QAccessible::updateAccessibility(&stateEvent);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void TBoardHighlight::ShowPopup() {
    if (FPopup) {
        if (FPopup->isHidden())
            FPinned = false;
        // It keeps its place unless that is no longer wholly on a screen.
        desktop::BringOnScreen(FPopup);
        FPopup->ShowAndActivate();
        FPopup->FocusFirstControl();
        return;
    }
    // A window with this caption and kind's Tag is a linked circle's popup: it is shared.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == FPopupCaption && TagOf(window) == FHighlightType)
            return;

    auto* popup = new TPopupForm(this);
    FPopup = popup;
    ConnectPopup(popup);
    FPinned = false;

    TRadioPanel* panel = FRadioPanel;
    int memoHeight = kDefaultMemoHeight;
    QPoint panelPlace;
    // Sizes here are client sizes: the frame belongs to the window manager.
    if (panel != nullptr) {
        memoHeight = panel->MemoHeight();
        popup->SetOnActivate(panel->OnActivate());
        popup->SetOnDeactivate(panel->OnDeactivate());
        panelPlace = panel->pos();
        popup->resize(panel->width(), panel->height() + memoHeight + TPopupForm::kBelowPanel);
        // A new parent hides a widget, so the panel is shown once it has moved in.
        panel->setParent(popup);
        panel->move(0, 0);
        panel->setVisible(true);
        vcl::SetAnchors(panel, panel->FinalAnchors());
        panel->SetInPopup();
        // To a screen reader the panel is the group of controls of this option.
        if (panel->accessibleName().isEmpty())
            panel->setAccessibleName(FPopupCaption);
    } else {
        popup->resize(kBareWidth, kBareHeight);
    }
    popup->setWindowTitle(FPopupCaption);
    popup->resize(std::max(kMinimumWidth, popup->width()),
                  std::max(kMinimumHeight, popup->height()));
    popup->setMinimumSize(popup->size());
    popup->SetTag(FHighlightType);

    // The panel's place in the layout, moved as far as the board image has moved since its
    // first paint, taken from the main window's outer top left corner; on the main window's
    // screen, at that screen's scale.
    const QWidget* parent = parentWidget();
    QPoint place = window()->frameGeometry().topLeft();
    if (TBoardImage* board = Board(); panel != nullptr && board != nullptr) {
        place += QPoint(board->x() - (board->InitialLeft() - panelPlace.x()),
                        board->y() - (board->InitialTop() - panelPlace.y()));
        // It keeps its place beside the photograph when the board image centres itself anew.
        board->installEventFilter(this);
    } else if (parent != nullptr && panel != nullptr) {
        place += parent->pos();
    } else if (parent != nullptr) {
        place += QPoint(parent->x(), parent->y() + parent->height() + kBelowParent);
    }
    popup->setScreen(desktop::OwnerScreen(popup));
    popup->move(place);
    popup->CreateControls(memoHeight, panel != nullptr ? panel->Lines() : QStringList());
    popup->KeepOnScreen();
    popup->ShowAndActivate();
    // Focusing the option's list enters the panel, which runs its enter handler.
    popup->FocusFirstControl();
}

bool TBoardHighlight::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move && watched == Board() && FPopup && FPopup->isVisible()) {
        const auto* move = static_cast<QMoveEvent*>(event);
        FPopup->move(FPopup->pos() + move->pos() - move->oldPos());
        desktop::BringOnScreen(FPopup);
    }
    return QWidget::eventFilter(watched, event);
}

void TBoardHighlight::ConnectPopup(TPopupForm* popup) {
    popup->SetOnClose([this](QObject* sender) { PopupClose(sender); });
    connect(popup, &TPopupForm::PreviousRequested, this, &TBoardHighlight::PreviousClick);
    connect(popup, &TPopupForm::NextRequested, this, &TBoardHighlight::NextClick);
    connect(popup, &TPopupForm::DoneRequested, this, &TBoardHighlight::DoneClick);
    connect(popup, &TPopupForm::ActiveChanged, this, &TBoardHighlight::SetPopupActive);
}

void TBoardHighlight::PopupClose(QObject*) {
    SetEntryChecked(false);
    if (FPopup) {
        FPopup->SetCloseOnLeave(false);
        if (FPopup->isActiveWindow() && !FNavigating)
            TakeBackFocus();
    }
    Unlight();
    if (!OnBoardImage())
        return;
    for (const QPointer<TBoardHighlight>& circle : LinkedCircles())
        if (circle)
            circle->Unlight();
}

void TBoardHighlight::TakeBackFocus() {
    if (!isVisible())
        return;
    window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void TBoardHighlight::DoneClick(QObject*) {
    if (FPopup)
        FPopup->RunOnCloseAndHide();
}
