#include "Canvas.h"
#include "DoubleScaleFixture.h"
#include "TBoardHighlight.h"
#include "TBoardImage.h"
#include "TJumperPainter.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

const QRgb kBackground = qRgb(10, 200, 30);
const QRgb kGray = qRgb(0x80, 0x80, 0x80);
const QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb kMaroon = qRgb(0x80, 0x00, 0x00);
const QRgb kBlack = qRgb(0, 0, 0);

QRect BoundsOf(const QImage& image, QRgb color, QRect area = {}) {
    if (area.isNull())
        area = image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The boxes of the pins in the order of the row: runs of columns (or of rows, for a drawing
// on its side) that hold pin colour.
std::vector<QRect> PinBoxes(const QImage& image) {
    const bool sideways = image.height() > image.width();
    const int length = sideways ? image.height() : image.width();
    const auto slice = [&](int i) {
        return sideways ? QRect(0, i, image.width(), 1) : QRect(i, 0, 1, image.height());
    };
    std::vector<QRect> boxes;
    int runStart = -1;
    for (int i = 0; i <= length; ++i) {
        const bool pin = i < length && !BoundsOf(image, kYellow, slice(i)).isNull();
        if (pin && runStart < 0)
            runStart = i;
        if (!pin && runStart >= 0) {
            boxes.push_back(BoundsOf(image, kYellow, slice(runStart) | slice(i - 1)));
            runStart = -1;
        }
    }
    return boxes;
}

QRect Scaled(const QRect& rect, int factor) {
    return QRect(rect.x() * factor, rect.y() * factor, rect.width() * factor,
                 rect.height() * factor);
}

struct JumperCase {
    const char* name;
    bool threePin;
    int state; // two-pin: closed; three-pin: TJumperState
    TOrientationType orientation;
};

void PrintTo(const JumperCase& c, std::ostream* out) {
    *out << c.name;
}

QImage RenderJumper(const JumperCase& c, qreal ratio) {
    const TJumperColors colors{QColor::fromRgb(kBackground), QColor::fromRgb(kGray),
                               QColor::fromRgb(kYellow), QColor::fromRgb(kMaroon)};
    const QSize size = c.threePin ? QSize(43, 18) : QSize(34, 18);
    return TJumperPainter::Render(
        c.orientation, TJumperPainter::WorkSize(c.orientation, size), colors.Background,
        [&](vcl::Canvas& canvas, int w, int h) {
            if (c.threePin)
                TJumperPainter::ThreePinBody(canvas, w, h, colors,
                                             static_cast<TJumperState>(c.state));
            else
                TJumperPainter::TwoPinBody(canvas, w, h, colors, c.state != 0);
        },
        ratio);
}

class JumperAtDoubleDensity : public ::testing::TestWithParam<JumperCase> {};

// At ratio 2 every shape covers exactly twice the logical box in each direction: pins, body,
// shunt and outline keep their proportions and places, only sharper.
TEST_P(JumperAtDoubleDensity, ShapesKeepTheirBoxesScaledByTwo) {
    const QImage logical = RenderJumper(GetParam(), 1.0);
    const QImage dense = RenderJumper(GetParam(), 2.0);
    ASSERT_EQ(dense.size(), logical.size() * 2);
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(logical.size()));

    for (const QRgb color : {kGray, kMaroon, kBlack})
        EXPECT_EQ(BoundsOf(dense, color), Scaled(BoundsOf(logical, color), 2))
            << "colour " << std::hex << color;
    const std::vector<QRect> pins = PinBoxes(logical);
    const std::vector<QRect> densePins = PinBoxes(dense);
    ASSERT_EQ(densePins.size(), pins.size());
    ASSERT_GE(pins.size(), 2u);
    for (size_t i = 0; i < pins.size(); ++i)
        EXPECT_EQ(densePins[i], Scaled(pins[i], 2)) << "pin " << i;
}

INSTANTIATE_TEST_SUITE_P(Jumpers, JumperAtDoubleDensity,
                         ::testing::Values(JumperCase{"TwoPinOpen", false, 0, otUp},
                                           JumperCase{"TwoPinClosed", false, 1, otUp},
                                           JumperCase{"TwoPinClosedLeft", false, 1, otLeft},
                                           JumperCase{"ThreePinLeft", true, jsLeft, otUp},
                                           JumperCase{"ThreePinRightDown", true, jsRight, otDown},
                                           JumperCase{"ThreePinOpenRight", true, jsOpen, otRight}),
                         [](const ::testing::TestParamInfo<JumperCase>& info) {
                             return info.param.name;
                         });

// The outline is one logical pixel wide: two device pixels at ratio 2.
TEST(JumperAtDoubleDensity, OutlineIsOneLogicalPixelWide) {
    const QImage dense = RenderJumper({"TwoPinClosed", false, 1, otUp}, 2.0);
    const int middle = dense.height() / 2;
    EXPECT_EQ(dense.pixel(0, middle), kBlack);
    EXPECT_EQ(dense.pixel(1, middle), kBlack);
    EXPECT_EQ(dense.pixel(2, middle), kMaroon);
    EXPECT_EQ(dense.pixel(dense.width() - 2, middle), kBlack);
    EXPECT_EQ(dense.pixel(dense.width() - 3, middle), kMaroon);
}

// A window with a 300 x 200 board image that stretches its picture, not yet shown.
TBoardImage* NewBoardImage() {
    auto* window = new QWidget;
    window->resize(320, 220);
    auto* board = new TBoardImage(window);
    board->SetCenterOnForm(false);
    board->SetAutoSize(false);
    board->SetStretch(true);
    board->setGeometry(10, 10, 300, 200);
    return board;
}

// Widgets on a screen of scale 2.
class HiDpiWidgets : public DoubleScaleFixture {};

TEST_F(HiDpiWidgets, JumperPaintsAtDeviceResolution) {
    auto* window = new QWidget;
    window->resize(100, 60);
    auto* jumper = new TThreeJumper(window);
    jumper->move(10, 10);
    jumper->SetJumperState(jsLeft);
    window->show();
    ASSERT_TRUE(testsupport::WaitUntil([jumper] { return jumper->Painted(); }));

    EXPECT_EQ(jumper->size(), QSize(43, 18)) << "the logical size stays the layout's";
    EXPECT_EQ(jumper->FinalBitmap().size(), QSize(86, 36));
    EXPECT_EQ(jumper->FinalBitmap().devicePixelRatio(), 2.0);
    // What reaches the screen is the device-resolution drawing, not a blown-up one. The only
    // control of its window takes the focus, whose mark is no part of the drawing.
    jumper->clearFocus();
    const QImage shown = jumper->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(86, 36));
    const QImage expected = RenderJumper({"ThreePinLeft", true, jsLeft, otUp}, 2.0);
    EXPECT_EQ(PinBoxes(shown), PinBoxes(expected));
    EXPECT_EQ(BoundsOf(shown, kMaroon), BoundsOf(expected, kMaroon));
}

// The circle's images are device-sized copies of the photograph under it, tinted with the
// ellipse inscribed in the device rectangle.
TEST_F(HiDpiWidgets, CircleTintsAtDeviceResolutionOverItsPlace) {
    TBoardImage* board = NewBoardImage();
    QWidget* window = board->window();
    // A picture at device resolution whose every pixel tells its own place.
    QImage photo(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256)));
    board->Picture()->SetImage(photo);
    auto* circle = new TBoardHighlight(board);
    circle->setGeometry(101, 51, 40, 20);
    window->show();
    ASSERT_TRUE(testsupport::WaitUntil([circle] { return circle->ImagesBuilt(); }));

    const QImage& rest = circle->RestImage();
    ASSERT_EQ(rest.size(), QSize(80, 40));
    EXPECT_EQ(rest.devicePixelRatio(), 2.0);
    // Corners lie outside the ellipse: the photograph's own device pixels under the circle.
    EXPECT_EQ(rest.pixel(0, 0), photo.pixel(202, 102));
    EXPECT_EQ(rest.pixel(79, 39), photo.pixel(281, 141));

    // The tint is the same function over the device rectangle: ring and disc in proportion.
    QImage expected = photo.copy(202, 102, 80, 40);
    expected.setDevicePixelRatio(2.0);
    TintEllipse(expected, 79, 39, circle->RestStrength(), circle->HighlightColor(), false);
    EXPECT_EQ(rest.convertToFormat(QImage::Format_RGB32), expected);
}

} // namespace

// A picture with a finer rendering shows that at device resolution, not the enlarged picture;
// the circles, which copy the board's surface, take the finer pixels too.
TEST_F(HiDpiWidgets, BoardShowsTheFinerRenderingOfItsPicture) {
    TBoardImage* board = NewBoardImage();
    QWidget* window = board->window();
    QImage coarse(300, 200, QImage::Format_RGB32);
    coarse.fill(qRgb(90, 90, 90));
    board->Picture()->SetImage(coarse);
    // Fine stripes one device pixel wide: an enlarged picture can never show them.
    QImage fine(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < fine.height(); ++y)
        for (int x = 0; x < fine.width(); ++x)
            fine.setPixel(x, y, x % 2 == 0 ? qRgb(250, 250, 250) : qRgb(0, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(fine.save(&buffer, "JPG", 100));
    board->Picture()->SetDetailJpeg(jpeg);
    auto* circle = new TBoardHighlight(board);
    circle->setGeometry(101, 51, 40, 20);
    window->show();
    ASSERT_TRUE(testsupport::WaitUntil([circle] { return circle->ImagesBuilt(); }));

    const QImage decoded = board->Picture()->DetailImage();
    ASSERT_EQ(decoded.size(), QSize(600, 400));
    const QImage surface = board->Surface(board->rect());
    ASSERT_EQ(surface.size(), QSize(600, 400));
    EXPECT_EQ(surface.convertToFormat(QImage::Format_RGB32), decoded);
    const QImage& rest = circle->RestImage();
    EXPECT_EQ(rest.pixel(0, 0), decoded.pixel(202, 102));
    EXPECT_EQ(rest.pixel(1, 0), decoded.pixel(203, 102));
    EXPECT_NE(rest.pixel(0, 0), rest.pixel(1, 0)) << "the stripes survive in the circle's copy";
}

namespace {

QByteArray JpegOf(const QImage& image) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return jpeg;
}

// A picture whose every pixel tells its own place.
QImage PlacePattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    return image;
}

} // namespace

// At either density (this runs at scale 1 and in the scale-2 entry) the board decodes only the
// rendering the screen shows, draws from those decoded pixels without a copy of its own, and
// paints exactly what it painted from a copy that carried the screen's pixel ratio.
TEST(BoardPaintsOneRendering, PixelForPixelFromTheDecodedPixels) {
    const qreal ratio = qApp->devicePixelRatio();
    TBoardImage* board = NewBoardImage();
    board->Picture()->SetJpeg(readers::PendingJpeg(JpegOf(PlacePattern(300, 200))));
    board->Picture()->SetDetailJpeg(JpegOf(PlacePattern(600, 400)));
    const QImage shot = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), (QSizeF(300, 200) * ratio).toSize());

    const bool dense = ratio > 1.0;
    EXPECT_EQ(board->Picture()->ImageDecoded(), !dense);
    EXPECT_EQ(board->Picture()->DetailDecoded(), dense);
    const QImage& shown = dense ? board->Picture()->DetailImage() : board->Picture()->Image();
    EXPECT_FALSE(shown.isDetached()) << "the board draws from the decoded pixels, not a copy";

    QImage copy = shown.copy();
    copy.setDevicePixelRatio(ratio);
    QImage before(shot.size(), QImage::Format_RGB32);
    before.setDevicePixelRatio(ratio);
    before.fill(Qt::white);
    QPainter(&before).drawImage(QPoint(0, 0), copy);
    EXPECT_EQ(shot, before);
    // A circle's first paint takes the same pixels from a composition of its own area only.
    const QRect area(101, 51, 40, 20);
    const QImage part = board->Surface(area);
    EXPECT_EQ(part.size(), (QSizeF(area.size()) * ratio).toSize());
    EXPECT_EQ(part.convertToFormat(QImage::Format_RGB32),
              before.copy(QRectF(QRectF(area).topLeft() * ratio, part.size()).toRect()));
    testsupport::DeleteAllTopLevelWidgets();
}
