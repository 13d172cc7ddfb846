/*
 * Checks where popups, the help window and the support window end up when the photograph moves,
 * when they lie off the screen and when they are shown again. Fixed places such as x 596 count on
 * a screen of 800 by 800. The TwoScreens tests run once for the primary screen and once for the
 * other, and compare with the chosen screen's own geometry instead. The main window is shown
 * before a popup or window opens, and the positions are then read back from the widgets.
 */
#include "BoardFixture.h"

#include "ScreenWatch.h"
#include "THelpForm.h"
#include "TTechForm.h"

#include <QScreen>

namespace {

// The popups follow the photograph and come back onto the screens.
class ScreenPlacementTest : public BoardFixture {};

// QRect counts its last pixel as inside, so right() and bottom() are 799 here, and a frame ending
// there still lies wholly within.
const QRect kScreen(0, 0, 800, 800);

TEST_F(ScreenPlacementTest, AShownPopupMovesWithThePhotographAHiddenOneStays) {
    ShowForm();
    Entry("&Beta")->trigger(); // pinned
    // Alpha's popup has to be opened once before it can be the hidden one; Beta's stays open
    // because it is pinned.
    Alpha->CMMouseEnter(0);
    Alpha->Popup()->RunOnCloseAndHide();
    TPopupForm* shown = Beta->Popup();
    TPopupForm* hidden = Alpha->Popup();
    const QPoint shownPlace = shown->pos();
    const QPoint hiddenPlace = hidden->pos();

    Board->move(Board->pos() + QPoint(-12, 9)); // as when it centres itself anew
    EXPECT_EQ(shown->pos(), shownPlace + QPoint(-12, 9));
    EXPECT_EQ(hidden->pos(), hiddenPlace);

    // Followed towards the screen's edge, it stops there.
    Board->move(Board->pos() + QPoint(300, 0));
    // 596 leaves 204 pixels up to the edge at 800. The second move is purely sideways, so y still
    // holds the 9 from the first.
    EXPECT_EQ(shown->pos(), QPoint(596, shownPlace.y() + 9));
}

TEST_F(ScreenPlacementTest, EveryWindowOffTheScreenComesBack) {
    ShowForm();
    Beta->CMMouseEnter(0);
    Alpha->CMMouseEnter(0);
    auto* help = new THelpForm(Form, QSize(800, 800));
    auto* support = new TTechForm(Form);
    help->show();
    support->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(support));
    const QPoint alphaPlace(30, 500); // wholly on the screen: it stays
    Alpha->Popup()->move(alphaPlace);
    Beta->Popup()->move(700, 760);
    help->move(-200, 300);
    support->move(650, -50);
    // The window system may report a move late. Support has to stand at y -50 before
    // BringWindowsBack runs, or there would be nothing to bring back.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return support->pos() == QPoint(650, -50); }));

    desktop::ScreenWatch::BringWindowsBack();
    for (QWidget* window : {static_cast<QWidget*>(Beta->Popup()), static_cast<QWidget*>(help),
                            static_cast<QWidget*>(support), static_cast<QWidget*>(Alpha->Popup())})
        EXPECT_TRUE(kScreen.contains(window->frameGeometry()))
            << window->windowTitle().toStdString() << " lies off the screen";
    // From (700, 760) the popup goes back by 104 and 133, until its right and lower edges meet
    // those of the screen.
    EXPECT_EQ(Beta->Popup()->pos(), QPoint(596, 627)) << "moved just enough";
    // Help stuck out at the left, so x goes from -200 to 0 while y keeps its 300.
    EXPECT_EQ(help->pos(), QPoint(0, 300));
    // Only y is compared, as the resulting x depends on the window's width; the loop above covers
    // that side.
    EXPECT_EQ(support->pos().y(), 0);
    EXPECT_EQ(Alpha->Popup()->pos(), alphaPlace);
}

TEST_F(ScreenPlacementTest, HelpAndSupportShownAgainComeBackOntoTheScreen) {
    ShowForm();
    auto* help = new THelpForm(Form, QSize(800, 800));
    auto* support = new TTechForm(Form);
    for (QWidget* window : {static_cast<QWidget*>(help), static_cast<QWidget*>(support)}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->move(120, 140);
        ASSERT_TRUE(testsupport::WaitUntil([window] { return window->pos() == QPoint(120, 140); }));
        window->hide();
        window->show();
        EXPECT_EQ(window->pos(), QPoint(120, 140)) << "kept where the user left it";
        // From here just a corner of 20 by 10 pixels is on the screen. The least shift that shows
        // the whole window puts the last pixel of its frame on (799, 799).
        window->move(780, 790);
        ASSERT_TRUE(testsupport::WaitUntil([window] { return window->pos() == QPoint(780, 790); }));
        window->hide();
        window->show();
        EXPECT_TRUE(kScreen.contains(window->frameGeometry()));
        EXPECT_EQ(window->frameGeometry().bottomRight(), kScreen.bottomRight()) << "just enough";
    }
}

TEST_F(ScreenPlacementTest, SupportOpensBelowTheMainWindowsMenus) {
    Form->resize(700, 500);
    Form->move(40, 30);
    ShowForm();
    auto* support = new TTechForm(Form);
    support->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(support));
    const QRect frame = support->frameGeometry();
    // The client area starts under the menu bar, so its top in screen coordinates gives the limit
    // without knowing the height of title or menus.
    const int clientTop = Client->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_GE(frame.top(), clientTop) << "under the menu bar";
    EXPECT_LE(frame.top(), clientTop + 30) << "right under it";
    EXPECT_LE(std::abs(frame.center().x() - Form->frameGeometry().center().x()), 3)
        << "across the middle";
}

// Two screens side by side: the primary one at the right of the other, which has twice the
// scale. Run with a screen configuration of the offscreen platform.
class TwoScreens : public BoardFixture, public ::testing::WithParamInterface<int> {
protected:
    // GTEST_SKIP returns from SetUp before the board is built, and the test body is then not run.
    void SetUp() override {
        if (QGuiApplication::screens().size() < 2)
            GTEST_SKIP() << "one screen: run with the two-screen configuration";
        BoardFixture::SetUp();
        for (QScreen* screen : QGuiApplication::screens())
            if ((screen == QGuiApplication::primaryScreen()) == (GetParam() == 0))
                Screen = screen;
        Form->setScreen(Screen);
        Form->move(Screen->geometry().topLeft() + QPoint(50, 40));
    }

    QScreen* Screen = nullptr;
};

TEST_P(TwoScreens, PopupOpensOnTheMainWindowsScreenAtItsScale) {
    ShowForm();
    ASSERT_EQ(Form->screen(), Screen);
    Beta->CMMouseEnter(0);
    TPopupForm* popup = Beta->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->screen(), Screen);
    EXPECT_EQ(popup->devicePixelRatio(), Screen->name() == "Left" ? 2.0 : 1.0)
        << "at its screen's scale";
    // Qt gives positions in device-independent pixels, so the same offset holds at scale 1 and at
    // scale 2.
    EXPECT_EQ(popup->pos(), Form->frameGeometry().topLeft() + QPoint(420, 300));
}

TEST_P(TwoScreens, PopupIsKeptOnTheMainWindowsScreen) {
    BetaPanel->move(900, 300); // past the screen's right edge, onto its neighbour
    ShowForm();
    Beta->CMMouseEnter(0);
    TPopupForm* popup = Beta->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Screen->availableGeometry().contains(popup->frameGeometry()))
        << "on the main window's screen, not on the primary one";
    // Touching the right edge shows that the popup was pushed back no further than needed.
    EXPECT_EQ(popup->frameGeometry().right(), Screen->availableGeometry().right())
        << "screen at " << Screen->availableGeometry().x() << ", width "
        << Screen->availableGeometry().width();
}

TEST_P(TwoScreens, HelpCentresAndSupportOpensOnTheMainWindowsScreen) {
    ShowForm();
    auto* help = new THelpForm(Form, Screen->size());
    auto* support = new TTechForm(Form);
    help->show();
    support->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(support));
    // Centres are rounded to whole pixels, so a difference of one in each direction is let
    // through.
    const QPoint offset = help->frameGeometry().center() - Form->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
    EXPECT_TRUE(Screen->availableGeometry().contains(help->frameGeometry()));
    EXPECT_TRUE(Screen->availableGeometry().contains(support->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoScreens, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("OnThePrimary")
                                                    : std::string("OnTheOther");
                         });

} // namespace
