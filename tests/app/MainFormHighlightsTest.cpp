/*
 * Opens the settings popups by several routes (entering a circle, a Settings entry, the board's
 * start event, the Previous and Next buttons) and checks that circle, popup, menu tick and panel
 * agree afterwards. The form is shown and painted before a test body runs, because the Settings
 * menu is filled only by the first paints. Opening a circle's popup moves an option panel out of
 * the form into it. Later tests move the focus between open popups and close the window while
 * popups are pinned.
 */
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MainFormHighlightsTest : public MainFormFixture {
protected:
    // The base SetUp has to run first, since it creates the form that is shown here. Tests below
    // look up Settings entries by name, and these exist only once the circles have been painted.
    void SetUp() override {
        MainFormFixture::SetUp();
        ShowPainted();
    }

    // sendEvent delivers the event before it returns, so the event can live on the stack and
    // callers can check the popup straight away, without running the event loop.
    void BoardStart() {
        QEvent start(TBoardImage::WM_BOARDSTART);
        QCoreApplication::sendEvent(Form->BoardImage1, &start);
    }

    // With several popups open, the first in the order of Circles() is returned; null means that
    // none is on the screen. The null check has to come before isVisible(), because a circle has
    // no popup until it is first opened.
    TBoardHighlight* OpenCircle() const {
        for (TBoardHighlight* circle : Circles())
            if (circle->Popup() != nullptr && circle->Popup()->isVisible())
                return circle;
        return nullptr;
    }
};

TEST_F(MainFormHighlightsTest, FirstPaintsAddTheSettingsMenuBeforeHelp) {
    QStringList bar;
    for (const QAction* item : Form->MainMenu1->actions())
        bar << item->text() + "=" + item->menu()->objectName();
    EXPECT_EQ(bar.join(' ').toStdString(), "&File=File1 &Settings=Settings1 &Help=Help1");

    QStringList entries;
    for (const QAction* entry : Form->MainMenu1->actions().at(1)->menu()->actions())
        entries << entry->text() + "=" + entry->objectName();
    EXPECT_EQ(entries.join(' ').toStdString(),
              "&Output Termination=OutputTermination1 "
              "Communication &Protocol=CommunicationProtocol1 "
              "&Input Termination=InputTermination1 &Clock Speed=ClockSpeed1");
}

// The client size leaves out the window frame. It is as wide as the panel and 109 pixels higher:
// TermoutPanel is laid out at 225 by 65, and its popup measures 225 by 174.
struct PopupCase {
    const char* circle;
    const char* panel;
    const char* caption;
    QSize client;
    QPoint layoutPlace; // the panel's place in the layout
};

void PrintTo(const PopupCase& c, std::ostream* out) {
    *out << c.circle;
}

class MainFormPopupTest : public MainFormHighlightsTest,
                          public ::testing::WithParamInterface<PopupCase> {};

TEST_P(MainFormPopupTest, HostsItsPanelAtTheLayoutSize) {
    if (Form->LayoutScale() != 1.0)
        GTEST_SKIP() << "the layout is scaled on this display";
    const PopupCase& c = GetParam();
    auto* circle = Form->findChild<TBoardHighlight*>(c.circle);
    auto* panel = Form->findChild<TRadioPanel*>(c.panel);
    ASSERT_NE(circle, nullptr);
    EXPECT_FALSE(panel->isVisible());
    circle->CMMouseEnter(0);
    TPopupForm* popup = circle->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(popup->size(), c.client);
    EXPECT_EQ(panel->parentWidget(), popup);
    EXPECT_TRUE(panel->isVisible());

    // The panel's layout place, moved as the board image has moved; the whole frame is kept
    // on the screen.
    const TBoardImage* board = Form->BoardImage1;
    // With the board 30 pixels to the right of its initial place, a panel laid out at x = 237 is
    // expected at 267.
    QPoint expected(board->x() - board->InitialLeft() + c.layoutPlace.x(),
                    board->y() - board->InitialTop() + c.layoutPlace.y());
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize outer = popup->frameGeometry().size();
    // The limit comes from the outer frame, not the client area: on a screen 800 wide, a frame 214
    // wide can start at 586 at most, so 677 becomes 586. std::clamp needs an upper bound of at
    // least 0, so the frame must fit the screen.
    expected.setX(std::clamp(expected.x(), 0, screen.width() - outer.width()));
    expected.setY(std::clamp(expected.y(), 0, screen.height() - outer.height()));
    EXPECT_EQ(popup->pos(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Circles, MainFormPopupTest,
    ::testing::Values(
        PopupCase{"TermOutHighlight", "TermoutPanel", "Output Termination", {225, 174}, {9, 104}},
        PopupCase{"ComHighlight", "ComPanel", "Communication Protocol", {204, 177}, {237, 102}},
        PopupCase{
            "TermInHighlight", "TerminateInPanel", "Input Termination", {227, 175}, {442, 102}},
        PopupCase{"ClockHighlight", "ClockPanel", "Clock Speed", {204, 177}, {677, 102}}),
    [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.circle); });

TEST_F(MainFormHighlightsTest, BoardStartOpensTheOutputTerminationPopupPinned) {
    ASSERT_EQ(Form->BoardImage1->First(), Form->TermOutHighlight);
    // The second round sends the start event while the popup is already open: a repeated start
    // must keep it open and pinned, not toggle it shut.
    for (int round = 1; round <= 2; ++round) {
        BoardStart();
        TBoardHighlight* circle = Form->TermOutHighlight;
        ASSERT_NE(circle->Popup(), nullptr);
        EXPECT_TRUE(circle->Popup()->isVisible()) << "round " << round;
        EXPECT_TRUE(circle->Lit()) << "round " << round;
        EXPECT_TRUE(circle->Pinned()) << "round " << round;
        EXPECT_TRUE(Form->findChild<QAction*>("OutputTermination1")->isChecked());
        EXPECT_EQ(Form->TermoutPanel->parentWidget(), circle->Popup());
        EXPECT_EQ(OpenCircle(), circle);
    }
}

// The ring is TermOut, Com, TermIn, Clock, the order of the menu entries. From TermOut, Previous
// wraps to Clock, Next wraps back, and two more steps reach TermIn, which then has the tick.
TEST_F(MainFormHighlightsTest, PreviousAndNextWalkTheMenuAndWrap) {
    BoardStart();
    // The open circle is looked up again for each click, since the button to press belongs to the
    // popup that the last click opened. A failed ASSERT leaves only the lambda; the test goes on.
    const auto click = [this](const char* button) {
        TBoardHighlight* open = OpenCircle();
        ASSERT_NE(open, nullptr);
        QTest::mouseClick(open->Popup()->findChild<QPushButton*>(button), Qt::LeftButton);
    };
    click("PreviousButton");
    EXPECT_EQ(OpenCircle(), Form->ClockHighlight) << "Previous on the first goes to the last";
    EXPECT_TRUE(Form->ClockHighlight->Pinned());
    EXPECT_FALSE(Form->TermOutHighlight->Lit());
    click("NextButton");
    EXPECT_EQ(OpenCircle(), Form->TermOutHighlight) << "Next on the last goes to the first";
    click("NextButton");
    EXPECT_EQ(OpenCircle(), Form->ComHighlight);
    click("NextButton");
    EXPECT_EQ(OpenCircle(), Form->TermInHighlight);
    EXPECT_TRUE(Form->findChild<QAction*>("InputTermination1")->isChecked());
    EXPECT_FALSE(Form->findChild<QAction*>("CommunicationProtocol1")->isChecked());
}

TEST_F(MainFormHighlightsTest, SettingsEntryTogglesItsPopup) {
    QAction* entry = Form->findChild<QAction*>("ClockSpeed1");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(OpenCircle(), Form->ClockHighlight);
    EXPECT_TRUE(entry->isChecked());
    entry->trigger();
    EXPECT_EQ(OpenCircle(), nullptr);
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(Form->ClockHighlight->Lit());
}

// A popup that gets the focus back returns it to its list: the panel is not entered again, so
// the list keeps the choice that its drawing shows.
TEST_F(MainFormHighlightsTest, PopupActivatedAgainKeepsTheListsChoice) {
    QAction* clockEntry = Form->findChild<QAction*>("ClockSpeed1");
    QAction* comEntry = Form->findChild<QAction*>("CommunicationProtocol1");
    ASSERT_TRUE(clockEntry && comEntry);
    // A tool window counts as active with its main window: wait for the popup itself.
    const auto active = [](QWidget* window) {
        return testsupport::WaitUntil([window] { return window->isActiveWindow(); });
    };
    clockEntry->trigger();
    TPopupForm* clock = Form->ClockHighlight->Popup();
    ASSERT_TRUE(active(clock));
    // Down steps from X1, the choice at the start, to X4. Testing with a choice other than the
    // first makes a reset of the list visible in the checks that follow.
    QTest::mouseClick(Form->ClockBox->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(Form->ClockBox, Qt::Key_Down);
    ASSERT_EQ(Form->ClockBox->currentText().toStdString(), "X4");
    ASSERT_EQ(Form->ClockJumper->JumperState(), jsLeft);

    // The other popup must take the activation first, or activating the clock popup would change
    // nothing. Activation arrives from the window system after the call has returned, so each
    // change is waited for.
    comEntry->trigger();
    ASSERT_TRUE(active(Form->ComHighlight->Popup()));
    clock->activateWindow();
    ASSERT_TRUE(active(clock));
    EXPECT_EQ(Form->ClockBox->currentText().toStdString(), "X4") << "activated again";

    clockEntry->trigger(); // closes
    comEntry->trigger();   // closes the other one
    comEntry->trigger();   // and opens it again, which takes the focus
    ASSERT_TRUE(active(Form->ComHighlight->Popup()));
    clockEntry->trigger(); // opens again, pinned and focused
    ASSERT_TRUE(active(clock));
    ASSERT_TRUE(Form->ClockBox->hasFocus());
    EXPECT_EQ(Form->ClockBox->currentText().toStdString(), "X4") << "shown again";
    EXPECT_EQ(Form->ClockJumper->JumperState(), jsLeft);
}

TEST_F(MainFormHighlightsTest, PanelsNeverShowOnTheMainWindow) {
    const QList<TRadioPanel*> panels = {Form->ComPanel, Form->ClockPanel, Form->TerminateInPanel,
                                        Form->TermoutPanel};
    for (const TRadioPanel* panel : panels)
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
    // No leave is sent between the circles, so all four popups are expected to stay open together,
    // each panel in its own.
    for (TBoardHighlight* circle : Circles())
        circle->CMMouseEnter(0);
    for (const TRadioPanel* panel : panels) {
        EXPECT_NE(panel->window(), Form) << panel->objectName().toStdString();
        EXPECT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
    }
}

TEST_F(MainFormHighlightsTest, ClosingTheWindowWithPinnedPopupsEndsTheEventLoop) {
    // Quitting closes every window and gives up as soon as one refuses: two popups left open
    // must not keep the program running without its main window.
    Form->findChild<QAction*>("CommunicationProtocol1")->trigger();
    Form->findChild<QAction*>("ClockSpeed1")->trigger();
    ASSERT_TRUE(Form->ComHighlight->Popup()->isVisible());
    ASSERT_TRUE(Form->ClockHighlight->Popup()->isVisible());
    // Queued, so that the close happens once exec() is running and can end that loop.
    QTimer::singleShot(0, Form, [this] { Form->close(); });
    // A loop that ends because the last window closed returns 0. If a popup kept it alive, this
    // timer would end it after 3000 ms with code 1, so the test fails instead of hanging.
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(3000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program went on after its main window closed";
    EXPECT_FALSE(Form->ComHighlight->Popup()->isVisible());
    EXPECT_FALSE(Form->ClockHighlight->Popup()->isVisible());
}

} // namespace
