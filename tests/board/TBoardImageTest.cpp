/*
 * Drives a TBoardImage through its setters and checks the geometry, picture rectangle, size hint
 * and painted pixels that follow. The centring tests need a shown window, because the board
 * captures its layout place and centres when it first paints, so they wait for that before
 * comparing positions. The other tests use a board without a parent and read the results straight
 * after the setters. Auto sizing starts switched on, so a test that needs a fixed board size turns
 * it off before setting geometry or picture.
 */
#include "TBoardImage.h"

#include "TestSupport.h"

#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Most callers need just the size, so the colour has a default.
QImage Solid(int width, int height, QColor color = Qt::darkGreen) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A board image on a plain container inside a window: the container's size is what the
// board centres in.
class BoardImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        container = new QWidget(window.get());
        board = new TBoardImage(container);
    }
    // Deleting the window also deletes the container and the board through Qt's parent ownership,
    // so both raw pointers dangle from here on; gtest builds a new fixture object for the next
    // test.
    void TearDown() override {
        window.reset();
        testsupport::DeleteAllTopLevelWidgets();
    }

    // Shows the window with the container at the given size and waits for the board's
    // first paint.
    void ShowWith(QSize containerSize) {
        // No layout ties the container to the window, so both are resized by hand. The container's
        // size decides the centring.
        container->resize(containerSize);
        window->resize(containerSize);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return board->PositionCaptured(); }));
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> window;
    QWidget* container = nullptr;
    TBoardImage* board = nullptr;
};

} // namespace

TEST_F(BoardImageTest, StartsWithTheDocumentedDefaults) {
    EXPECT_EQ(board->size(), QSize(105, 105));
    EXPECT_DOUBLE_EQ(board->AspectRatio(), 1.0);
    EXPECT_TRUE(board->AutoSize());
    EXPECT_TRUE(board->CenterOnForm());
    EXPECT_FALSE(board->Center());
    EXPECT_FALSE(board->Stretch());
    EXPECT_FALSE(board->Transparent());
    // Nothing has been painted yet, so no layout place is captured and the initial coordinates
    // below are still zero.
    EXPECT_FALSE(board->PositionCaptured());
    EXPECT_EQ(board->First(), nullptr);
    EXPECT_EQ(board->Menu(), nullptr);
    EXPECT_EQ(board->InitialLeft(), 0);
    EXPECT_EQ(board->InitialTop(), 0);
}

// The name becomes part of the gtest test name, so it must be unique within the suite and free of
// spaces.
struct CentringCase {
    const char* name;
    QSize parent;
    QPoint expected;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class BoardCentring : public BoardImageTest, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(BoardCentring, CentresInTheParentAtTheFirstPaintAndRemembersTheLayoutPlace) {
    // With auto sizing off the board keeps 600 x 542, the size that the expected positions are
    // worked out from.
    board->SetAutoSize(false);
    board->setGeometry(166, 66, 600, 542);
    ShowWith(GetParam().parent);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return board->pos() == GetParam().expected; }))
        << "at " << board->x() << "," << board->y();
    // The captured place is the one set before the window was shown, not the centred one.
    EXPECT_EQ(board->InitialLeft(), 166);
    EXPECT_EQ(board->InitialTop(), 66);
}

// Half the difference in size, rounded towards zero: (1000 - 600) / 2 = 200 and (700 - 542) / 2 =
// 79. One pixel too narrow gives -1 / 2 = 0, where rounding down would give -1; ten pixels too
// narrow gives -5, so the board overhangs on both sides.
INSTANTIATE_TEST_SUITE_P(Parents, BoardCentring,
                         ::testing::Values(CentringCase{"Wide", {1000, 700}, {200, 79}},
                                           CentringCase{"OnePixelNarrower", {599, 700}, {0, 79}},
                                           CentringCase{"TenPixelsNarrower", {590, 542}, {-5, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardImageTest, FollowsItsParentsSizeAndStaysPutWithoutCentring) {
    board->SetAutoSize(false);
    board->setGeometry(166, 66, 600, 542);
    ShowWith({1000, 700});
    container->resize(800, 600);
    // The new parent size gives (800 - 600) / 2 = 100 and (600 - 542) / 2 = 29.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return board->pos() == QPoint(100, 29); }));

    board->SetCenterOnForm(false);
    board->move(10, 20);
    container->resize(1200, 900);
    // Asks for another paint, so that a board still centring would get its chance to move to (300,
    // 179).
    board->update();
    // A board that stays put gives no condition to wait for, so a fixed time passes before the
    // check.
    QTest::qWait(50);
    EXPECT_EQ(board->pos(), QPoint(10, 20));
    EXPECT_EQ(board->InitialLeft(), 166) << "the layout place is captured once";
}

TEST_F(BoardImageTest, CentresInTheMainWindowsOuterSize) {
    QMainWindow mainWindow;
    auto* client = new QWidget(&mainWindow);
    mainWindow.setCentralWidget(client);
    auto* onForm = new TBoardImage(client);
    onForm->SetAutoSize(false);
    onForm->setGeometry(166, 66, 600, 542);
    mainWindow.resize(1000, 700);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    // Read after the window is exposed, since the frame is not reliably known earlier. The
    // expected place comes from this outer size and not from the client's; if the frame adds
    // nothing, 1000 x 700 gives (200, 79).
    const QSize outer = mainWindow.frameGeometry().size();
    const QPoint expected((outer.width() - 600) / 2, (outer.height() - 542) / 2);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return onForm->pos() == expected; }));
}

struct PictureRectCase {
    const char* name;
    bool stretch;
    bool center;
    QSize panel;
    QRect expected;
};

class BoardPictureRect : public ::testing::TestWithParam<PictureRectCase> {};

// PictureRect is computed from the current size and flags, so no window has to be shown.
TEST_P(BoardPictureRect, PlacesThePictureByStretchThenCenter) {
    TBoardImage board;
    board.SetAutoSize(false);
    board.Picture()->SetImage(Solid(600, 542));
    board.resize(GetParam().panel);
    board.SetStretch(GetParam().stretch);
    board.SetCenter(GetParam().center);
    EXPECT_EQ(board.PictureRect(), GetParam().expected);
}

// Stretch is decided first and yields the whole client area. Center then splits the difference
// evenly: (500 - 600) / 2 = -50 and (500 - 542) / 2 = -21. With neither flag the picture keeps its
// own size at the origin.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoardPictureRect,
    ::testing::Values(
        PictureRectCase{"StretchFillsTheClient", true, false, {300, 300}, {0, 0, 300, 300}},
        PictureRectCase{"CenterClipsEqually", false, true, {500, 500}, {-50, -21, 600, 542}},
        PictureRectCase{"StretchWinsOverCenter", true, true, {500, 500}, {0, 0, 500, 500}},
        PictureRectCase{"TopLeftOtherwise", false, false, {500, 500}, {0, 0, 600, 542}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardImage, StretchedPictureFillsThePanelWhenPainted) {
    TBoardImage board;
    board.SetAutoSize(false);
    board.SetCenterOnForm(false);
    board.resize(300, 300);
    board.SetStretch(true);
    // The left half is blue and the right half red, split at x = 300, which is exactly the panel's
    // width. Drawn unscaled, the panel would show blue alone, so the red pixel at 295 proves the
    // scaling.
    QImage halves = Solid(600, 542, Qt::blue);
    for (int y = 0; y < 542; ++y)
        for (int x = 300; x < 600; ++x)
            halves.setPixel(x, y, qRgb(255, 0, 0));
    board.Picture()->SetImage(halves);
    // grab() paints the widget into a pixmap without showing it.
    const QImage shot = board.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shot.pixel(295, 295)), QColor(Qt::red));
    EXPECT_TRUE(board.Opaque());
}

TEST(BoardImage, AspectRatioFollowsPicturesWithAPositiveSize) {
    TBoardImage board;
    board.Picture()->SetImage(Solid(600, 542));
    // The ratio is height over width: 542 / 600 = 0.90333.
    EXPECT_NEAR(board.AspectRatio(), 0.90333, 1e-5);
    board.Picture()->SetImage(QImage());
    EXPECT_NEAR(board.AspectRatio(), 0.90333, 1e-5) << "an empty picture keeps the ratio";
    EXPECT_FALSE(board.Opaque());
}

// Auto sizing is on by default, so setting the picture resizes the board at once.
TEST(BoardImage, AutoSizeTakesThePictureSizeAtTheSamePlace) {
    TBoardImage board;
    board.move(30, 40);
    board.Picture()->SetImage(Solid(640, 480));
    EXPECT_EQ(board.geometry(), QRect(30, 40, 640, 480));
}

TEST(BoardImage, AutoSizeAlignedToTheTopTakesOnlyTheHeight) {
    TBoardImage board;
    // Off while the picture is set, so the board is still 200 x 100 when auto sizing is switched
    // on and the alignment rule applies.
    board.SetAutoSize(false);
    board.setGeometry(0, 0, 200, 100);
    board.SetAlign(TBoardImage::alTop);
    board.Picture()->SetImage(Solid(640, 480));
    board.SetAutoSize(true);
    EXPECT_EQ(board.size(), QSize(200, 480));
    // The arguments are read back after the call: the width keeps the 1 passed in, and the height
    // is replaced by the picture's 480.
    int width = 1, height = 1;
    EXPECT_TRUE(board.CanAutoSize(width, height));
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 480);
}

TEST(BoardImage, HintsThePictureSizeWhileAutoSizingAndItsLaidOutSizeOtherwise) {
    TBoardImage board;
    board.Picture()->SetImage(Solid(640, 480));
    // An explicit geometry holds even while auto sizing is on; the hint still reports the picture.
    board.setGeometry(0, 0, 300, 200);
    EXPECT_EQ(board.sizeHint(), QSize(640, 480));
    board.SetAutoSize(false);
    EXPECT_EQ(board.sizeHint(), QSize(300, 200));
    EXPECT_EQ(board.size(), QSize(300, 200)) << "the hint moves nothing";
    // Test failures name the alignment.
    EXPECT_EQ(::testing::PrintToString(TBoardImage::alClient), "alClient");
}

TEST(BoardImage, AnEmptyPictureDrawsNothingAndKeepsTheSize) {
    TBoardImage board;
    board.SetCenterOnForm(false);
    board.resize(50, 40);
    board.Picture()->Clear();
    EXPECT_EQ(board.size(), QSize(50, 40));
    // Starting from 7 shows that CanAutoSize wrote the zeros itself, although the board above kept
    // its 50 x 40.
    int width = 7, height = 7;
    board.CanAutoSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(0, 0));
}
