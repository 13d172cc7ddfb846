/*
 * Resizes a parent widget and compares the geometry of its anchored children, with either the
 * children or the parent hidden while places and sizes change.
 */
#include "Anchors.h"
#include "TestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace vcl;

// Hidden controls get no move or resize events; a place given to them by hand still counts.
TEST(Anchors, HandSetPlaceOfAHiddenControlIsKept) {
    QWidget parent;
    parent.resize(300, 200);
    auto* topLeft = new QWidget(&parent);
    SetAnchors(topLeft, akLeft | akTop);
    auto* bottomRight = new QWidget(&parent);
    SetAnchors(bottomRight, akRight | akBottom);
    parent.show();
    topLeft->hide();
    bottomRight->hide();

    topLeft->setGeometry(10, 20, 50, 30);
    bottomRight->setGeometry(250, 150, 40, 40);
    parent.resize(400, 300);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return parent.size() == QSize(400, 300); }));

    EXPECT_EQ(topLeft->geometry(), QRect(10, 20, 50, 30));
    // The parent grew by 100 both ways, so 250, 150 becomes 350, 250 and the size stays 40 x 40.
    EXPECT_EQ(bottomRight->geometry(), QRect(350, 250, 40, 40));
}

TEST(Anchors, ControlsOfAHiddenParentFollowItsSizeWhenShown) {
    QWidget parent;
    parent.resize(300, 200);
    auto* stretched = new QWidget(&parent);
    stretched->setGeometry(10, 10, 280, 20);
    SetAnchors(stretched, akLeft | akTop | akRight);
    parent.resize(360, 200);
    parent.show();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return parent.isVisible(); }));
    // The right margin was 300 - 10 - 280 = 10, so the wider parent leaves 360 - 10 - 10 = 340.
    EXPECT_EQ(stretched->geometry(), QRect(10, 10, 340, 20));
}

} // namespace
