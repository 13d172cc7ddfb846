/*
 * Works the board with keys alone: opening and closing popups, walking from circle to circle,
 * showing the focus mark, and clicking a focused drawing. Keys go to whichever widget has the
 * focus at that moment, and focus and activation settle through the event loop, so the tests wait
 * for the expected window or widget between keys. The last suite leaves the board out and tries
 * the drawing in a bare window.
 */
#include "BoardFixture.h"
#include "TKeyboardCues.h"
#include "TTwoJumper.h"

#include <QComboBox>

namespace {

// The board worked with the keyboard alone. Alpha's panel holds a list and a two-pin drawing,
// the drawing after the list in the Tab order; the other panels hold nothing to focus.
class KeyboardUse : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Box = new QComboBox(AlphaPanel);
        Box->setEditable(true);
        Box->addItems({"On", "Off"});
        Jumper = new TTwoJumper(AlphaPanel);
        Jumper->move(120, 10);
        QWidget::setTabOrder(Box, Jumper);
        ShowForm();
        // Without an active window there is no focus widget, and Key() would have nothing to send
        // to.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
    }

    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    bool FocusOn(QWidget* widget) {
        return testsupport::WaitUntil([widget] { return widget->hasFocus(); });
    }

    // The entry toggles, so this opens the popup only while it is not pinned; a pinned one would
    // be closed.
    void OpenAlpha() {
        Entry("&Alpha")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Alpha->Popup()));
    }

    QComboBox* Box = nullptr;
    TTwoJumper* Jumper = nullptr;
};

TEST_F(KeyboardUse, PopupPutsTheFocusOnItsListWhenOpenedReopenedOrReachedByPrevious) {
    OpenAlpha();
    EXPECT_TRUE(FocusOn(Box)) << "opened";
    Key(Qt::Key_Tab);
    EXPECT_TRUE(FocusOn(Jumper)) << "the drawing follows the list in the Tab order";

    Key(Qt::Key_Escape);
    EXPECT_TRUE(testsupport::WaitUntil([this] { return Alpha->Popup()->isHidden(); }))
        << "Escape closes the popup";
    EXPECT_FALSE(Alpha->Lit());
    EXPECT_TRUE(FocusOn(Alpha)) << "the focus comes back to the circle";

    OpenAlpha();
    EXPECT_TRUE(FocusOn(Box)) << "reopened: not on the control that had the focus last";

    Entry("&Beta")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Beta->Popup()));
    EXPECT_TRUE(FocusOn(Button(Beta, "DoneButton"))) << "a panel with nothing to focus";
    // Alpha's popup is still pinned from above, so Previous goes to a window that is already open
    // and puts the focus back on its list, while Beta's popup closes.
    Button(Beta, "PreviousButton")->click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Alpha->Popup()));
    EXPECT_TRUE(FocusOn(Box)) << "reached by Previous";
    EXPECT_TRUE(Beta->Popup()->isHidden());
}

TEST_F(KeyboardUse, CirclesWalkInMenuOrderWithTabAndArrowsAndEnterPinsThePopup) {
    ASSERT_TRUE(FocusOn(Alpha)) << "the first circle has the focus when the window opens";
    // The walk goes Alpha, Beta, Linked1, Linked2 and wraps: the linked circles share a menu
    // entry, but each is a stop of its own.
    Key(Qt::Key_Right);
    EXPECT_TRUE(FocusOn(Beta));
    Key(Qt::Key_Down);
    EXPECT_TRUE(FocusOn(Linked1));
    Key(Qt::Key_Tab);
    EXPECT_TRUE(FocusOn(Linked2));
    Key(Qt::Key_Right);
    EXPECT_TRUE(FocusOn(Alpha)) << "the arrows wrap around";
    Key(Qt::Key_Left);
    EXPECT_TRUE(FocusOn(Linked2));
    // Two steps back from Linked2, over Linked1 to Beta.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    ASSERT_TRUE(FocusOn(Beta));

    Key(Qt::Key_Return);
    ASSERT_NE(Beta->Popup(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Beta->Popup()));
    EXPECT_TRUE(Beta->Pinned()) << "Enter pins the popup as a click does";
    EXPECT_TRUE(Entry("&Beta")->isChecked());
    Button(Beta, "DoneButton")->click();
    EXPECT_TRUE(FocusOn(Beta));

    Key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Beta->Popup()));
    EXPECT_TRUE(Beta->Pinned()) << "Space pins it too";
}

// A mouse user never sees the mark; the first key shows it, a mouse press hides it again.
TEST_F(KeyboardUse, FocusMarkShowsOnlyOnceTheKeyboardIsUsed) {
    ASSERT_TRUE(FocusOn(Alpha));
    const QImage rest = Alpha->CurrentImage();
    // QImage compares the format as well as the pixels, so both sides are brought to RGB32 first.
    auto painted = [this] { return Alpha->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_FALSE(Alpha->FocusMarkShown());
    EXPECT_EQ(painted(), rest.convertToFormat(QImage::Format_RGB32))
        << "the circle looks as at rest";

    // Shift moves nothing by itself: the focus stays on Alpha, and only the mark can change the
    // picture.
    Key(Qt::Key_Shift);
    EXPECT_TRUE(Alpha->FocusMarkShown());
    EXPECT_NE(painted(), rest.convertToFormat(QImage::Format_RGB32)) << "no mark is drawn";
    EXPECT_EQ(painted(), Alpha->MarkedImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Alpha->MarkedImage().pixel(Alpha->width() / 2, Alpha->height() / 2),
              rest.pixel(Alpha->width() / 2, Alpha->height() / 2))
        << "the mark lies around the circle, not over it";

    // The press lands on the client area and not on Alpha, and still takes its mark away.
    QTest::mousePress(Client, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Client, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Alpha->FocusMarkShown());
    EXPECT_FALSE(Beta->FocusMarkShown()) << "a circle without the focus shows no mark";
}

struct JumperKey {
    const char* name;
    Qt::Key key;
};

void PrintTo(const JumperKey& c, std::ostream* out) {
    *out << c.name;
}

class JumperKeys : public ::testing::TestWithParam<JumperKey> {
protected:
    // Runs after the test body, whose own window is a local and already gone.
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }
};

TEST_P(JumperKeys, ActAsAClickOnTheFocusedDrawing) {
    QWidget window;
    auto* jumper = new TTwoJumper(&window);
    int clicks = 0;
    bool closedAtClick = false;
    jumper->SetOnClick([&](QObject*) {
        ++clicks;
        // Read inside the handler, since after the call the state alone would not tell which came
        // first.
        closedAtClick = jumper->Closed();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(jumper->focusPolicy(), Qt::TabFocus) << "reached with Tab, not taken by a click";
    jumper->setFocus(Qt::TabFocusReason);
    QTest::keyClick(jumper, GetParam().key);
    EXPECT_TRUE(jumper->Closed());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(closedAtClick) << "OnClick fires after the state has moved, as for a click";
    // The paint comes first: it rebuilds the drawing that the moved shunt dropped.
    const QImage shown = jumper->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(jumper->FinalBitmap().isNull());
    // FinalBitmap() holds the drawing without the mark, so a difference from what was painted is
    // the mark.
    EXPECT_NE(shown, jumper->FinalBitmap().convertToFormat(QImage::Format_RGB32))
        << "the focused drawing shows no focus mark";
}

// Return is the main key and Enter the one on the keypad; Qt reports them as different keys.
INSTANTIATE_TEST_SUITE_P(Keys, JumperKeys,
                         ::testing::Values(JumperKey{"Space", Qt::Key_Space},
                                           JumperKey{"Return", Qt::Key_Return},
                                           JumperKey{"Enter", Qt::Key_Enter}),
                         [](const ::testing::TestParamInfo<JumperKey>& info) {
                             return info.param.name;
                         });

} // namespace
