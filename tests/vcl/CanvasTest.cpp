/*
 * Draws one shape at a time with a red pen and a blue brush on white paper and checks the pixels.
 * Draw turns a ShapeCase into an image, and Painted and PaintedBounds tell ink from paper. The
 * parameterised tests state rules that hold for each listed shape and size; the single tests after
 * them check chosen pixels, small circles, clipping at the image edge and empty boxes.
 */
#include "Canvas.h"

#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

using vcl::Canvas;

namespace {

// qRgb sets alpha to 255, which is also what pixel() returns for an RGB32 image, so these compare
// with pixels directly.
const QRgb kPaper = qRgb(255, 255, 255);
const QRgb kPen = qRgb(255, 0, 0);
const QRgb kFill = qRgb(0, 0, 255);

enum class Shape { Rectangle, RoundRect, Ellipse };

struct ShapeCase {
    const char* name;
    Shape shape;
    QRect box; // left, top, width, height of the bounding box
    // Draw passes the corner sizes on for RoundRect alone.
    int cornerWidth = 0;
    int cornerHeight = 0;
};

QImage Draw(const ShapeCase& c, bool pen, QSize imageSize = QSize(48, 40)) {
    QImage image(imageSize, QImage::Format_RGB32);
    image.fill(kPaper);
    Canvas canvas(image);
    canvas.SetPen({QColor::fromRgb(kPen), pen ? vcl::psSolid : vcl::psClear});
    canvas.SetBrush({QColor::fromRgb(kFill)});
    const int l = c.box.x(), t = c.box.y();
    // The canvas takes exclusive edges: left 2 and width 10 give 12, while QRect::right() would
    // give 11. Negative sizes give an inverted box.
    const int r = l + c.box.width(), b = t + c.box.height();
    switch (c.shape) {
    case Shape::Rectangle:
        canvas.Rectangle(l, t, r, b);
        break;
    case Shape::RoundRect:
        canvas.RoundRect(l, t, r, b, c.cornerWidth, c.cornerHeight);
        break;
    case Shape::Ellipse:
        canvas.Ellipse(l, t, r, b);
        break;
    }
    return image;
}

// A point outside the image counts as paper, so neighbour checks need no bounds test of their own;
// the contains check must stay ahead of pixel().
bool Painted(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && image.pixel(x, y) != kPaper;
}

// A null QRect is the neutral start of the union, so an image without ink returns a null
// rectangle.
QRect PaintedBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Painted(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// GoogleTest finds this through the namespace of ShapeCase and prints the case's name instead of
// its raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapeTest, FillsExactlyItsBoundingBoxRightAndBottomExcluded) {
    const QImage image = Draw(GetParam(), true);
    EXPECT_EQ(PaintedBounds(image), GetParam().box);
}

TEST_P(CanvasShapeTest, PenLiesOnTheOutermostPixelsAndEnclosesTheFill) {
    const QImage image = Draw(GetParam(), true);
    const QRect box = GetParam().box;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!Painted(image, x, y))
                continue;
            const bool onBoxEdge =
                x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            // Only the four direct neighbours count: a pixel that meets the background just
            // diagonally must already be fill.
            const bool besideBackground = !Painted(image, x - 1, y) || !Painted(image, x + 1, y) ||
                                          !Painted(image, x, y - 1) || !Painted(image, x, y + 1);
            if (onBoxEdge || besideBackground)
                EXPECT_EQ(image.pixel(x, y), kPen) << "outline pixel " << x << "," << y;
            else
                EXPECT_EQ(image.pixel(x, y), kFill) << "inner pixel " << x << "," << y;
        }
    }
}

TEST_P(CanvasShapeTest, IsOneConvexRunPerRowAndSymmetricInItsBox) {
    const QImage image = Draw(GetParam(), true);
    const QRect box = GetParam().box;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int runs = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            // A run is counted at its left end, where ink follows paper; a gap inside a row would
            // start a second run.
            if (Painted(image, x, y) && !Painted(image, x - 1, y))
                ++runs;
            // For left 2 and right 11, column 3 mirrors to 10.
            const int mirrorX = box.left() + box.right() - x;
            const int mirrorY = box.top() + box.bottom() - y;
            EXPECT_EQ(image.pixel(x, y), image.pixel(mirrorX, y)) << x << "," << y;
            EXPECT_EQ(image.pixel(x, y), image.pixel(x, mirrorY)) << x << "," << y;
        }
        EXPECT_EQ(runs, 1) << "row " << y;
    }
}

TEST_P(CanvasShapeTest, ClearedPenFillsTheSameShapeWithTheBrushOnly) {
    const QImage outlined = Draw(GetParam(), true);
    const QImage filled = Draw(GetParam(), false);
    // The scan covers the whole image, not just the box, so stray ink outside it is compared too.
    for (int y = 0; y < filled.height(); ++y) {
        for (int x = 0; x < filled.width(); ++x) {
            ASSERT_EQ(Painted(filled, x, y), Painted(outlined, x, y)) << x << "," << y;
            if (Painted(filled, x, y)) {
                EXPECT_EQ(filled.pixel(x, y), kFill) << x << "," << y;
            }
        }
    }
}

// Each box must lie inside Draw's default 48 x 40 image, or its painted bounds would be cut off;
// the furthest reach is column 41 and row 31. The names become test names, so they must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasShapeTest,
    ::testing::Values(ShapeCase{"Rectangle10x6", Shape::Rectangle, {2, 3, 10, 6}},
                      ShapeCase{"Rectangle1x1", Shape::Rectangle, {5, 5, 1, 1}},
                      ShapeCase{"Rectangle2x2", Shape::Rectangle, {5, 5, 2, 2}},
                      ShapeCase{"EllipsePin6", Shape::Ellipse, {8, 6, 6, 6}},
                      ShapeCase{"EllipsePin4", Shape::Ellipse, {8, 6, 4, 4}},
                      ShapeCase{"Ellipse5x7", Shape::Ellipse, {3, 4, 5, 7}},
                      ShapeCase{"Ellipse31x17", Shape::Ellipse, {1, 2, 31, 17}},
                      ShapeCase{"EllipseFlat40x2", Shape::Ellipse, {2, 10, 40, 2}},
                      ShapeCase{"EllipseTall3x30", Shape::Ellipse, {10, 2, 3, 30}},
                      ShapeCase{"Ellipse1x1", Shape::Ellipse, {7, 7, 1, 1}},
                      ShapeCase{"RoundRectBody", Shape::RoundRect, {1, 1, 32, 16}, 9, 9},
                      ShapeCase{"RoundRectWideCorners", Shape::RoundRect, {4, 4, 20, 10}, 12, 4},
                      ShapeCase{
                          "RoundRectCornersBeyondBox", Shape::RoundRect, {4, 4, 8, 6}, 30, 30},
                      ShapeCase{"RoundRectNoCorners", Shape::RoundRect, {4, 4, 8, 6}, 0, 0}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(CanvasTest, RectangleOutlineRunsAlongTheLastColumnAndRowInsideTheBox) {
    const QImage image = Draw({"", Shape::Rectangle, {2, 3, 10, 6}}, true);
    EXPECT_EQ(image.pixel(11, 5), kPen);   // right - 1
    EXPECT_EQ(image.pixel(6, 8), kPen);    // bottom - 1
    EXPECT_EQ(image.pixel(12, 5), kPaper); // right excluded
    EXPECT_EQ(image.pixel(6, 9), kPaper);  // bottom excluded
    // One step in from the corner pixels 2, 3 and 11, 8, so the outline is one pixel wide.
    EXPECT_EQ(image.pixel(3, 4), kFill);
    EXPECT_EQ(image.pixel(10, 7), kFill);
}

TEST(CanvasTest, SmallCirclesAreRoundAndSymmetricAboutTheirDiagonal) {
    for (int size = 1; size <= 14; ++size) {
        const QImage image = Draw({"", Shape::Ellipse, {3, 3, size, size}}, true);
        int painted = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // In a square box, swapping x and y must not change a circle.
                EXPECT_EQ(image.pixel(3 + x, 3 + y), image.pixel(3 + y, 3 + x))
                    << "size " << size << " at " << x << "," << y;
                painted += Painted(image, 3 + x, 3 + y) ? 1 : 0;
            }
        }
        // Smaller circles may fill their box's corners, so these checks start at 4.
        if (size >= 4) {
            EXPECT_FALSE(Painted(image, 3, 3)) << "size " << size << ": corner must stay clear";
            EXPECT_LT(painted, size * size) << "size " << size;
        }
    }
}

TEST(CanvasTest, RoundRectCornersFollowTheCornerEllipse) {
    const QImage image = Draw({"", Shape::RoundRect, {1, 1, 32, 16}, 9, 9}, true);
    EXPECT_FALSE(Painted(image, 1, 1));
    EXPECT_FALSE(Painted(image, 32, 16));
    // Past the corner ellipse's half width the edges are straight.
    for (int x = 1 + 9 / 2 + 1; x < 33 - 9 / 2 - 1; ++x) {
        // 9 / 2 is 4 in whole numbers, so x runs from 6 to 27.
        EXPECT_EQ(image.pixel(x, 1), kPen) << x;
        EXPECT_EQ(image.pixel(x, 16), kPen) << x;
    }
    // Likewise y runs from 6 to 11.
    for (int y = 1 + 9 / 2 + 1; y < 17 - 9 / 2 - 1; ++y) {
        EXPECT_EQ(image.pixel(1, y), kPen) << y;
        EXPECT_EQ(image.pixel(32, y), kPen) << y;
    }
}

TEST(CanvasTest, ShapesReachingPastTheImageDrawTheirVisiblePart) {
    // The box spans -4 to 5 both ways, so only its right and bottom outline falls inside the
    // image.
    const QImage image = Draw({"", Shape::Rectangle, {-4, -4, 10, 10}}, true, QSize(8, 8));
    EXPECT_EQ(image.pixel(0, 0), kFill);
    EXPECT_EQ(image.pixel(5, 2), kPen);
    EXPECT_EQ(image.pixel(6, 6), kPaper);
}

TEST(CanvasTest, EmptyOrInvertedBoxesDrawNothing) {
    EXPECT_TRUE(PaintedBounds(Draw({"", Shape::Rectangle, {5, 5, 0, 4}}, true)).isNull());
    // Here the bottom edge is 5 - 3 = 2, above the top at 5.
    EXPECT_TRUE(PaintedBounds(Draw({"", Shape::Ellipse, {5, 5, 4, -3}}, true)).isNull());
    EXPECT_TRUE(PaintedBounds(Draw({"", Shape::RoundRect, {5, 5, -2, 4}, 3, 3}, true)).isNull());
}

} // namespace
