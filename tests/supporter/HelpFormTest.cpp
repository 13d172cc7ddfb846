/*
 * Drives the help window through its Start button, keyboard, close box and screen-dependent size,
 * and checks the results on real widgets. A main window with an empty central widget is set up
 * afresh for each test that needs one, and the help form hangs on it. Board images are placed in
 * that central widget, and an event filter on them records the start event that Start sends. The
 * scaling tests need no main window: they compare the form's static calculations and the resulting
 * layout with tabulated sizes.
 */
#include "TestSupport.h"

#include "TBoardImage.h"
#include "THelpForm.h"
#include "TTechForm.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// Counts the board-start events a board image receives and notes whether the help window was
// already hidden then.
class BoardStartProbe : public QObject {
public:
    // The board becomes the probe's parent and deletes it, so tests create probes with new and
    // never free them. The help form is only borrowed and has to exist whenever a start event
    // arrives.
    BoardStartProbe(QWidget* board, QWidget* help) : QObject(board), FHelp(help) {
        board->installEventFilter(this);
    }
    int starts = 0;
    bool helpHiddenFirst = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == TBoardImage::WM_BOARDSTART) {
            ++starts;
            // Sampled while the event is being delivered, because afterwards the form is hidden in
            // either order. A further start event would overwrite the value.
            helpHiddenFirst = FHelp->isHidden();
        }
        // Returning false lets the event go on to the board image, so the probe watches without
        // changing what happens.
        return false;
    }

private:
    QWidget* FHelp;
};

// A board image of a product that derives its own panel.
class ProductBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
};

} // namespace

class HelpFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new QMainWindow;
        window->setCentralWidget(new QWidget);
        window->setGeometry(100, 80, 800, 600);
        help = new THelpForm(window, QSize(800, 600));
    }
    // The tests keep raw pointers and delete nothing themselves; the window, the help form and
    // their children go here, even after a failed ASSERT.
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    QMainWindow* window = nullptr;
    THelpForm* help = nullptr;
};

TEST_F(HelpFormTest, StartHidesAndStartsTheTourOnTheFirstBoardImage) {
    QWidget* client = window->centralWidget();
    new QLabel("title", client);
    auto* nested = new QWidget(client);
    // Created before both direct children, so a search that descended into panels could come upon
    // this one.
    auto* inPanel = new TBoardImage(nested);
    auto* first = new ProductBoardImage(client);
    auto* second = new TBoardImage(client);
    auto* probeNested = new BoardStartProbe(inPanel, help);
    auto* probeFirst = new BoardStartProbe(first, help);
    auto* probeSecond = new BoardStartProbe(second, help);
    help->show();

    help->StartButton->click();

    EXPECT_TRUE(help->isHidden());
    // No event loop runs between the click and this check, so the start event must be delivered
    // within click(); one that was merely posted would still count 0.
    EXPECT_EQ(probeFirst->starts, 1);
    EXPECT_TRUE(probeFirst->helpHiddenFirst);
    EXPECT_EQ(probeSecond->starts, 0);
    EXPECT_EQ(probeNested->starts, 0) << "only direct children of the client area count";
}

TEST_F(HelpFormTest, StartWithoutBoardImageOnlyHides) {
    new QLabel("title", window->centralWidget());
    help->show();
    help->StartButton->click();
    EXPECT_TRUE(help->isHidden());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool focusOnText;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

// HelpFormTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HelpFormKeys : public HelpFormTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HelpFormKeys, PressStart) {
    auto* board = new TBoardImage(window->centralWidget());
    auto* probe = new BoardStartProbe(board, help);
    window->show();
    help->show();
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    if (GetParam().focusOnText)
        help->HelpRich->setFocus();
    // Focus can arrive later than activation, hence the wait. In the cases without focusOnText
    // nothing sets focus, so this also checks that the form gives it to StartButton by itself.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return QApplication::focusWidget() ==
               (GetParam().focusOnText ? static_cast<QWidget*>(help->HelpRich) : help->StartButton);
    })) << "focus on "
        << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                        : "nothing");

    // The key goes to the focused widget, not to the form, so in the InText cases the text edit
    // sees it first and must not swallow it.
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);

    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(probe->starts, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpFormKeys,
                         ::testing::Values(KeyCase{"ReturnOnStart", Qt::Key_Return, false},
                                           KeyCase{"EnterInText", Qt::Key_Enter, true},
                                           KeyCase{"ReturnInText", Qt::Key_Return, true},
                                           KeyCase{"EscapeOnStart", Qt::Key_Escape, false},
                                           KeyCase{"EscapeInText", Qt::Key_Escape, true}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return info.param.name;
                         });

TEST_F(HelpFormTest, OpensCentredOverTheMainWindowOnlyTheFirstTime) {
    window->show();
    help->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // Two pixels of slack absorb the rounding of centres when a width or height is odd.
    const QPoint offset = help->frameGeometry().center() - window->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2)
        << "help centre off by " << offset.x() << ", " << offset.y();

    help->move(20, 30);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return help->pos() == QPoint(20, 30); }));
    help->hide();
    help->show();
    // Leaves time for a late re-centring to take effect; checked at once, the old position could
    // still be reported.
    QTest::qWait(20);
    EXPECT_EQ(help->pos(), QPoint(20, 30));
}

TEST_F(HelpFormTest, CloseBoxOnlyHides) {
    // The QPointer turns null if closing destroys the form, so the ASSERT stops the test before
    // isHidden() is called on a dead object.
    const QPointer<THelpForm> guard(help);
    help->show();
    help->close();
    QApplication::processEvents();
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(help->isHidden());
}

struct ScaleCase {
    QSize screen;
    double factor;
    // The width is matched exactly, the height is only a lower bound.
    QSize client;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.screen.width() << "x" << c.screen.height();
}

class HelpFormScale : public ::testing::TestWithParam<ScaleCase> {
protected:
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }
};

TEST_P(HelpFormScale, GrowsWithTheScreen) {
    const ScaleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(THelpForm::ScaleFactor(c.screen), c.factor);

    // The owner is declared first so that the form is destroyed first and leaves its parent; in
    // the other order the owner would delete an object on the stack.
    QWidget owner;
    THelpForm help(&owner, c.screen);

    // Where the grown height leaves too few lines of the text, the window is higher.
    ASSERT_EQ(help.width(), c.client.width());
    ASSERT_GE(help.height(), c.client.height());
    // Extra height over the unscaled 138. At 177 it is 39: the text becomes 73 + 39 = 112 high and
    // the button moves to y = 105 + 39 = 144, which keeps 8 pixels below it.
    const int grown = help.height() - 138;
    EXPECT_EQ(help.HelpRich->geometry(), QRect(0, 24, c.client.width(), 73 + grown));
    EXPECT_EQ(help.HelpLabel->width(), c.client.width());
    EXPECT_EQ(help.StartButton->size(), QSize(173, 25));
    EXPECT_EQ(help.StartButton->y(), 105 + grown) << "keeps its distance to the bottom edge";
    EXPECT_NEAR(help.StartButton->x(), (c.client.width() - 173) / 2, 1) << "stays centred";
}

// 1024 / 800 gives 1.28, and 305 x 138 becomes 390.4 x 176.64, rounded to 390 x 177. Screens
// narrower than 800, even an empty size, stay at 1.0. Extra height alone adds nothing (800 x
// 1200), nor does widening 1920 x 1080 to 2560.
INSTANTIATE_TEST_SUITE_P(Screens, HelpFormScale,
                         ::testing::Values(ScaleCase{{640, 480}, 1.0, {305, 138}},
                                           ScaleCase{{800, 600}, 1.0, {305, 138}},
                                           ScaleCase{{800, 1200}, 1.0, {305, 138}},
                                           ScaleCase{{1024, 768}, 1.28, {390, 177}},
                                           ScaleCase{{1920, 1080}, 2.4, {732, 331}},
                                           ScaleCase{{2560, 1080}, 2.4, {732, 331}},
                                           ScaleCase{{0, 0}, 1.0, {305, 138}}));

TEST(HelpFormScaleRounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(THelpForm::ScaledClientSize({5, 7}, 1.5), QSize(8, 10)); // 7.5 and 10.5
    EXPECT_EQ(THelpForm::ScaledClientSize({1, 3}, 0.5), QSize(0, 2));  // 0.5 and 1.5
    EXPECT_EQ(THelpForm::ScaledClientSize({305, 138}, 1.28), QSize(390, 177));
}

// The help and support texts are read-only, yet a caret walks them with the arrow keys, so that
// a screen reader reads them line by line; typing still changes nothing.
TEST_F(HelpFormTest, HelpAndSupportTextsTakeACaretFromTheKeyboard) {
    auto* tech = new TTechForm(window);
    const QString text = QStringLiteral("First line\nSecond line\nThird line");
    help->HelpRich->setPlainText(text);
    tech->TechMemo->setPlainText(text);
    for (QWidget* shown : {static_cast<QWidget*>(help), static_cast<QWidget*>(tech)}) {
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    }
    // QTextEdit and QPlainTextEdit share no base class that offers textCursor(), hence the two
    // branches; the static_cast holds only for a QPlainTextEdit. Blocks count from 0 and each
    // newline starts one, so the three lines are 0 to 2.
    const auto caretLine = [](QWidget* edit) {
        if (auto* rich = qobject_cast<QTextEdit*>(edit))
            return rich->textCursor().blockNumber();
        return static_cast<QPlainTextEdit*>(edit)->textCursor().blockNumber();
    };
    for (QWidget* edit :
         {static_cast<QWidget*>(help->HelpRich), static_cast<QWidget*>(tech->TechMemo)}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->window()->activateWindow();
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
        EXPECT_EQ(caretLine(edit), 0);
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(caretLine(edit), 1) << "Down did not move to the next line";
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(caretLine(edit), 2);
        QTest::keyClick(edit, Qt::Key_X);
        const QString now = qobject_cast<QTextEdit*>(edit) ? help->HelpRich->toPlainText()
                                                           : tech->TechMemo->toPlainText();
        EXPECT_EQ(now, text) << "a read-only text took a key";
    }
}
