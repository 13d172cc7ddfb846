/*
 * Checks the pixels TJumperPainter produces, without a control or a window. TwoPin and ThreePin
 * render a body with fixed colours, and the helpers then measure the image by colour: a bounding
 * box, a pixel count, or a full row or column. The first tests fix the upright drawings and the
 * pins, and the later ones turn images and expect those upright boxes at their turned places. A
 * change to the upright geometry therefore affects the turn tests as well.
 */
#include "Canvas.h"
#include "TJumperPainter.h"
#include "TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

const QRgb kBackground = qRgb(10, 200, 30); // stands out from every jumper colour
const QRgb kGray = qRgb(0x80, 0x80, 0x80);
const QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb kMaroon = qRgb(0x80, 0x00, 0x00);
const QRgb kBlack = qRgb(0, 0, 0);

// The order is background, base, pin, shunt, border style. The black of the outlines is not among
// them; with bsSingle the painter supplies it.
TJumperColors DefaultColors(vcl::TBorderStyle border = vcl::bsSingle) {
    return {QColor::fromRgb(kBackground), QColor::fromRgb(kGray), QColor::fromRgb(kYellow),
            QColor::fromRgb(kMaroon), border};
}

// The size is that of the finished image, so a sideways drawing is asked for as {18, 34}. The same
// background goes to Render and into the colours, so that the area around the body and the body's
// own use of it agree.
QImage TwoPin(QSize size, bool closed, TOrientationType orientation = otUp,
              vcl::TBorderStyle border = vcl::bsSingle) {
    return TJumperPainter::Render(
        orientation, size, QColor::fromRgb(kBackground), [&](vcl::Canvas& canvas, int w, int h) {
            TJumperPainter::TwoPinBody(canvas, w, h, DefaultColors(border), closed);
        });
}

// Works like TwoPin, with the shunt's position in place of the closed flag.
QImage ThreePin(QSize size, TJumperState state, TOrientationType orientation = otUp,
                vcl::TBorderStyle border = vcl::bsSingle) {
    return TJumperPainter::Render(
        orientation, size, QColor::fromRgb(kBackground), [&](vcl::Canvas& canvas, int w, int h) {
            TJumperPainter::ThreePinBody(canvas, w, h, DefaultColors(border), state);
        });
}

// The smallest rectangle holding every pixel of the colour inside the area.
QRect BoundsOf(const QImage& image, QRgb color, QRect area = {}) {
    // A default QRect is null and stands for the whole image.
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    // Still null when no pixel had the colour, so a missing part can't match a real box.
    return bounds;
}

// Mostly used to show that a colour is absent, and for the pins to measure how much of their boxes
// is filled.
int Count(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
    return count;
}

// Every pixel of a column (x) or row (y) has the colour.
bool ColumnIs(const QImage& image, int x, QRgb color) {
    // Stops at the first pixel that differs; x must be a column of the image.
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != color)
            return false;
    return true;
}
bool RowIs(const QImage& image, int y, QRgb color) {
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != color)
            return false;
    return true;
}

// Each pin is found in the vertical band of the image that holds it alone.
std::vector<QRect> PinBoxes(const QImage& image, const std::vector<QRect>& bands) {
    // The boxes come back in the order of the bands, so the expected list must use the same order.
    // A band without yellow gives a null box and keeps its place.
    std::vector<QRect> boxes;
    for (const QRect& band : bands)
        boxes.push_back(BoundsOf(image, kYellow, band));
    return boxes;
}

// The body leaves a one pixel frame of background. The right and bottom arguments of RoundRect are
// exclusive, so 1 to 33 covers columns 1 to 32, and the grey inside the outline covers columns 2
// to 31, a width of 30. Column 16 lies between the pins, which end at 13 and start again at 20.
TEST(TwoPinDrawing, OpenDefaultShowsBodyInsideABackgroundFrame) {
    const QImage image = TwoPin({34, 18}, false);
    ASSERT_EQ(image.size(), QSize(34, 18));
    EXPECT_TRUE(RowIs(image, 0, kBackground) && RowIs(image, 17, kBackground));
    EXPECT_TRUE(ColumnIs(image, 0, kBackground) && ColumnIs(image, 33, kBackground));
    // RoundRect(1, 1, 33, 17, 9, 9): the black outline spans the body's box.
    EXPECT_EQ(BoundsOf(image, kBlack), QRect(1, 1, 32, 16));
    EXPECT_EQ(image.pixel(16, 1), kBlack);
    EXPECT_EQ(image.pixel(1, 9), kBlack);
    EXPECT_EQ(image.pixel(16, 9), kGray) << testsupport::RgbAt(image, 16, 9).toStdString();
    EXPECT_EQ(BoundsOf(image, kGray), QRect(2, 2, 30, 14));
    EXPECT_EQ(image.pixel(1, 1), kBackground) << "the rounded corner shows the background";
    EXPECT_EQ(Count(image, kMaroon), 0);
}

// The shunt reaches the outermost pixels, one further on each side than the open body, so neither
// background nor base colour is left.
TEST(TwoPinDrawing, ClosedDefaultIsAShuntOverTheWholeBlock) {
    const QImage image = TwoPin({34, 18}, true);
    EXPECT_TRUE(RowIs(image, 0, kBlack) && RowIs(image, 17, kBlack));
    EXPECT_TRUE(ColumnIs(image, 0, kBlack) && ColumnIs(image, 33, kBlack));
    EXPECT_EQ(BoundsOf(image, kMaroon), QRect(1, 1, 32, 16));
    EXPECT_EQ(Count(image, kBackground), 0);
    EXPECT_EQ(Count(image, kGray), 0);
}

// The outline is still drawn but blends into the fill, so each fill grows by one pixel per side:
// grey from QRect(2, 2, 30, 14) to QRect(1, 1, 32, 16), maroon from QRect(1, 1, 32, 16) to the
// whole image.
TEST(TwoPinDrawing, BorderStyleNoneDrawsOutlinesInTheFillColour) {
    const QImage open = TwoPin({34, 18}, false, otUp, vcl::bsNone);
    EXPECT_EQ(Count(open, kBlack), 0);
    EXPECT_EQ(BoundsOf(open, kGray), QRect(1, 1, 32, 16));
    const QImage closed = TwoPin({34, 18}, true, otUp, vcl::bsNone);
    EXPECT_EQ(Count(closed, kBlack), 0);
    EXPECT_EQ(BoundsOf(closed, kMaroon), QRect(0, 0, 34, 18));
}

// The same one pixel frame as with two pins, now around columns 1 to 41 of 43.
TEST(ThreePinDrawing, OpenDefaultHasBodyAndNoShunt) {
    const QImage image = ThreePin({43, 18}, jsOpen);
    ASSERT_EQ(image.size(), QSize(43, 18));
    EXPECT_EQ(BoundsOf(image, kBlack), QRect(1, 1, 41, 16)); // RoundRect(1, 1, 42, 17, 9, 9)
    EXPECT_TRUE(RowIs(image, 0, kBackground) && ColumnIs(image, 42, kBackground));
    EXPECT_EQ(Count(image, kMaroon), 0);
}

TEST(ThreePinDrawing, LeftShuntCoversTheLeftPairWithABlackOutline) {
    const QImage image = ThreePin({43, 18}, jsLeft);
    // Rectangle(0, 0, 27, 18)
    EXPECT_EQ(BoundsOf(image, kMaroon), QRect(1, 1, 25, 16));
    // The right argument 27 is exclusive, so the outline runs down columns 0 and 26 and leaves
    // columns 1 to 25 for the fill. It takes the full height, while the body starts one row lower,
    // which is why (27, 0) is background.
    EXPECT_TRUE(ColumnIs(image, 0, kBlack));
    EXPECT_TRUE(ColumnIs(image, 26, kBlack));
    EXPECT_EQ(image.pixel(27, 9), kGray) << "the body shows right of the shunt";
    EXPECT_EQ(image.pixel(27, 0), kBackground);
    EXPECT_EQ(image.pixel(41, 9), kBlack) << "the body keeps its outline";
}

// Outline columns are 15 and 42, so the fill has columns 16 to 41, 26 in all and one more than on
// the left. Columns 15 to 26 belong to both shunt positions, and the middle pin at 18 to 23 lies
// in them.
TEST(ThreePinDrawing, RightShuntCoversTheRightPair) {
    const QImage image = ThreePin({43, 18}, jsRight);
    // Rectangle(15, 0, 43, 18)
    EXPECT_EQ(BoundsOf(image, kMaroon), QRect(16, 1, 26, 16));
    EXPECT_TRUE(ColumnIs(image, 15, kBlack));
    EXPECT_TRUE(ColumnIs(image, 42, kBlack));
    EXPECT_EQ(image.pixel(14, 9), kGray);
    EXPECT_EQ(image.pixel(14, 0), kBackground);
}

// The two body pixels sampled here are on its outline and turn grey. The shunt's outline stays
// black, unlike that of the closed two-pin jumper, which takes the fill colour under bsNone.
TEST(ThreePinDrawing, BorderStyleNoneDropsTheBodyOutlineButKeepsTheShuntOutline) {
    const QImage image = ThreePin({43, 18}, jsLeft, otUp, vcl::bsNone);
    EXPECT_EQ(image.pixel(35, 1), kGray);
    EXPECT_EQ(image.pixel(41, 9), kGray);
    EXPECT_TRUE(ColumnIs(image, 26, kBlack));
    EXPECT_TRUE(ColumnIs(image, 0, kBlack));
}

struct PinCase {
    const char* name;
    bool threePin;
    QSize size;
    int state; // Closed for two pins, TJumperState for three
    // Listed from left to right, the order in which the test builds its bands.
    std::vector<QRect> pins;
};

void PrintTo(const PinCase& c, std::ostream* os) {
    *os << c.name;
}

class JumperPinTest : public ::testing::TestWithParam<PinCase> {};

// Each pin's bounding box is where the pin formulas put it, in the pin colour, in every state.
TEST_P(JumperPinTest, PinsLieInTheirBoundingBoxes) {
    const PinCase& c = GetParam();
    const QImage image = c.threePin ? ThreePin(c.size, static_cast<TJumperState>(c.state))
                                    : TwoPin(c.size, c.state != 0);
    const int w = c.size.width(), h = c.size.height();
    // Integer division can leave a remainder, which goes to the middle band for three pins. For a
    // width of 43, w / 3 is 14, so the bands are columns 0 to 13, 14 to 28 and 29 to 42, and the
    // pins at 7, 18 and 30 each fit in their own.
    std::vector<QRect> bands;
    if (c.threePin)
        bands = {{0, 0, w / 3, h}, {w / 3, 0, w - 2 * (w / 3), h}, {w - w / 3, 0, w / 3, h}};
    else
        bands = {{0, 0, w / 2, h}, {w / 2, 0, w - w / 2, h}};
    EXPECT_EQ(PinBoxes(image, bands), c.pins);
    // A disc fills its box except near the corners. Two 6 by 6 boxes have 72 pixels, so between 54
    // and 72 must be yellow; fewer would mean a ring or a hidden pin. The bounding boxes alone
    // would accept an outline.
    int pinPixels = 0;
    for (const QRect& pin : c.pins)
        pinPixels += pin.width() * pin.height();
    const int yellow = Count(image, kYellow);
    EXPECT_LE(yellow, pinPixels);
    EXPECT_GE(yellow, pinPixels * 3 / 4) << "pins are filled discs";
}

// A box is twice the radius wide: 6 for radius 3 and 4 for radius 2. The closed, left and right
// cases list the same boxes as the open ones, so a shunt must neither cover nor move the pins.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, JumperPinTest,
    ::testing::Values(
        PinCase{"TwoPinOpen34x18", false, {34, 18}, 0, {{8, 6, 6, 6}, {20, 6, 6, 6}}},
        PinCase{"TwoPinClosed34x18", false, {34, 18}, 1, {{8, 6, 6, 6}, {20, 6, 6, 6}}},
        // a = 9, Round(2.5) = 2: radius 2, not 3
        PinCase{"TwoPin30x10RadiusTwo", false, {30, 10}, 0, {{8, 3, 4, 4}, {18, 3, 4, 4}}},
        PinCase{"ThreePinOpen43x18",
                true,
                {43, 18},
                jsOpen,
                {{7, 6, 6, 6}, {18, 6, 6, 6}, {30, 6, 6, 6}}},
        PinCase{"ThreePinLeft43x18",
                true,
                {43, 18},
                jsLeft,
                {{7, 6, 6, 6}, {18, 6, 6, 6}, {30, 6, 6, 6}}},
        PinCase{"ThreePinRight43x18",
                true,
                {43, 18},
                jsRight,
                {{7, 6, 6, 6}, {18, 6, 6, 6}, {30, 6, 6, 6}}},
        // a = 11, Round(2.5) = 2: radius 2, not 3
        PinCase{"ThreePin50x12RadiusTwo",
                true,
                {50, 12},
                jsOpen,
                {{10, 4, 4, 4}, {23, 4, 4, 4}, {36, 4, 4, 4}}}),
    [](const ::testing::TestParamInfo<PinCase>& info) { return info.param.name; });

TEST(JumperTypes, TestFailuresNameTheValues) {
    EXPECT_EQ(::testing::PrintToString(otLeft), "otLeft");
    EXPECT_EQ(::testing::PrintToString(jsRight), "jsRight");
    // 3 lies within the state's range (its values fit in two bits) yet has no name.
    EXPECT_EQ(::testing::PrintToString(static_cast<TJumperState>(3)), "3");
}

// WorkSize takes the size of the finished image and gives the size to compose at, so a sideways
// {18, 34} is drawn as {34, 18} before the turn.
TEST(JumperTurn, SidewaysDrawingsComposeTheTransposedUprightDrawing) {
    EXPECT_EQ(TJumperPainter::WorkSize(otUp, {34, 18}), QSize(34, 18));
    EXPECT_EQ(TJumperPainter::WorkSize(otDown, {34, 18}), QSize(34, 18));
    EXPECT_EQ(TJumperPainter::WorkSize(otLeft, {18, 34}), QSize(34, 18));
    EXPECT_EQ(TJumperPainter::WorkSize(otRight, {18, 34}), QSize(34, 18));
}

struct TurnCase {
    const char* name;
    TOrientationType orientation;
    // Size after the turn; the source is 5 by 3, so a quarter turn shows as 3 by 5.
    QSize size;
    QPoint topLeftGoesTo; // where the upright drawing's top-left pixel ends up
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class JumperTurnTest : public ::testing::TestWithParam<TurnCase> {};

// One black corner pixel on white tells the four orientations apart, and unequal sides reveal a
// turn that forgets to exchange them.
TEST_P(JumperTurnTest, TopEdgePointsWhereTheOrientationSays) {
    QImage work(5, 3, QImage::Format_RGB32);
    work.fill(Qt::white);
    work.setPixel(0, 0, kBlack);
    // Starts as a null image; Turn must give it its size as well as its pixels.
    QImage turned;
    TJumperPainter::Turn(work, GetParam().orientation, turned);
    ASSERT_EQ(turned.size(), GetParam().size);
    EXPECT_EQ(BoundsOf(turned, kBlack), QRect(GetParam().topLeftGoesTo, QSize(1, 1)));
}

// With x and y in the 5 by 3 source, down sends a pixel to (4 - x, 2 - y), left to (y, 4 - x) and
// right to (2 - y, x). For (0, 0) these give the points listed.
INSTANTIATE_TEST_SUITE_P(
    Orientations, JumperTurnTest,
    ::testing::Values(TurnCase{"Up", otUp, {5, 3}, {0, 0}},
                      TurnCase{"DownHalfTurn", otDown, {5, 3}, {4, 2}},
                      // top edge on the left, left end of the row at the bottom
                      TurnCase{"LeftCounterClockwise", otLeft, {3, 5}, {0, 4}},
                      // top edge on the right, left end of the row at the top
                      TurnCase{"RightClockwise", otRight, {3, 5}, {2, 0}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST(JumperTurn, TwoPinOnItsSidePutsThePinsWhereTheUprightBoxesLand) {
    const QImage left = TwoPin({18, 34}, false, otLeft);
    ASSERT_EQ(left.size(), QSize(18, 34));
    // The lower half comes first because a counterclockwise turn puts the upright left pin at the
    // bottom: columns 8 to 13 become rows 33 - 13 = 20 to 33 - 8 = 25.
    EXPECT_EQ(PinBoxes(left, {{0, 17, 18, 17}, {0, 0, 18, 17}}),
              (std::vector<QRect>{{6, 20, 6, 6}, {6, 8, 6, 6}}));
    EXPECT_EQ(BoundsOf(left, kBlack), QRect(1, 1, 16, 32));
    const QImage right = TwoPin({18, 34}, false, otRight);
    // Clockwise, the upright column becomes the row unchanged, so the left pin is now in the upper
    // half and that band comes first.
    EXPECT_EQ(PinBoxes(right, {{0, 0, 18, 17}, {0, 17, 18, 17}}),
              (std::vector<QRect>{{6, 8, 6, 6}, {6, 20, 6, 6}}));
}

TEST(JumperTurn, ThreePinShuntFollowsTheTurn) {
    // Upright, jsLeft covers columns 0 to 26 of 43.
    EXPECT_EQ(BoundsOf(ThreePin({43, 18}, jsLeft, otDown), kMaroon), QRect(17, 1, 25, 16));
    // The fill's columns 1 to 25 become rows 42 - 25 = 17 to 42 - 1 = 41, so the shunt sits at the
    // bottom. Clockwise they stay 1 to 25 as rows, and it sits at the top.
    EXPECT_EQ(BoundsOf(ThreePin({18, 43}, jsLeft, otLeft), kMaroon), QRect(1, 17, 16, 25));
    EXPECT_EQ(BoundsOf(ThreePin({18, 43}, jsLeft, otRight), kMaroon), QRect(1, 1, 16, 25));
}

// Compares all 43 * 18 pixels under each turn, which also covers the outlines and corners that the
// box tests pass over. The shunt on one side makes the picture uneven from left to right, so a
// turn in the wrong direction shows up.
TEST(JumperTurn, TurnedDrawingKeepsEveryPixelOfTheUprightOne) {
    const QImage upright = ThreePin({43, 18}, jsRight);
    const QImage down = ThreePin({43, 18}, jsRight, otDown);
    const QImage left = ThreePin({18, 43}, jsRight, otLeft);
    const QImage right = ThreePin({18, 43}, jsRight, otRight);
    for (int i = 0; i < 43; ++i) {
        for (int j = 0; j < 18; ++j) {
            // Here i is the upright column and j the upright row. The upright corner (0, 0), for
            // example, is expected at (42, 17) for down, (0, 42) for left and (17, 0) for right.
            // The first mismatch ends the test, so one wrong turn doesn't flood the output.
            ASSERT_EQ(down.pixel(42 - i, 17 - j), upright.pixel(i, j)) << i << "," << j;
            ASSERT_EQ(left.pixel(j, 42 - i), upright.pixel(i, j)) << i << "," << j;
            ASSERT_EQ(right.pixel(17 - j, i), upright.pixel(i, j)) << i << "," << j;
        }
    }
}

} // namespace
