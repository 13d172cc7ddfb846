#include "WindowPlacement.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QShowEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using desktop::WindowPlacement;

// A window of the main window's that is placed as the help window is: centred over its owner,
// following it until the user moves it.
class OwnedWindow : public QWidget {
public:
    explicit OwnedWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
        resize(300, 160);
        FPlacement = new WindowPlacement(this, WindowPlacement::Anchor::Centred,
                                         WindowPlacement::Follow::UntilMovedByUser);
    }
    bool Following() const { return FPlacement->Following(); }

protected:
    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous())
            FPlacement->Show();
        QWidget::showEvent(event);
    }

private:
    WindowPlacement* FPlacement;
};

// The offscreen platform frames every window with 2 pixels a side on its 800 x 800 screen. The
// owner is a main window with menus that the test moves, resizes and maximises as a window
// manager would.
class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Owner = new QMainWindow;
        Owner->setCentralWidget(new QWidget);
        Owner->menuBar()->addMenu("&File");
        Owner->setGeometry(60, 50, 500, 400);
        Owner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Owner));
        Window = new OwnedWindow(Owner);
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    // How far the window's frame lies from being centred over the owner's.
    int OffCentre() const {
        const QRect owner = Owner->windowHandle()->frameGeometry();
        const QRect window = Window->windowHandle()->frameGeometry();
        return (window.center() - owner.center()).manhattanLength();
    }
    bool Centred() const { return OffCentre() <= 1; }

    void ShowWindow() {
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
        ASSERT_TRUE(testsupport::WaitUntil([this] { return Centred(); }))
            << "opens centred; off by " << OffCentre();
    }

    // Moves the owner as its user or window manager would and waits until it is there and the
    // events that its move caused have been handled.
    void MoveOwner(const QRect& geometry) {
        Owner->setGeometry(geometry);
        ASSERT_TRUE(testsupport::WaitUntil([&] { return Owner->geometry() == geometry; }));
        QCoreApplication::processEvents();
    }

    // Moves the window by its frame, as its user drags it.
    void UserMoves(const QPoint& frame) { Window->windowHandle()->setFramePosition(frame); }

    QMainWindow* Owner = nullptr;
    OwnedWindow* Window = nullptr;
};

TEST_F(WindowPlacementTest, CentredAgainWhenTheOwnerIsMaximisedAfterItOpened) {
    ShowWindow();
    Owner->showMaximized(); // the window manager carries out the owner's state late
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Owner->isMaximized(); }));
    EXPECT_TRUE(testsupport::WaitUntil([this] { return Owner->width() > 700 && Centred(); }))
        << "off the maximised owner's centre by " << OffCentre();
    EXPECT_TRUE(Window->Following());
}

TEST_F(WindowPlacementTest, FollowsARestoredAndMovedOwnerUntilTheUserMovesIt) {
    Owner->showMaximized();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Owner->width() > 700; }));
    ShowWindow();
    Owner->showNormal();
    MoveOwner(QRect(200, 260, 420, 330));
    EXPECT_TRUE(testsupport::WaitUntil([this] { return Centred(); }))
        << "follows the restored owner; off by " << OffCentre();
    MoveOwner(QRect(40, 30, 420, 330));
    EXPECT_TRUE(testsupport::WaitUntil([this] { return Centred(); }))
        << "follows the moved owner; off by " << OffCentre();

    const QPoint put(380, 500);
    UserMoves(put);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Window->pos() == put; }));
    MoveOwner(QRect(150, 120, 420, 330));
    Owner->showMaximized();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Owner->width() > 700; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->pos(), put) << "stays where the user put it";
    EXPECT_FALSE(Window->Following());
}

// The user moves the window at once, while its placement may still be on its way, or once it
// has settled.
class WindowMovedByTheUser : public WindowPlacementTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(WindowMovedByTheUser, StaysWhereTheUserPutIt) {
    const bool settled = GetParam();
    Window->show();
    if (settled) {
        ASSERT_TRUE(testsupport::WaitUntil([this] { return Centred(); }));
    }
    const QPoint put(30, 520);
    UserMoves(put);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Window->pos() == put; }));

    MoveOwner(QRect(220, 140, 520, 420));
    Owner->showMaximized();
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Owner->width() > 700; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(Window->pos(), put);
    EXPECT_FALSE(Window->Following());

    // Hidden and shown again, it keeps its place.
    Window->hide();
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    EXPECT_EQ(Window->pos(), put);
}

INSTANTIATE_TEST_SUITE_P(When, WindowMovedByTheUser, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("AfterItSettled")
                                               : std::string("RightAfterItWasPlaced");
                         });

} // namespace
