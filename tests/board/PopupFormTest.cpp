/*
 * Checks the popup window from its own signals up to its life with a circle: layout, resizing,
 * placement on the screen, closing and activation. The first tests drive a popup that stands
 * alone, where a button or Escape only emits a request and nothing closes it. The rest go through
 * the board, where entering a circle creates the popup, moves the circle's panel into it and
 * places it, and a later entry shows the same window again. Positions and activation arrive
 * through the event loop, so the tests wait for them before they compare.
 */
#include "BoardFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSignalSpy>
#include <QStatusBar>

namespace {

class PopupFormTest : public BoardFixture {};

// The popup alone, owned by a plain widget: its buttons and its activation come out as
// signals, with the button as Sender, whoever listens.
TEST(TPopupForm, TellsOfItsButtonsAndActivationThroughSignals) {
    QWidget owner;
    auto* popup = new TPopupForm(&owner);
    EXPECT_EQ(popup->parent(), &owner);
    popup->resize(194, 141);
    popup->CreateControls(58, {});
    // The spies stand before the popup is shown, so that its first activation is recorded too.
    QSignalSpy previous(popup, &TPopupForm::PreviousRequested);
    QSignalSpy next(popup, &TPopupForm::NextRequested);
    QSignalSpy done(popup, &TPopupForm::DoneRequested);
    QSignalSpy active(popup, &TPopupForm::ActiveChanged);
    popup->ShowAndActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    ASSERT_FALSE(active.isEmpty());
    EXPECT_TRUE(active.last().at(0).toBool());

    struct Click {
        const char* button;
        QSignalSpy& spy;
    };
    for (const Click& c : {Click{"PreviousButton", previous}, Click{"NextButton", next},
                           Click{"DoneButton", done}}) {
        auto* button = popup->findChild<QPushButton*>(c.button);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(c.spy.count(), 1) << c.button;
        EXPECT_EQ(c.spy.first().at(0).value<QObject*>(), button) << c.button;
    }
    EXPECT_TRUE(popup->isVisible()) << "a request does not close the window by itself";
    QTest::keyClick(popup, Qt::Key_Escape);
    // One request came from the Done button and one from Escape; the sum below shows that Escape
    // raised neither of the others.
    ASSERT_EQ(done.count(), 2) << "Escape asks as Done does";
    EXPECT_EQ(previous.count() + next.count(), 2);

    popup->hide();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !active.last().at(0).toBool(); }));
}

// A popup of its own with a list on it, as a panel would bring, shown and active.
class PopupKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A window left by an earlier test could hold the focus or an open drop-down, and the key
        // tests depend on both.
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        Owner = new QWidget;
        Popup = new TPopupForm(Owner);
        Popup->resize(204, 177);
        List = new QComboBox(Popup);
        List->setEditable(true);
        List->addItems({"RS-485", "RS-422"});
        List->setGeometry(15, 20, 96, 21);
        Popup->CreateControls(58, {"Description"});
        Memo = Popup->findChild<QPlainTextEdit*>("StatusMemo");
        ASSERT_NE(Memo, nullptr);
        Popup->ShowAndActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Popup));
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    QWidget* Owner = nullptr;
    TPopupForm* Popup = nullptr;
    QComboBox* List = nullptr;
    QPlainTextEdit* Memo = nullptr;
};

// The drop-down or menu takes the key as the window system delivers it: to the window that
// has the keyboard, the open drop-down.
void EscapeTo(QWidget* openWindow) {
    // A key sent to a QWindow passes through the application's handling of open popups; sent to a
    // widget it would go straight there and prove nothing about who gets it first.
    QTest::keyClick(openWindow->window()->windowHandle(), Qt::Key_Escape);
}

TEST_F(PopupKeysTest, EscapeClosesAnOpenDropDownAloneAndThenThePopup) {
    // Nobody acts on DoneRequested here, so the popup stays visible whatever is asked; the count
    // of requests is what tells.
    QSignalSpy done(Popup, &TPopupForm::DoneRequested);
    List->setFocus();
    List->showPopup();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return List->view()->isVisible(); }));

    EscapeTo(List->view());
    EXPECT_TRUE(testsupport::WaitUntil([this] { return !List->view()->isVisible(); }))
        << "the drop-down stayed open";
    EXPECT_EQ(done.count(), 0) << "Escape closed the popup with its drop-down";
    EXPECT_TRUE(Popup->isVisible());

    // With the drop-down closed, the list has no use for Escape and the key goes on to the popup.
    QTest::keyClick(List, Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1) << "the next Escape asks to close the popup";
}

TEST_F(PopupKeysTest, EscapeClosesAnOpenContextMenuAloneAndThenThePopup) {
    QSignalSpy done(Popup, &TPopupForm::DoneRequested);
    Memo->setFocus();
    QMenu* menu = Memo->createStandardContextMenu();
    // The menu deletes itself when it closes, so once Escape is sent the wait below asks for the
    // active popup widget and does not touch the pointer again.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(Memo->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

    EscapeTo(menu);
    EXPECT_TRUE(testsupport::WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }))
        << "the menu stayed open";
    EXPECT_EQ(done.count(), 0) << "Escape closed the popup with the menu";
    QTest::keyClick(Popup->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(done.count(), 1);
}

TEST_F(PopupKeysTest, DescriptionShowsAFocusRingOnlyWhileItHasTheFocus) {
    const QColor mark = Memo->palette().color(QPalette::Highlight);
    // Just outside the description's frame, at its middle: the popup's background otherwise.
    const QPoint left(Memo->x() - 1, Memo->geometry().center().y());
    // QRect::bottom() is the last row inside the description, so + 2 is the second row outside it;
    // on the left, x - 1 is the first column outside.
    const QPoint below(Memo->geometry().center().x(), Memo->geometry().bottom() + 2);
    auto markShown = [&] {
        const QImage shot = Popup->grab().toImage();
        return shot.pixelColor(left) == mark && shot.pixelColor(below) == mark;
    };
    // Not the plain opposite of markShown: a ring seen at one point only satisfies neither.
    auto markHidden = [&] {
        const QImage shot = Popup->grab().toImage();
        return shot.pixelColor(left) != mark && shot.pixelColor(below) != mark;
    };
    List->setFocus();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return List->hasFocus(); }));
    EXPECT_TRUE(markHidden());

    QWidget* previous = Popup->findChild<QPushButton*>("DoneButton");
    previous->setFocus();
    // Done comes just before the description in the Tab order, so one Tab gets there by the
    // keyboard's own route.
    QTest::keyClick(previous, Qt::Key_Tab);
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Memo->hasFocus(); }))
        << "Tab from Done leads to the description";
    EXPECT_TRUE(testsupport::WaitUntil(markShown))
        << "no ring in the selection colour " << mark.name().toStdString() << " around it; "
        << testsupport::RgbAt(Popup->grab().toImage(), left.x(), left.y()).toStdString();

    QTest::keyClick(Memo, Qt::Key_Tab);
    ASSERT_FALSE(Memo->hasFocus());
    EXPECT_TRUE(testsupport::WaitUntil(markHidden)) << "the ring stayed when the focus left";
}

TEST_F(PopupFormTest, HostsThePanelAboveMemoButtonsAndStatusBar) {
    AlphaPanel->SetFinalAnchors(vcl::akLeft | vcl::akTop | vcl::akRight);
    ShowForm();
    MoveTo(Alpha);
    TPopupForm* popup = Alpha->Popup();
    ASSERT_NE(popup, nullptr);

    // Client 200 x (60 + 58 + 51); the smallest size is the size at creation.
    EXPECT_EQ(popup->size(), QSize(200, 169));
    EXPECT_EQ(popup->minimumSize(), QSize(200, 169));
    EXPECT_EQ(popup->windowTitle(), "Alpha");
    EXPECT_EQ(popup->Tag(), 1);
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The popup is a window of its own but a QObject child of the circle, so deleting the circle
    // deletes it.
    EXPECT_EQ(popup->parent(), Alpha);

    EXPECT_EQ(AlphaPanel->parentWidget(), popup);
    EXPECT_EQ(AlphaPanel->geometry(), QRect(0, 0, 200, 60));
    EXPECT_TRUE(AlphaPanel->isVisible());
    EXPECT_TRUE(AlphaPanel->InPopup());
    EXPECT_EQ(vcl::GetAnchors(AlphaPanel), AlphaPanel->FinalAnchors());

    QStatusBar* status = popup->findChild<QStatusBar*>("PopupStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(popup->PopupStatus, status);
    // Up from the bottom: the status bar takes 19 of 169 and starts at 150, the buttons take the
    // 25 above it and start at 125.
    EXPECT_EQ(status->geometry(), QRect(0, 150, 200, 19));
    struct ButtonCase {
        const char* name;
        const char* caption;
        QRect bounds;
    };
    // Previous keeps 6 from the left edge, Next is centred at (200 - 58) / 2 = 71, and Done ends 6
    // from the right edge, at 200 - 6 - 58 = 136.
    for (const ButtonCase& b : {ButtonCase{"PreviousButton", "Previous", {6, 125, 58, 25}},
                                ButtonCase{"NextButton", "Next", {71, 125, 58, 25}},
                                ButtonCase{"DoneButton", "Done", {136, 125, 58, 25}}}) {
        const QPushButton* button = popup->findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->geometry(), b.bounds) << b.name;
    }
    const auto* memo = popup->findChild<QPlainTextEdit*>("StatusMemo");
    ASSERT_NE(memo, nullptr);
    // One pixel under the panel, 60 + 1 = 61, and 6 from each side, 200 - 12 = 188 wide. It ends
    // at 119, 6 above the buttons, so the 51 added to panel and memo is 1 + 6 + 25 + 19.
    EXPECT_EQ(memo->geometry(), QRect(6, 61, 188, 58));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->toPlainText(), "Alpha text");

    // Tab order: the order in which the controls joined the popup.
    QStringList chain;
    // The focus chain is a ring through the whole window, nested controls included, so the walk
    // ends back at the popup and keeps its direct children only.
    for (QWidget* w = popup->nextInFocusChain(); w != popup; w = w->nextInFocusChain())
        if (w->parentWidget() == popup)
            chain << w->objectName();
    EXPECT_EQ(chain.join(' '), "AlphaPanel PopupStatus PreviousButton NextButton DoneButton "
                               "StatusMemo StatusMemoFocusMark");
    // The focus goes to the panel's first control; this panel has none, so Done takes it.
    EXPECT_EQ(popup->focusWidget(), popup->findChild<QPushButton*>("DoneButton"));
}

TEST_F(PopupFormTest, EnlargedPopupKeepsItsRowsAtTheEdges) {
    AlphaPanel->SetFinalAnchors(vcl::akLeft | vcl::akTop | vcl::akRight);
    ShowForm();
    Alpha->CMMouseEnter(0);
    TPopupForm* popup = Alpha->Popup();
    // This is 60 wider and 40 taller than created. The rows at the bottom go down by 40, Next
    // stays centred at (260 - 58) / 2 = 101, Done stays 6 from the right, and the memo takes the
    // growth: 188 + 60 = 248 wide, 58 + 40 = 98 tall. The panel gets wider through its right
    // anchor but keeps its height.
    popup->resize(260, 209);
    ASSERT_TRUE(testsupport::WaitUntil([popup] { return popup->size() == QSize(260, 209); }));
    EXPECT_EQ(AlphaPanel->geometry(), QRect(0, 0, 260, 60));
    EXPECT_EQ(popup->findChild<QStatusBar*>("PopupStatus")->geometry(), QRect(0, 190, 260, 19));
    EXPECT_EQ(popup->findChild<QPushButton*>("PreviousButton")->geometry(), QRect(6, 165, 58, 25));
    EXPECT_EQ(popup->findChild<QPushButton*>("NextButton")->geometry(), QRect(101, 165, 58, 25));
    EXPECT_EQ(popup->findChild<QPushButton*>("DoneButton")->geometry(), QRect(196, 165, 58, 25));
    EXPECT_EQ(popup->findChild<QPlainTextEdit*>("StatusMemo")->geometry(), QRect(6, 61, 248, 98));
}

TEST_F(PopupFormTest, SmallPanelGetsTheSmallestPopupAndATallMemo) {
    BetaPanel->resize(120, 20);
    BetaPanel->SetMemoHeight(80);
    ShowForm();
    Beta->CMMouseEnter(0);
    TPopupForm* popup = Beta->Popup();
    // 120 x (20 + 80 + 51) grows to the smallest popup, 194 wide.
    EXPECT_EQ(popup->size(), QSize(194, 151));
    EXPECT_EQ(popup->minimumSize(), QSize(194, 151));
    // The memo starts at 20 + 1 = 21 and is 194 - 12 = 182 wide, so it follows the enlarged popup
    // and not the panel's 120.
    EXPECT_EQ(popup->findChild<QPlainTextEdit*>("StatusMemo")->geometry(), QRect(6, 21, 182, 80));
}

struct PlaceCase {
    const char* name;
    QPoint panel;
    QPoint boardShift;
    QPoint formPlace; // the main window's outer top left corner
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class PopupPlacementTest : public BoardFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PopupPlacementTest, FollowsTheWindowAndTheBoardAndStaysOnTheScreen) {
    const PlaceCase& c = GetParam();
    BetaPanel->move(c.panel);
    Form->move(c.formPlace);
    ShowForm();
    ASSERT_TRUE(
        testsupport::WaitUntil([&] { return Form->frameGeometry().topLeft() == c.formPlace; }));
    // The board moves away from the place it had at its first paint.
    Board->move(Board->pos() + c.boardShift);
    // The board's starting place stays the one of its first paint, and the popup shifts by the way
    // the board has gone since, so ShowForm() must come before the move.
    ASSERT_EQ(Board->InitialLeft(), 20);
    Beta->CMMouseEnter(0);
    ASSERT_NE(Beta->Popup(), nullptr);
    // The place is panel + board shift + window place, then kept on the screen. MovedWithTheBoard
    // gives 420 + 15 = 435 and 300 - 7 = 293. The largest place is 800 - 204 = 596 by 800 - 173 =
    // 627, so WindowMovedPastTheEdge, at 720 and 800 before the limit, ends at {596, 627}.
    EXPECT_EQ(Beta->Popup()->pos(), c.expected);
    const QRect frame = Beta->Popup()->frameGeometry();
    EXPECT_EQ(frame.size(), QSize(204, 173)) << "the frame is known once the popup is shown";
    EXPECT_TRUE(QRect(0, 0, 800, 800).contains(frame));
}

// The offscreen screen is 800 x 800; the popup is 200 x 169 in a frame of 2 pixels a side,
// which is kept on the screen as a whole. The layout's places count from the main window's
// outer top left corner.
INSTANTIATE_TEST_SUITE_P(
    Places, PopupPlacementTest,
    ::testing::Values(
        PlaceCase{"AtThePanelsLayoutPlace", {420, 300}, {0, 0}, {0, 0}, {420, 300}},
        PlaceCase{"MovedWithTheBoard", {420, 300}, {15, -7}, {0, 0}, {435, 293}},
        PlaceCase{"MovedWithTheWindow", {420, 300}, {0, 0}, {130, 60}, {550, 360}},
        PlaceCase{"WithTheWindowAndTheBoard", {420, 300}, {15, -7}, {130, 60}, {565, 353}},
        PlaceCase{"WindowMovedPastTheEdge", {420, 300}, {0, 0}, {300, 500}, {596, 627}},
        PlaceCase{"PastRightAndBottomEdges", {700, 700}, {0, 0}, {0, 0}, {596, 627}},
        PlaceCase{"NegativeMovedToZero", {-50, -30}, {0, 0}, {0, 0}, {0, 0}},
        PlaceCase{"ShiftedPastTheEdge", {590, 300}, {20, 0}, {0, 0}, {596, 300}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

struct ReShowCase {
    const char* name;
    QPoint movedTo;
    QPoint expected;
};

void PrintTo(const ReShowCase& c, std::ostream* out) {
    *out << c.name;
}

class PopupReShowTest : public BoardFixture, public ::testing::WithParamInterface<ReShowCase> {};

TEST_P(PopupReShowTest, KeepsItsPlaceWhileThatIsOnTheScreen) {
    const ReShowCase& c = GetParam();
    ShowForm();
    Beta->CMMouseEnter(0);
    TPopupForm* popup = Beta->Popup();
    popup->move(c.movedTo);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return popup->pos() == c.movedTo; }));
    // Closing only hides the popup, so the next entry finds the same window and its last place.
    popup->RunOnCloseAndHide();
    ASSERT_FALSE(popup->isVisible());
    Beta->CMMouseEnter(0);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(Beta->Popup(), popup);
    // Each direction is limited by itself: {900, 300} keeps its 300 and comes back to 596, and 628
    // is one more than the 627 that still fits.
    EXPECT_EQ(popup->pos(), c.expected);
    EXPECT_TRUE(QRect(0, 0, 800, 800).contains(popup->frameGeometry()));
}

// The popup's frame is 204 x 173 on the 800 x 800 screen.
INSTANTIATE_TEST_SUITE_P(
    Places, PopupReShowTest,
    ::testing::Values(ReShowCase{"WhereTheUserLeftIt", {150, 500}, {150, 500}},
                      ReShowCase{"InTheCorner", {596, 627}, {596, 627}},
                      ReShowCase{"PastTheRightEdge", {900, 300}, {596, 300}},
                      ReShowCase{"OneRowPastTheBottom", {100, 628}, {100, 627}},
                      ReShowCase{"AboveTheTop", {300, -40}, {300, 0}},
                      ReShowCase{"PastTheTopLeftCorner", {-500, -90}, {0, 0}}),
    [](const ::testing::TestParamInfo<ReShowCase>& info) { return std::string(info.param.name); });

TEST_F(PopupFormTest, AWindowWithTheSameCaptionAndTagBlocksThePopup) {
    ShowForm();
    auto* stranger = new QWidget; // hidden windows count as well
    stranger->setWindowTitle("Beta");
    // The match needs both the caption and the Tag, which goes with the circle's kind; 1 is the
    // value for Beta's.
    stranger->setProperty("Tag", 1);
    Beta->CMMouseEnter(0);
    EXPECT_EQ(Beta->Popup(), nullptr);
    EXPECT_TRUE(Beta->Lit());

    // Another kind's Tag does not count.
    Beta->Unlight();
    stranger->setProperty("Tag", 0);
    Beta->CMMouseEnter(0);
    EXPECT_NE(Beta->Popup(), nullptr);
}

TEST_F(PopupFormTest, ClosingAHiddenPopupStillRunsItsCloseHandler) {
    ShowForm();
    Entry("&Alpha")->trigger();
    TPopupForm* popup = Alpha->Popup();
    ASSERT_TRUE(Entry("&Alpha")->isChecked());
    EXPECT_TRUE(popup->close()) << "refused: quitting the application would give up";
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(Entry("&Alpha")->isChecked());
    EXPECT_FALSE(Alpha->Lit());

    Alpha->CMMouseEnter(0);
    // hide() goes past the close handler, so the circle stays lit. With the check mark set by
    // hand, close() then has something to clear on a window that is already hidden.
    popup->hide();
    Entry("&Alpha")->setChecked(true);
    popup->close();
    EXPECT_FALSE(Entry("&Alpha")->isChecked());
    EXPECT_FALSE(Alpha->Lit());
    EXPECT_EQ(Alpha->Popup(), popup) << "closing hides, never deletes";
}

TEST_F(PopupFormTest, ActivationDrivesTheLookAndThePanelsHandlers) {
    QList<QObject*> activated;
    QList<QObject*> deactivated;
    LinkedPanel->SetOnActivate([&](QObject* sender) { activated << sender; });
    LinkedPanel->SetOnDeactivate([&](QObject* sender) { deactivated << sender; });
    ShowForm();
    Linked1->CMMouseEnter(0);
    TPopupForm* popup = Linked1->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(testsupport::WaitUntil([popup] { return popup->isActiveWindow(); }));
    EXPECT_TRUE(Linked1->PopupActive());
    // Linked2 does not own the popup but follows its state.
    EXPECT_TRUE(Linked2->PopupActive());
    // The addresses are compared: CurrentImage() returns a reference to one of the circle's stored
    // images, so this tells which one is in use. Bright goes with an active popup, lit with an
    // open but inactive one, rest with a closed one.
    EXPECT_EQ(&Linked2->CurrentImage(), &Linked2->BrightImage());
    ASSERT_FALSE(activated.isEmpty());
    EXPECT_EQ(activated.last(), popup);

    // The popup loses the activation but stays open, so the circles fall back to the lit image and
    // not to rest.
    Form->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([popup] { return !popup->isActiveWindow(); }));
    EXPECT_FALSE(Linked1->PopupActive());
    EXPECT_EQ(&Linked2->CurrentImage(), &Linked2->LitImage());
    ASSERT_FALSE(deactivated.isEmpty());
    EXPECT_EQ(deactivated.last(), popup);

    // Closing hides the popup: unlit and inactive, the circles rest.
    popup->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntil([popup] { return popup->isActiveWindow(); }));
    popup->RunOnCloseAndHide();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return !Linked2->PopupActive(); }));
    EXPECT_EQ(&Linked2->CurrentImage(), &Linked2->RestImage());
}

} // namespace
