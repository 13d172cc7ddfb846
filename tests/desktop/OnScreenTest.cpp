#include "OnScreen.h"

#include <gtest/gtest.h>

namespace {

struct OnScreenCase {
    const char* name;
    QRect frame;
    QPoint expected;
};

class KeepOnScreenTest : public ::testing::TestWithParam<OnScreenCase> {};

// A screen of 1280 x 1024 whose panel takes the top 30 rows.
const QRect kArea(0, 30, 1280, 994);

} // namespace

TEST_P(KeepOnScreenTest, TheWholeFrameLiesOnTheArea) {
    const OnScreenCase& c = GetParam();
    EXPECT_EQ(desktop::KeepOnScreen(c.frame, kArea), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepOnScreenTest,
    ::testing::Values(
        OnScreenCase{"Inside", {100, 200, 229, 210}, {100, 200}},
        // A client of 225 x 174 in a frame of 2 pixels a side and a 30-pixel title bar.
        OnScreenCase{"PastTheRightEdge", {1100, 200, 229, 206}, {1051, 200}},
        OnScreenCase{"PastTheBottomEdge", {100, 900, 229, 206}, {100, 818}},
        OnScreenCase{"OnTheRightEdgeExactly", {1051, 818, 229, 206}, {1051, 818}},
        OnScreenCase{"LeftOfTheScreen", {-20, 200, 229, 206}, {0, 200}},
        OnScreenCase{"AboveTheArea", {100, 10, 229, 206}, {100, 30}},
        OnScreenCase{"PastBothCorners", {1200, 1000, 229, 206}, {1051, 818}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeepOnScreen, AWindowLargerThanTheAreaKeepsItsTitleBarOnIt) {
    EXPECT_EQ(desktop::KeepOnScreen({900, 500, 1400, 1100}, kArea), QPoint(0, 30));
    EXPECT_EQ(desktop::KeepOnScreen({-300, -200, 1400, 300}, kArea), QPoint(0, 30));
}

TEST(WhollyWithinOne, OnlyAFrameInsideOneAreaCounts) {
    // Two screens side by side: the left one 1000 wide, the right one with a panel on top.
    const QList<QRect> areas{{0, 0, 1000, 800}, {1000, 30, 1280, 994}};
    EXPECT_TRUE(desktop::WhollyWithinOne({10, 10, 200, 100}, areas));
    EXPECT_TRUE(desktop::WhollyWithinOne({1080, 30, 200, 100}, areas));
    EXPECT_FALSE(desktop::WhollyWithinOne({900, 100, 200, 100}, areas)) << "across both";
    EXPECT_FALSE(desktop::WhollyWithinOne({1100, 10, 200, 100}, areas)) << "under the panel";
    EXPECT_FALSE(desktop::WhollyWithinOne({10, 750, 200, 100}, areas)) << "past the bottom";
    EXPECT_FALSE(desktop::WhollyWithinOne({10, 10, 200, 100}, {}));
}
