/*
 * Exercises live TTwoJumper and TThreeJumper widgets: their defaults, drawing, mouse handling and
 * the size change that follows a quarter turn. JumperFixture creates a hidden host window; tests
 * put controls in it, show it, then change a property or send input. Grab paints a widget at once
 * without running the event loop, while qWait and WaitUntil let queued paints and resizes happen,
 * and the swap tests depend on that difference. Expected pictures are drawn through TJumperPainter
 * or given as pixel boxes, so the control is held to the same geometry as the painter.
 */
#include "Canvas.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// qRgb sets the alpha to 0xFF, which is also what pixel() returns for an RGB32 image, so these
// values compare directly with grabbed pixels. They are the default base, pin and shunt colours,
// so a picture can be searched for one part at a time.
const QRgb kGray = qRgb(0x80, 0x80, 0x80);
const QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb kMaroon = qRgb(0x80, 0x00, 0x00);

// Read from the application palette at every call, so the expected background follows the style
// the tests run under.
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // The counter sees events only from here on, so it must be created after the paints that
    // should not count. Qt drops the filter when the counter is destroyed, so it may go before the
    // widget does.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    // A filter runs before the widget handles the event. Returning false passes the event on, so
    // the widget still paints while being counted; returning true would swallow the paint.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// Unites a 1 by 1 box for each matching pixel. A null QRect adds nothing to a union, so the first
// hit sets the box, and without a hit the result stays null, which a caller can test with
// isNull(). bottom() and right() are the last row and column inside a QRect, hence the <= in the
// loops. The area must lie within the image, as pixel() has no valid result outside it.
QRect BoundsOf(const QImage& image, QRgb color, QRect area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// grab() paints the widget synchronously, even a hidden one, so calling this also moves the
// control's own paint state on. The conversion gives the pictures one known format for comparing
// pixels and whole images.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A host window for the controls; each test starts and ends without top-level windows.
class JumperFixture : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so the test body is skipped, but TearDown still runs.
    // FHost stays hidden so that a test can build its children first and have them shown together
    // with it.
    void SetUp() override {
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());
        FHost = new QWidget;
        FHost->resize(240, 160);
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    // ASSERT macros return from the function they stand in, so it has to be void. A failure ends
    // ShowHost alone; its caller carries on with the failure recorded.
    void ShowHost() {
        FHost->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FHost));
    }
    // The jumper is added before the host is shown, because a child added to a visible parent
    // stays hidden until it is shown itself. The wait puts the first paint behind us: a sideways
    // orientation set before it keeps the size, one set after it swaps width and height. The wait
    // uses EXPECT since a method that returns a value can't hold an ASSERT. The host owns the
    // jumper.
    template <class TJumper> TJumper* ShownJumper() {
        auto* jumper = new TJumper(FHost);
        jumper->move(20, 20);
        ShowHost();
        EXPECT_TRUE(testsupport::WaitUntil([&] { return jumper->Painted(); }));
        return jumper;
    }

    QWidget* FHost = nullptr;
};

using JumperControlTest = JumperFixture;

// The jumper has no parent and is not shown, so Painted() stays false until Grab paints it. The
// state checks must therefore come before the Grab at the end.
TEST_F(JumperControlTest, NewTwoPinJumperIsOpenUprightGreyAndYellowWithBlackOutlines) {
    TTwoJumper jumper;
    EXPECT_EQ(jumper.size(), QSize(34, 18));
    EXPECT_FALSE(jumper.Closed());
    EXPECT_EQ(jumper.Orientation(), otUp);
    EXPECT_EQ(jumper.BorderStyle(), vcl::bsSingle);
    EXPECT_EQ(jumper.BaseColor().rgb(), kGray);
    EXPECT_EQ(jumper.PinColor().rgb(), kYellow);
    EXPECT_EQ(jumper.JumperColor().rgb(), kMaroon);
    EXPECT_FALSE(jumper.Painted());
    EXPECT_FALSE(jumper.SwapPending());
    // Reached with Tab; a click moves the shunt without taking the focus.
    EXPECT_EQ(jumper.focusPolicy(), Qt::TabFocus);
    EXPECT_FALSE(jumper.testAttribute(Qt::WA_NativeWindow));

    // The painted control is exactly the drawing the painter composes on button face.
    const QImage expected =
        TJumperPainter::Render(otUp, {34, 18}, ButtonFace(), [](vcl::Canvas& canvas, int w, int h) {
            // The list gives the background, base, pin and shunt colours, then the border style;
            // the final false selects the open drawing.
            TJumperPainter::TwoPinBody(canvas, w, h,
                                       {ButtonFace(), QColor::fromRgb(kGray),
                                        QColor::fromRgb(kYellow), QColor::fromRgb(kMaroon),
                                        vcl::bsSingle},
                                       false);
        });
    // Compares whole images, so a single differing pixel or a different size fails.
    EXPECT_EQ(Grab(&jumper), expected);
    EXPECT_TRUE(jumper.Painted());
}

// Pixel (0, 0) lies outside the rounded body, and column 15 falls in the gap between the first two
// pins, so it shows the base. The pins fill columns 7 to 12, 18 to 23 and 30 to 35, so their
// common box starts at 7 and is 35 - 7 + 1 = 29 wide. A null box for maroon means that no shunt is
// drawn.
TEST_F(JumperControlTest, NewThreePinJumperIsOpenUprightAndMayOpen) {
    TThreeJumper jumper;
    EXPECT_EQ(jumper.size(), QSize(43, 18));
    EXPECT_EQ(jumper.JumperState(), jsOpen);
    EXPECT_TRUE(jumper.AllowOpen());
    EXPECT_EQ(jumper.Orientation(), otUp);
    EXPECT_EQ(jumper.BorderStyle(), vcl::bsSingle);
    const QImage image = Grab(&jumper);
    EXPECT_EQ(image.pixel(0, 0), ButtonFace().rgb());
    EXPECT_EQ(image.pixel(15, 9), kGray);
    EXPECT_EQ(BoundsOf(image, kYellow, image.rect()), QRect(7, 6, 29, 6));
    EXPECT_TRUE(BoundsOf(image, kMaroon, image.rect()).isNull());
}

// A panel of a class derived from the radio panel: not a radio panel by exact class.
class TDerivedRadioPanel : public TRadioPanel {
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

// The body of an open jumper leaves the corner free, so pixel (0, 0) shows which background was
// chosen. The plain widget has the same green as its window colour and the derived panel has it
// through SetColor, yet both give button face: the parent's exact class decides, not its colour.
// The host stays hidden, which is enough for grab(), and the jumpers created inside the
// expressions belong to their parents.
TEST_F(JumperControlTest, BackgroundIsTheRadioPanelsColourOnlyOnAnExactRadioPanel) {
    const QColor green(20, 160, 40);
    auto* plain = new QWidget(FHost);
    QPalette colors = plain->palette();
    colors.setColor(QPalette::Window, green);
    plain->setPalette(colors);
    auto* panel = new TRadioPanel(FHost);
    panel->SetColor(green);
    auto* derived = new TDerivedRadioPanel(FHost);
    derived->SetColor(green);

    EXPECT_EQ(Grab(new TTwoJumper(plain)).pixel(0, 0), ButtonFace().rgb());
    EXPECT_EQ(Grab(new TTwoJumper(panel)).pixel(0, 0), green.rgb());
    EXPECT_EQ(Grab(new TThreeJumper(panel)).pixel(0, 0), green.rgb());
    EXPECT_EQ(Grab(new TTwoJumper(derived)).pixel(0, 0), ButtonFace().rgb());
}

// A change the drawing shows, made after the first paint; the next paint must show it.
struct RedrawCase {
    const char* name;
    // Receives the jumper, the panel it starts on and a plain widget it can be moved to.
    std::function<void(TTwoJumper&, TRadioPanel&, QWidget& elsewhere)> change;
    // Size, background and pin colour of the expected picture after the change; orientation, base
    // colour, border and open state keep their defaults.
    QSize size;
    QColor background;
    QColor pin;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case name in
// failures. Without it the struct would appear as raw bytes.
void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.name;
}

// JumperFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class JumperRedrawTest : public JumperFixture, public ::testing::WithParamInterface<RedrawCase> {};

// Paints the jumper once so that a finished drawing exists, applies the change, then compares the
// next Grab with a fresh drawing from the painter. A control that went on showing its earlier
// drawing would fail.
TEST_P(JumperRedrawTest, TheNextPaintShowsTheChangedDrawing) {
    const RedrawCase& c = GetParam();
    auto* panel = new TRadioPanel(FHost);
    panel->SetColor(QColor(20, 160, 40));
    auto* jumper = new TTwoJumper(panel);
    // A plain parent of the panel's colour: only the parent's class tells the backgrounds apart.
    auto* elsewhere = new QWidget(FHost);
    QPalette colors = elsewhere->palette();
    colors.setColor(QPalette::Window, panel->Color());
    elsewhere->setPalette(colors);
    // The focus stays off the jumper, whose focus mark is no part of the drawing.
    elsewhere->setFocusPolicy(Qt::StrongFocus);
    // Set while the host is still hidden; Qt remembers the choice and gives this widget the focus
    // once the window becomes active.
    elsewhere->setFocus();
    panel->show();
    ShowHost();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return jumper->Painted(); }));
    const QImage before = Grab(jumper);
    c.change(*jumper, *panel, *elsewhere);
    const QImage expected =
        TJumperPainter::Render(otUp, c.size, c.background, [&](vcl::Canvas& canvas, int w, int h) {
            TJumperPainter::TwoPinBody(canvas, w, h,
                                       {c.background, QColor::fromRgb(kGray), c.pin,
                                        QColor::fromRgb(kMaroon), vcl::bsSingle},
                                       false);
        });
    // If the change left the picture as it was, an outdated drawing would pass the next check too,
    // so the case must first prove that the two pictures differ.
    ASSERT_NE(before, expected);
    EXPECT_EQ(Grab(jumper), expected);
}

// In PanelColour the jumper itself gets no call at all, only its parent changes, and it must still
// take up the new background. Each case alters one thing, so the other expected values are those
// of the starting picture.
INSTANTIATE_TEST_SUITE_P(
    Changes, JumperRedrawTest,
    ::testing::Values(RedrawCase{"PanelColour",
                                 [](auto&, auto& panel, auto&) { panel.SetColor(Qt::blue); },
                                 {34, 18},
                                 Qt::blue,
                                 QColor::fromRgb(kYellow)},
                      RedrawCase{"MovedOffThePanel",
                                 [](auto& jumper, auto&, auto& elsewhere) {
                                     // setParent() hides a widget, so it needs its own show()
                                     // afterwards. Both parents are the same green, so the
                                     // expected switch to button face can come only from the
                                     // change in the parent's class.
                                     jumper.setParent(&elsewhere);
                                     jumper.show();
                                 },
                                 {34, 18},
                                 ButtonFace(),
                                 QColor::fromRgb(kYellow)},
                      RedrawCase{"Resized",
                                 [](auto& jumper, auto&, auto&) { jumper.resize(50, 12); },
                                 {50, 12},
                                 QColor(20, 160, 40),
                                 QColor::fromRgb(kYellow)},
                      RedrawCase{"PinColour",
                                 [](auto& jumper, auto&, auto&) { jumper.SetPinColor(Qt::white); },
                                 {34, 18},
                                 QColor(20, 160, 40),
                                 Qt::white}),
    [](const ::testing::TestParamInfo<RedrawCase>& info) { return info.param.name; });

// cacheKey() identifies the contents of a QImage: an equal key after a paint means the stored
// drawing was left alone, a new key that it was made again. The first Grab brings the drawing up
// to date before its key is taken. Moving the focus must leave the key as it is, while closing the
// jumper must change it.
TEST_F(JumperControlTest, APaintWithNothingChangedReusesTheDrawing) {
    auto* jumper = ShownJumper<TTwoJumper>();
    Grab(jumper);
    const qint64 drawing = jumper->FinalBitmap().cacheKey();
    jumper->setFocus(Qt::TabFocusReason);
    Grab(jumper);
    EXPECT_EQ(jumper->FinalBitmap().cacheKey(), drawing) << "the focus mark is no part of it";
    jumper->SetClosed(true);
    Grab(jumper);
    EXPECT_NE(jumper->FinalBitmap().cacheKey(), drawing);
}

struct WriteCase {
    const char* name;
    // Must fit the casts used in prepare and write: Two needs false here, Three needs true.
    bool threePin;
    std::function<void(TJumperBase&)> prepare; // applied before counting
    std::function<void(TJumperBase&)> write;
    // True expects at least one paint after the write, false expects none.
    bool repaints;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

// A reference cast throws std::bad_cast when the jumper is of the other kind, so a case with the
// wrong threePin fails at once.
TTwoJumper& Two(TJumperBase& jumper) {
    return dynamic_cast<TTwoJumper&>(jumper);
}
TThreeJumper& Three(TJumperBase& jumper) {
    return dynamic_cast<TThreeJumper&>(jumper);
}
// For cases without preparation; calling an empty std::function would throw instead.
void Nothing(TJumperBase&) {}

class JumperWriteTest : public JumperFixture, public ::testing::WithParamInterface<WriteCase> {};

// Writes a property from code, then watches for paints while events run. The click handler is
// installed as well, to show that it answers input and not property writes.
TEST_P(JumperWriteTest, WritesRepaintOnlyOnChangeAndNeverFireOnClick) {
    const WriteCase& c = GetParam();
    // The branches have different pointer types, so one is cast to the common base and the other
    // converts to it.
    TJumperBase* jumper = c.threePin ? static_cast<TJumperBase*>(ShownJumper<TThreeJumper>())
                                     : ShownJumper<TTwoJumper>();
    int clicks = 0;
    jumper->SetOnClick([&](QObject*) { ++clicks; });
    c.prepare(*jumper);
    // Lets paints still queued from the first showing or from prepare be delivered before counting
    // starts; otherwise they would be credited to the write.
    QTest::qWait(20);
    PaintCounter counter(jumper);
    c.write(*jumper);
    if (c.repaints)
        EXPECT_TRUE(testsupport::WaitUntil([&] { return counter.Paints > 0; }));
    else {
        // A paint that doesn't come gives no signal to wait for, so events simply run for 50 ms
        // and the count must still be zero.
        QTest::qWait(50);
        EXPECT_EQ(counter.Paints, 0);
    }
    EXPECT_EQ(clicks, 0);
}

// The cases ending in Same write the value a new jumper already holds. In JumperStateOpenRefused,
// prepare turns AllowOpen off, which moves the open shunt to jsLeft before counting, and the
// jsOpen write is then dropped without a paint. AllowOpenChanged does repaint, because that same
// move happens while paints are counted.
INSTANTIATE_TEST_SUITE_P(
    Properties, JumperWriteTest,
    ::testing::Values(
        WriteCase{"ClosedChanged", false, Nothing, [](auto& j) { Two(j).SetClosed(true); }, true},
        WriteCase{"ClosedSame", false, Nothing, [](auto& j) { Two(j).SetClosed(false); }, false},
        WriteCase{"BaseColorChanged", false, Nothing, [](auto& j) { j.SetBaseColor(Qt::red); },
                  true},
        WriteCase{"BaseColorSame", false, Nothing,
                  [](auto& j) { j.SetBaseColor(QColor::fromRgb(kGray)); }, false},
        WriteCase{"PinColorChanged", true, Nothing, [](auto& j) { j.SetPinColor(Qt::white); },
                  true},
        WriteCase{"JumperColorChanged", true, Nothing, [](auto& j) { j.SetJumperColor(Qt::blue); },
                  true},
        WriteCase{"JumperColorSame", true, Nothing,
                  [](auto& j) { j.SetJumperColor(QColor::fromRgb(kMaroon)); }, false},
        WriteCase{"BorderStyleChanged", false, Nothing,
                  [](auto& j) { j.SetBorderStyle(vcl::bsNone); }, true},
        WriteCase{"BorderStyleSame", true, Nothing,
                  [](auto& j) { j.SetBorderStyle(vcl::bsSingle); }, false},
        WriteCase{"OrientationChanged", true, Nothing, [](auto& j) { j.SetOrientation(otDown); },
                  true},
        WriteCase{"OrientationSame", false, Nothing, [](auto& j) { j.SetOrientation(otUp); },
                  false},
        WriteCase{"JumperStateChanged", true, Nothing,
                  [](auto& j) { Three(j).SetJumperState(jsRight); }, true},
        WriteCase{"JumperStateSame", true, Nothing,
                  [](auto& j) { Three(j).SetJumperState(jsOpen); }, false},
        WriteCase{"JumperStateOpenRefused", true, [](auto& j) { Three(j).SetAllowOpen(false); },
                  [](auto& j) { Three(j).SetJumperState(jsOpen); }, false},
        WriteCase{"AllowOpenChanged", true, Nothing, [](auto& j) { Three(j).SetAllowOpen(false); },
                  true},
        WriteCase{"AllowOpenSame", true, Nothing, [](auto& j) { Three(j).SetAllowOpen(true); },
                  false}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

struct AllowOpenCase {
    const char* name;
    // Set while AllowOpen still has its default of true, so jsOpen is accepted here.
    TJumperState start;
    // Applied after start: with false, a jsOpen start has already become jsLeft by the time write
    // runs.
    bool startAllowOpen;
    std::function<void(TThreeJumper&)> write;
    TJumperState expected;
};

void PrintTo(const AllowOpenCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no host window, since the state rules work on a local jumper that is not shown or painted.
class AllowOpenTest : public ::testing::TestWithParam<AllowOpenCase> {};

TEST_P(AllowOpenTest, OpenIsReachableOnlyWhileAllowed) {
    const AllowOpenCase& c = GetParam();
    TThreeJumper jumper;
    jumper.SetJumperState(c.start);
    jumper.SetAllowOpen(c.startAllowOpen);
    // In LayoutDefaultEndsLeft this call does nothing; the SetAllowOpen(false) above it has
    // already made the move from jsOpen to jsLeft.
    c.write(jumper);
    EXPECT_EQ(jumper.JumperState(), c.expected);
}

// Turning AllowOpen off moves an open shunt and leaves one on jsLeft or jsRight where it is. While
// it is off, a jsOpen write changes nothing, so a jumper on jsRight stays there and does not fall
// back to jsLeft.
INSTANTIATE_TEST_SUITE_P(
    States, AllowOpenTest,
    ::testing::Values(AllowOpenCase{"OffKeepsLeft", jsLeft, true,
                                    [](auto& j) { j.SetAllowOpen(false); }, jsLeft},
                      AllowOpenCase{"OffKeepsRight", jsRight, true,
                                    [](auto& j) { j.SetAllowOpen(false); }, jsRight},
                      AllowOpenCase{"OffMovesOpenToLeft", jsOpen, true,
                                    [](auto& j) { j.SetAllowOpen(false); }, jsLeft},
                      AllowOpenCase{"OnNeverChangesTheState", jsRight, false,
                                    [](auto& j) { j.SetAllowOpen(true); }, jsRight},
                      AllowOpenCase{"OpenWriteDroppedWhileOff", jsRight, false,
                                    [](auto& j) { j.SetJumperState(jsOpen); }, jsRight},
                      AllowOpenCase{"OpenWriteTakenWhileOn", jsRight, true,
                                    [](auto& j) { j.SetJumperState(jsOpen); }, jsOpen},
                      // a layout that turns AllowOpen off and leaves the state at its default
                      AllowOpenCase{"LayoutDefaultEndsLeft", jsOpen, false, [](auto&) {}, jsLeft}),
    [](const ::testing::TestParamInfo<AllowOpenCase>& info) { return info.param.name; });

struct CycleCase {
    const char* name;
    bool allowOpen;
    TJumperState start;
    // Both the final state and the one the OnClick handler should find.
    TJumperState afterClick;
};

void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class ThreePinClickTest : public JumperFixture, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(ThreePinClickTest, ClickMovesTheShuntThenFiresOnClick) {
    const CycleCase& c = GetParam();
    auto* jumper = ShownJumper<TThreeJumper>();
    // With false, this moves the new, open jumper to jsLeft; the next line then sets the start the
    // case asks for. Both writes come before the handler is installed.
    jumper->SetAllowOpen(c.allowOpen);
    jumper->SetJumperState(c.start);
    std::vector<TJumperState> seen;
    // Records the state at the moment of the call. A handler that ran before the move would record
    // the start state, and one that ran twice would leave two entries, so the comparison with a
    // one-element vector checks order and count together.
    jumper->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, jumper);
        seen.push_back(jumper->JumperState());
    });
    // The middle of the 43 by 18 control. The position doesn't choose the side: the next test
    // clicks near a corner and goes through the same steps.
    QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(21, 9));
    EXPECT_EQ(jumper->JumperState(), c.afterClick);
    EXPECT_EQ(seen, std::vector<TJumperState>{c.afterClick});
}

// The order is open, left, right and back to open. With AllowOpen off, the step from right skips
// open and goes to left.
INSTANTIATE_TEST_SUITE_P(
    Cycle, ThreePinClickTest,
    ::testing::Values(CycleCase{"OpenToLeft", true, jsOpen, jsLeft},
                      CycleCase{"LeftToRight", true, jsLeft, jsRight},
                      CycleCase{"RightToOpen", true, jsRight, jsOpen},
                      CycleCase{"LeftToRightWithoutOpen", false, jsLeft, jsRight},
                      CycleCase{"RightToLeftWithoutOpen", false, jsRight, jsLeft}),
    [](const ::testing::TestParamInfo<CycleCase>& info) { return info.param.name; });

// Each click starts from the state the previous one left, so this checks that the single steps
// join up into a full cycle.
TEST_F(JumperControlTest, ThreeClicksFromOpenGoAllTheWayRound) {
    auto* jumper = ShownJumper<TThreeJumper>();
    std::vector<TJumperState> seen;
    jumper->SetOnClick([&](QObject*) { seen.push_back(jumper->JumperState()); });
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(seen, (std::vector<TJumperState>{jsLeft, jsRight, jsOpen}));
}

struct ClickRuleCase {
    const char* name;
    std::function<void(QWidget*)> input;
    // Expected number of OnClick calls. As the jumper starts open, an odd number also means that
    // it ends closed.
    int clicks;
};

void PrintTo(const ClickRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickRuleTest : public JumperFixture, public ::testing::WithParamInterface<ClickRuleCase> {};

// A new two-pin jumper is open, so the recorded states must alternate, beginning with true.
// TwoClicks gives seen = {true, false} and ends open, since 2 % 2 is 0.
TEST_P(ClickRuleTest, TwoPinJumperTogglesOncePerClick) {
    auto* jumper = ShownJumper<TTwoJumper>();
    std::vector<bool> seen;
    jumper->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, jumper);
        seen.push_back(jumper->Closed());
    });
    GetParam().input(jumper);
    ASSERT_EQ(static_cast<int>(seen.size()), GetParam().clicks);
    EXPECT_EQ(jumper->Closed(), GetParam().clicks % 2 == 1);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i % 2 == 0) << "OnClick sees the toggled state";
}

INSTANTIATE_TEST_SUITE_P(
    Input, ClickRuleTest,
    ::testing::Values(ClickRuleCase{"LeftClick",
                                    [](QWidget* w) {
                                        QTest::mouseClick(w, Qt::LeftButton, {}, {10, 9});
                                    },
                                    1},
                      ClickRuleCase{"TwoClicks",
                                    [](QWidget* w) {
                                        QTest::mouseClick(w, Qt::LeftButton, {}, {10, 9});
                                        QTest::mouseClick(w, Qt::LeftButton, {}, {12, 9});
                                    },
                                    2},
                      // What the window system delivers for a double click: press, release,
                      // double click, release (QTest's double click sends only the third).
                      ClickRuleCase{"DoubleClick",
                                    [](QWidget* w) {
                                        // This first press and release make the one click. The
                                        // double-click event and the release after it add none, so
                                        // the jumper stays closed and doesn't toggle back.
                                        QTest::mouseClick(w, Qt::LeftButton, {}, {10, 9});
                                        QTest::mouseDClick(w, Qt::LeftButton, {}, {10, 9});
                                        QTest::mouseRelease(w, Qt::LeftButton, {}, {10, 9});
                                    },
                                    1},
                      ClickRuleCase{"RightClick",
                                    [](QWidget* w) {
                                        QTest::mouseClick(w, Qt::RightButton, {}, {10, 9});
                                    },
                                    0},
                      ClickRuleCase{"ReleasedOutside",
                                    [](QWidget* w) {
                                        QTest::mousePress(w, Qt::LeftButton, {}, {10, 9});
                                        // Column 60 is past the right edge of the 34 pixel wide
                                        // control, so the press made inside it doesn't become a
                                        // click.
                                        QTest::mouseRelease(w, Qt::LeftButton, {}, {60, 9});
                                    },
                                    0},
                      ClickRuleCase{"Disabled",
                                    [](QWidget* w) {
                                        // Qt keeps mouse events from a disabled widget's handlers,
                                        // so neither the toggle nor OnClick takes place.
                                        w->setEnabled(false);
                                        QTest::mouseClick(w, Qt::LeftButton, {}, {10, 9});
                                    },
                                    0}),
    [](const ::testing::TestParamInfo<ClickRuleCase>& info) { return info.param.name; });

class OrientationSwapTest : public JumperFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Hides the fixture's template of the same name, so the calls inside have to name
    // JumperFixture. The parameter picks the kind, true for three pins, and the base pointer lets
    // one test body serve both.
    TJumperBase* ShownJumper() {
        if (GetParam())
            return JumperFixture::ShownJumper<TThreeJumper>();
        return JumperFixture::ShownJumper<TTwoJumper>();
    }
};

// Goes through the window's normal paint. For the two-pin jumper, 34 by 18 must stay until a paint
// has run and then become 18 by 34.
TEST_P(OrientationSwapTest, AxisChangeSwapsTheSizeAtTheNextPaint) {
    TJumperBase* jumper = ShownJumper();
    const QSize upright = jumper->size();
    jumper->SetOrientation(otLeft);
    EXPECT_TRUE(jumper->SwapPending());
    EXPECT_EQ(jumper->size(), upright) << "nothing moves before the paint";
    ASSERT_TRUE(testsupport::WaitUntil([&] { return jumper->size() == upright.transposed(); }));
    EXPECT_FALSE(jumper->SwapPending());
    // A sideways drawing is composed upright and then turned, so the work bitmap keeps the upright
    // size while the control has the transposed one.
    EXPECT_EQ(jumper->WorkBitmap().size(), upright);
    EXPECT_EQ(Grab(jumper).size(), upright.transposed());
}

// Uses Grab to paint without running events, which makes the moment between the paint and the
// resize visible: the swap is no longer pending, yet the size is still the old one. The resize
// arrives once WaitUntil lets events run.
TEST_P(OrientationSwapTest, TheSizeSwapsRightAfterThePaintNotDuringIt) {
    TJumperBase* jumper = ShownJumper();
    const QSize upright = jumper->size();
    jumper->SetOrientation(otLeft);
    EXPECT_EQ(jumper->sizeHint(), upright.transposed()) << "the size the drawing settles at";
    Grab(jumper);
    EXPECT_FALSE(jumper->SwapPending());
    EXPECT_EQ(jumper->size(), upright) << "the paint itself resizes nothing";
    EXPECT_TRUE(testsupport::WaitUntil([&] { return jumper->size() == upright.transposed(); }));
    EXPECT_EQ(jumper->sizeHint(), upright.transposed());
}

// Up and down share an axis, so width and height keep their roles and no swap is due. The short
// wait after the paint gives a late resize the chance to show itself.
TEST_P(OrientationSwapTest, HalfTurnKeepsTheSize) {
    TJumperBase* jumper = ShownJumper();
    const QSize upright = jumper->size();
    jumper->SetOrientation(otDown);
    EXPECT_FALSE(jumper->SwapPending());
    Grab(jumper);
    QTest::qWait(20);
    EXPECT_EQ(jumper->size(), upright);
}

// The second change must cancel the swap the first one left pending. If it stayed, the next paint
// would turn an upright 34 by 18 jumper into an 18 by 34 one.
TEST_P(OrientationSwapTest, ChangingTheAxisAndBackBetweenPaintsKeepsTheSize) {
    TJumperBase* jumper = ShownJumper();
    const QSize upright = jumper->size();
    jumper->SetOrientation(otRight);
    jumper->SetOrientation(otUp);
    EXPECT_FALSE(jumper->SwapPending());
    Grab(jumper);
    QTest::qWait(20);
    EXPECT_EQ(jumper->size(), upright);
}

INSTANTIATE_TEST_SUITE_P(BothJumpers, OrientationSwapTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ThreePin" : "TwoPin";
                         });

TEST_F(JumperControlTest, SwappedTwoPinJumperShowsItsPinsTurnedCounterClockwise) {
    auto* jumper = ShownJumper<TTwoJumper>();
    jumper->SetOrientation(otLeft);
    // The picture must be taken after the resize, as the boxes below are in 18 by 34 coordinates.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return jumper->size() == QSize(18, 34); }));
    const QImage image = Grab(jumper);
    // An upright column x lands on row 33 - x. The left pin, columns 8 to 13, comes to rows 20 to
    // 25 in the lower half, and the right pin, columns 20 to 25, to rows 8 to 13 in the upper
    // half.
    EXPECT_EQ(BoundsOf(image, kYellow, {0, 17, 18, 17}), QRect(6, 20, 6, 6));
    EXPECT_EQ(BoundsOf(image, kYellow, {0, 0, 18, 17}), QRect(6, 8, 6, 6));
    jumper->SetOrientation(otRight);
    EXPECT_FALSE(jumper->SwapPending()) << "otLeft to otRight stays on the axis";
    // Both pins together reach from row 8 to row 25, which is 18 rows; the size is unchanged, so
    // no wait is needed here.
    EXPECT_EQ(BoundsOf(Grab(jumper), kYellow, {0, 0, 18, 34}), QRect(6, 8, 6, 18));
}

// The opposite of the swap tests: with no paint before it, a sideways orientation is taken to
// describe the size the jumper already has. The swap is pending until the first paint, which drops
// it and keeps 34 by 18.
TEST_F(JumperControlTest, SidewaysOrientationBeforeTheFirstPaintKeepsTheStoredSize) {
    TTwoJumper jumper;
    jumper.SetOrientation(otLeft);
    EXPECT_TRUE(jumper.SwapPending());
    EXPECT_EQ(jumper.sizeHint(), QSize(34, 18)) << "the first paint drops the swap";
    const QImage image = Grab(&jumper);
    EXPECT_EQ(jumper.size(), QSize(34, 18));
    EXPECT_FALSE(jumper.SwapPending());
    // To fill 34 by 18 after a quarter turn, the upright drawing has to be composed at 18 by 34.
    EXPECT_EQ(jumper.WorkBitmap().size(), QSize(18, 34));
    EXPECT_EQ(image.size(), QSize(34, 18));
    // The jumper has no focus, so the grabbed picture is the stored drawing with nothing added.
    EXPECT_EQ(jumper.FinalBitmap(), image);
}

// Upright, the shunt's fill covers columns 1 to 25 of 43. A half turn sends column x to 42 - x,
// which gives columns 17 to 41. The state is still jsLeft; only the picture is turned.
TEST_F(JumperControlTest, HalfTurnShowsTheLeftShuntOnTheRightOfTheScreen) {
    auto* jumper = ShownJumper<TThreeJumper>();
    jumper->SetJumperState(jsLeft);
    jumper->SetOrientation(otDown);
    const QImage image = Grab(jumper);
    EXPECT_EQ(BoundsOf(image, kMaroon, image.rect()), QRect(17, 1, 25, 16));
}

// Neither jumper is shown, so the enabled flag is the one difference between the two pictures.
TEST_F(JumperControlTest, DisabledJumperPaintsTheSame) {
    TTwoJumper enabled;
    TTwoJumper disabled;
    disabled.setEnabled(false);
    EXPECT_EQ(Grab(&enabled), Grab(&disabled));
}

} // namespace

#include "JumperControlTest.moc"
