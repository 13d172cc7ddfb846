/*
 * Checks that each option's drop-down list and its jumper drawing on the main window stay in step,
 * in both directions. Host() moves one option panel into a small window and must run before the
 * input helpers, which send mouse and key events to the panel's list or jumper. The tests then
 * compare the list's index and text with StateOf(): index 0 and 1 are the two choices and -1 is
 * none. The last tests delete the main window while a list still has text to settle, and check
 * what its handlers and popups do then.
 */
#include "ClassName.h"
#include "MainFormFixture.h"
#include "TBoardHighlight.h"
#include "TMainForm.h"
#include "TPopupForm.h"
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One option panel of the main window, by its objects' names.
struct Option {
    // These are object names for findChild(), so they have to match the names the main window
    // gives its widgets.
    const char* panel;
    const char* box;
    const char* jumper;
};

const Option kCom{"ComPanel", "ComBox", "ComJumper"};
const Option kClock{"ClockPanel", "ClockBox", "ClockJumper"};
const Option kTerminateIn{"TerminateInPanel", "TerminateInBox", "TerminateInJumper"};
const Option kTermout{"TermoutPanel", "TermoutBox", "TermoutJumper"};

// A jumper's state as one word: jsOpen, jsLeft, jsRight for three pins, closed or open for two.
std::string StateOf(const QWidget* jumper) {
    if (const auto* twoJumper = vcl::ExactClass<TTwoJumper>(jumper))
        return twoJumper->Closed() ? "closed" : "open";
    // Whatever is not exactly a TTwoJumper is taken for a TThreeJumper without a check, so only
    // jumpers may be passed in.
    switch (static_cast<const TThreeJumper*>(jumper)->JumperState()) {
    case jsOpen:
        return "jsOpen";
    case jsLeft:
        return "jsLeft";
    case jsRight:
        return "jsRight";
    }
    // Reached only by a value outside the three states; it equals no expected word, so the
    // comparison fails and shows it.
    return "?";
}

// The reverse of StateOf(), with the same words. A word it does not know gives an open two-pin
// jumper or jsRight for three pins, so a misspelt state does not fail here.
void SetState(QWidget* jumper, const std::string& state) {
    if (auto* twoJumper = vcl::ExactClass<TTwoJumper>(jumper))
        twoJumper->SetClosed(state == "closed");
    else
        static_cast<TThreeJumper*>(jumper)->SetJumperState(state == "jsOpen"   ? jsOpen
                                                           : state == "jsLeft" ? jsLeft
                                                                               : jsRight);
}

// The main window, with one option panel taken into a window of its own as a highlight's popup
// would, next to a text field that holds the focus until the user moves it.
class OptionBindingFixture : public MainFormFixture {
protected:
    void Host(const Option& option) {
        // The three are looked up while the panel still belongs to the form; once it has moved to
        // FHost, a search from the form no longer finds them.
        FPanel = Form->findChild<TRadioPanel*>(option.panel);
        FBox = Form->findChild<QComboBox*>(option.box);
        FJumper = Form->findChild<QWidget*>(option.jumper);
        ASSERT_TRUE(FPanel && FBox && FJumper);
        FHost = new QWidget;
        // The 60 extra pixels hold the outside field below the panel: it starts 20 below it and is
        // 24 high, so it ends at 44.
        FHost->resize(FPanel->width() + 20, FPanel->height() + 60);
        FOutside = new QLineEdit(FHost);
        FOutside->setGeometry(0, FPanel->height() + 20, 100, 24);
        FPanel->setParent(FHost);
        FPanel->move(0, 0);
        // setParent() hides a widget, so the panel has to be shown again.
        FPanel->show();
        FHost->show();
        // A field gets the keyboard focus only in the active window, so the window has to be
        // active before the focus is set.
        ASSERT_TRUE(QTest::qWaitForWindowActive(FHost));
        // The focus starts outside the panel, so that the first click into the list really enters
        // it and sets off what the form does on entry.
        FOutside->setFocus();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return FOutside->hasFocus(); }));
    }

    // The user clicks into the list's text field, which moves the focus into the panel.
    void ClickIntoTextField() {
        QTest::mouseClick(FBox->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return FBox->lineEdit()->hasFocus(); }));
    }

    // Opens the list with its arrow button and clicks the item.
    void ChooseWithMouse(int index) {
        ClickIntoTextField();
        // Six pixels from the right edge lies the arrow button, which opens the list; a click
        // further left would land in the text field.
        QTest::mouseClick(FBox, Qt::LeftButton, {}, QPoint(FBox->width() - 6, FBox->height() / 2));
        QAbstractItemView* view = FBox->view();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return view->isVisible(); }));
        QTest::qWait(QApplication::doubleClickInterval() +
                     200); // the list ignores an early release
        // visualRect() is in the viewport's coordinates, which is why the click goes to the
        // viewport and not to the view.
        const QRect item = view->visualRect(FBox->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(testsupport::WaitUntil([&] { return !view->isVisible(); }));
    }

    void ChooseWithKey(Qt::Key key) {
        ClickIntoTextField();
        QTest::keyClick(FBox->lineEdit(), key);
    }

    void Type(const QString& text) {
        ClickIntoTextField();
        // Entering the panel may already have put a choice into the field; with all of it
        // selected, the first key typed replaces it. An empty text types nothing and leaves the
        // old text selected.
        QTest::keyClick(FBox->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(FBox->lineEdit(), text);
    }

    void ClickJumper() {
        QTest::mouseClick(FJumper, Qt::LeftButton, {}, QPoint(FJumper->width() / 2, 4));
    }

    // Null until Host() has run. After it the panel, list and jumper live in FHost and no longer
    // in the form.
    QWidget* FHost = nullptr;
    QLineEdit* FOutside = nullptr;
    TRadioPanel* FPanel = nullptr;
    QComboBox* FBox = nullptr;
    QWidget* FJumper = nullptr;
};

using OptionLayoutTest = OptionBindingFixture;

// Reads the form as it was built, without Host(), because reparenting would change the panel's
// place and the order of the children.
TEST_F(OptionLayoutTest, JumpersSitOnTheirPanelsInLayoutOrderWithTheirFirstChoicesState) {
    struct Expected {
        Option option;
        const char* className;
        QRect geometry;
        const char* state;
        const char* nextSibling;
    };
    const Expected rows[] = {
        {kCom, "TThreeJumper", {139, 31, 43, 18}, "jsLeft", "Label13"},
        {kClock, "TThreeJumper", {139, 31, 43, 18}, "jsRight", "Label1"},
        {kTerminateIn, "TTwoJumper", {168, 30, 34, 18}, "closed", "Label22"},
        {kTermout, "TTwoJumper", {169, 30, 34, 18}, "closed", "Label21"},
    };
    ASSERT_EQ(Form->LayoutScale(), 1.0) << "the layout values are checked at 96 dpi";
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.option.jumper);
        auto* panel = Form->findChild<TRadioPanel*>(row.option.panel);
        auto* jumper = Form->findChild<QWidget*>(row.option.jumper);
        auto* box = Form->findChild<QComboBox*>(row.option.box);
        ASSERT_TRUE(panel && jumper && box);
        EXPECT_STREQ(jumper->metaObject()->className(), row.className);
        EXPECT_EQ(jumper->parent(), panel);
        EXPECT_EQ(jumper->geometry(), row.geometry);
        EXPECT_EQ(StateOf(jumper), row.state);
        // children() keeps the order in which the widgets were added. A label that is not found
        // gives index -1, which no jumper's index is below, so the check fails then too.
        EXPECT_LT(panel->children().indexOf(jumper),
                  panel->children().indexOf(Form->findChild<QLabel*>(row.nextSibling)));
        // The drawing already shows a state while the list is still empty; the list is filled only
        // when the panel is entered or the jumper clicked.
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_TRUE(box->currentText().isEmpty());
    }
    // The form's own member and the object found by name have to be the same widget, or code using
    // one would miss changes made to the other.
    EXPECT_EQ(static_cast<QWidget*>(Form->ComJumper), Form->findChild<QWidget*>("ComJumper"));
    EXPECT_EQ(static_cast<QWidget*>(Form->TermoutJumper),
              Form->findChild<QWidget*>("TermoutJumper"));
}

enum class Input { Mouse, KeyDown, Typing, TypingThenEnter, Emptied };

// Only the mouse cases use item and only the typing cases use typed; the other cases hold 0 or an
// empty text there.
struct ChoiceCase {
    const char* name;
    Option option;
    const char* before; // the jumper's state set from code first
    Input input;
    int item;          // the item chosen with the mouse
    const char* typed; // the text typed
    int index;         // the list's index afterwards
    const char* after;
    const char* shown = nullptr; // what the text field shows after typing, if not the typed text
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ChoiceToJumperTest : public OptionBindingFixture,
                           public ::testing::WithParamInterface<ChoiceCase> {};

// The jumper first gets a state from code, usually the opposite of the one expected. Where the
// text names no choice, before and after are the same and show that nothing moved.
TEST_P(ChoiceToJumperTest, ChoosingInTheListSetsTheJumper) {
    const ChoiceCase& c = GetParam();
    Host(c.option);
    SetState(FJumper, c.before);
    switch (c.input) {
    case Input::Mouse:
        ChooseWithMouse(c.item);
        break;
    // Entering the panel first selects the choice the drawing shows, and Down moves on from there:
    // for kCom, jsLeft selects item 0, Down goes to item 1, and the jumper follows to jsRight.
    case Input::KeyDown:
        ChooseWithKey(Qt::Key_Down);
        break;
    case Input::Typing:
        Type(c.typed);
        EXPECT_EQ(FBox->currentText(), QString(c.shown != nullptr ? c.shown : c.typed))
            << "the typed text stays, with the list's completion of it";
        break;
    case Input::TypingThenEnter:
        Type(c.typed);
        QTest::keyClick(FBox->lineEdit(), Qt::Key_Return);
        break;
    // Type("") only selects the old text, and Backspace then deletes it. The list ends with no
    // choice, but the drawing keeps its state.
    case Input::Emptied:
        Type("");
        QTest::keyClick(FBox->lineEdit(), Qt::Key_Backspace);
        EXPECT_TRUE(FBox->currentText().isEmpty());
        break;
    }
    EXPECT_EQ(FBox->currentIndex(), c.index);
    EXPECT_EQ(StateOf(FJumper), c.after);
}

// Which side goes with which item differs by option: for kCom item 0 is jsLeft and item 1 jsRight,
// for kClock the other way round. For the two termination options item 0 is closed and item 1
// open.
INSTANTIATE_TEST_SUITE_P(
    Bindings, ChoiceToJumperTest,
    ::testing::Values(
        ChoiceCase{"ComRs485", kCom, "jsRight", Input::Mouse, 0, "", 0, "jsLeft"},
        ChoiceCase{"ComRs422", kCom, "jsLeft", Input::Mouse, 1, "", 1, "jsRight"},
        ChoiceCase{"ComRs422ByKey", kCom, "jsLeft", Input::KeyDown, 0, "", 1, "jsRight"},
        ChoiceCase{"ComRs422Typed", kCom, "jsLeft", Input::Typing, 0, "RS-422", 1, "jsRight"},
        // Text that names no choice, and that the list cannot complete to one, moves nothing.
        ChoiceCase{"ComNoItem", kCom, "jsRight", Input::Typing, 0, "232", -1, "jsRight"},
        // "R" completes to RS-485, which moves the drawing; the spoilt name moves nothing.
        ChoiceCase{"ComNoItemAfterAChoice", kCom, "jsRight", Input::Typing, 0, "RS-4852", -1,
                   "jsLeft"},
        // The list completes "RS-42" to the second item while typing: the drawing shows what
        // the list shows.
        ChoiceCase{"ComRs422Completed", kCom, "jsLeft", Input::Typing, 0, "RS-42", 1, "jsRight",
                   "RS-422"},
        ChoiceCase{"ClockX1", kClock, "jsLeft", Input::Mouse, 0, "", 0, "jsRight"},
        ChoiceCase{"ClockX4", kClock, "jsRight", Input::Mouse, 1, "", 1, "jsLeft"},
        ChoiceCase{"ClockX4ByKey", kClock, "jsRight", Input::KeyDown, 0, "", 1, "jsLeft"},
        ChoiceCase{"ClockNoItem", kClock, "jsLeft", Input::Typing, 0, "2", -1, "jsLeft"},
        ChoiceCase{"ClockEmptied", kClock, "jsLeft", Input::Emptied, 0, "", -1, "jsLeft"},
        ChoiceCase{"TerminateInOn", kTerminateIn, "open", Input::Mouse, 0, "", 0, "closed"},
        ChoiceCase{"TerminateInOff", kTerminateIn, "closed", Input::Mouse, 1, "", 1, "open"},
        ChoiceCase{"TerminateInOnTypedInLowerCase", kTerminateIn, "open", Input::Typing, 0,
                   "terminate on", 0, "closed"},
        // The text field completes "RS-48" to the first item; Enter takes it.
        ChoiceCase{"ComRs485CompletedAndEntered", kCom, "jsRight", Input::TypingThenEnter, 0,
                   "RS-48", 0, "jsLeft"},
        ChoiceCase{"TermoutOn", kTermout, "open", Input::Mouse, 0, "", 0, "closed"},
        ChoiceCase{"TermoutOff", kTermout, "closed", Input::Mouse, 1, "", 1, "open"},
        ChoiceCase{"TermoutNoItem", kTermout, "closed", Input::Typing, 0, "None", -1, "closed"},
        ChoiceCase{"TerminateInNoItem", kTerminateIn, "open", Input::Typing, 0, "zzz", -1, "open"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

struct ClickCase {
    const char* name;
    Option option;
    const char* before;
    const char* after; // after the click and the handler
    int index;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class JumperToChoiceTest : public OptionBindingFixture,
                           public ::testing::WithParamInterface<ClickCase> {};

// The opposite direction: the click changes the drawing, and the form's handler then selects the
// matching item. The click goes straight to the jumper, without entering the panel, so the list
// has to be set by the click alone.
TEST_P(JumperToChoiceTest, ClickingTheJumperSetsTheList) {
    const ClickCase& c = GetParam();
    Host(c.option);
    SetState(FJumper, c.before);
    ClickJumper();
    EXPECT_EQ(StateOf(FJumper), c.after);
    EXPECT_EQ(FBox->currentIndex(), c.index);
    // Compares the shown text with the item's as well, since an editable list could hold a text
    // that does not belong to its index.
    EXPECT_EQ(FBox->currentText(), FBox->itemText(c.index));
    EXPECT_TRUE(FOutside->hasFocus()) << "the drawing takes no focus, so the panel is not entered";
}

// A click takes a three-pin jumper from left to right, and from right or open to left, so it never
// comes to rest on open, which matches no item. A two-pin jumper just switches over.
INSTANTIATE_TEST_SUITE_P(
    Bindings, JumperToChoiceTest,
    ::testing::Values(ClickCase{"ComLeftToRs422", kCom, "jsLeft", "jsRight", 1},
                      ClickCase{"ComRightSkipsOpenToRs485", kCom, "jsRight", "jsLeft", 0},
                      ClickCase{"ComOpenToRs485", kCom, "jsOpen", "jsLeft", 0},
                      ClickCase{"ClockRightSkipsOpenToX4", kClock, "jsRight", "jsLeft", 1},
                      ClickCase{"ClockLeftToX1", kClock, "jsLeft", "jsRight", 0},
                      ClickCase{"ClockOpenToX4", kClock, "jsOpen", "jsLeft", 1},
                      ClickCase{"TerminateInOpens", kTerminateIn, "closed", "open", 1},
                      ClickCase{"TerminateInCloses", kTerminateIn, "open", "closed", 0},
                      ClickCase{"TermoutOpens", kTermout, "closed", "open", 1},
                      ClickCase{"TermoutCloses", kTermout, "open", "closed", 0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

struct EnterCase {
    Option option;
    // The jumper's state that belongs to item 1: jsRight for kCom but jsLeft for kClock, and open
    // for the termination options.
    const char* secondChoiceState;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.option.panel;
}

class PanelEnterTest : public OptionBindingFixture,
                       public ::testing::WithParamInterface<EnterCase> {};

// Coming back to a panel whose drawing shows the second choice: the list says the same.
TEST_P(PanelEnterTest, EnteringThePanelSelectsTheChoiceTheDrawingShows) {
    const EnterCase& c = GetParam();
    Host(c.option);
    SetState(FJumper, c.secondChoiceState);
    // Setting the jumper from code leaves the list without a choice, so the index of 1 below can
    // only come from entering the panel.
    ASSERT_EQ(FBox->currentIndex(), -1);
    ClickIntoTextField();
    EXPECT_EQ(FBox->currentIndex(), 1);
    EXPECT_EQ(FBox->currentText(), FBox->itemText(1));
    EXPECT_EQ(StateOf(FJumper), c.secondChoiceState);

    // Chosen with the list, left and entered again.
    ChooseWithMouse(0);
    // Leaving first makes the next click a new entry. By then the drawing shows the first choice,
    // so an entry that selected a fixed item or an old one would be noticed.
    FOutside->setFocus();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FOutside->hasFocus(); }));
    ClickIntoTextField();
    EXPECT_EQ(FBox->currentIndex(), 0);
    EXPECT_NE(StateOf(FJumper), c.secondChoiceState);
}

INSTANTIATE_TEST_SUITE_P(Bindings, PanelEnterTest,
                         ::testing::Values(EnterCase{kCom, "jsRight"}, EnterCase{kClock, "jsLeft"},
                                           EnterCase{kTerminateIn, "open"},
                                           EnterCase{kTermout, "open"}),
                         [](const ::testing::TestParamInfo<EnterCase>& info) {
                             return std::string(info.param.option.panel);
                         });

// The two ways to finish typing: the focus moves to the field outside, or Return is pressed in the
// list's own field.
enum class Leave { Focus, Enter };

struct TypedCase {
    const char* name;
    Option option;
    Leave leave;
    const char* secondChoiceState;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedTextTest : public OptionBindingFixture,
                      public ::testing::WithParamInterface<TypedCase> {};

// Text that names no choice moves nothing; once the typing is done the list shows the
// drawing's choice instead of the text.
TEST_P(TypedTextTest, TextNamingNoChoiceGivesWayToTheDrawingsChoice) {
    const TypedCase& c = GetParam();
    Host(c.option);
    SetState(FJumper, c.secondChoiceState);
    Type("nonsense");
    // Entering the panel had selected item 1, and the typed text took that away. The index of 1 at
    // the end therefore comes from finishing the typing.
    ASSERT_EQ(FBox->currentIndex(), -1);
    EXPECT_EQ(StateOf(FJumper), c.secondChoiceState) << "the typing moved the drawing";
    if (c.leave == Leave::Enter) {
        QTest::keyClick(FBox->lineEdit(), Qt::Key_Return);
    } else {
        FOutside->setFocus();
        ASSERT_TRUE(testsupport::WaitUntil([&] { return FOutside->hasFocus(); }));
    }
    // The drawing decides: its state belongs to item 1, so the list goes back to that item and its
    // text replaces the typed one.
    EXPECT_EQ(FBox->currentIndex(), 1);
    EXPECT_EQ(FBox->lineEdit()->text(), FBox->itemText(1));
    EXPECT_EQ(StateOf(FJumper), c.secondChoiceState);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, TypedTextTest,
    ::testing::Values(TypedCase{"ComFocusLeaves", kCom, Leave::Focus, "jsRight"},
                      TypedCase{"ClockEnter", kClock, Leave::Enter, "jsLeft"},
                      TypedCase{"TerminateInFocusLeaves", kTerminateIn, Leave::Focus, "open"},
                      TypedCase{"TermoutEnter", kTermout, Leave::Enter, "open"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

// Matching ignores case, so "rs-422" already selects item 1 while it is typed. Only the spelling
// is still the user's, and it becomes the item's own when the focus leaves.
TEST_F(OptionBindingFixture, TextInAnotherCaseShowsTheChoicesOwnTextOnceDone) {
    Host(kCom);
    Type("rs-422");
    ASSERT_EQ(FBox->currentIndex(), 1);
    FOutside->setFocus();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FOutside->hasFocus(); }));
    EXPECT_EQ(FBox->lineEdit()->text(), "RS-422");
    EXPECT_EQ(StateOf(FJumper), "jsRight");
}

using OptionSequenceTest = OptionBindingFixture;

// Starts from the state the layout gives, jsLeft: the first click has to give jsRight with RS-422,
// the second jsLeft with RS-485 again.
TEST_F(OptionSequenceTest, ComJumperAlternatesBetweenTheTwoPairsNeverShowingOpen) {
    Host(kCom);
    ClickJumper();
    EXPECT_EQ(StateOf(FJumper), "jsRight");
    EXPECT_EQ(FBox->currentText(), "RS-422");
    ClickJumper();
    EXPECT_EQ(StateOf(FJumper), "jsLeft");
    EXPECT_EQ(FBox->currentText(), "RS-485");
}

// Begins at jsRight, the layout's state for this option, so the same two clicks run the other way:
// X4 with jsLeft, then X1 with jsRight.
TEST_F(OptionSequenceTest, ClockJumperAlternatesBetweenTheTwoPairsNeverShowingOpen) {
    Host(kClock);
    ClickJumper();
    EXPECT_EQ(StateOf(FJumper), "jsLeft");
    EXPECT_EQ(FBox->currentText(), "X4");
    ClickJumper();
    EXPECT_EQ(StateOf(FJumper), "jsRight");
    EXPECT_EQ(FBox->currentText(), "X1");
}

// Sets no state of its own: the termination jumper is closed from the layout, which belongs to
// item 0, so the first entry has to show "Terminate on".
TEST_F(OptionSequenceTest, FirstEntryShowsTheChoiceMatchingTheInitialJumper) {
    Host(kTermout);
    ClickIntoTextField();
    EXPECT_EQ(FBox->currentText(), "Terminate on");
    EXPECT_EQ(StateOf(FJumper), "closed");
    // Choosing again with the list and the drawing keeps both in step.
    ChooseWithMouse(1);
    EXPECT_EQ(StateOf(FJumper), "open");
    // Here the panel has already been entered and the list holds a choice, which the click on the
    // drawing has to replace.
    ClickJumper();
    EXPECT_EQ(StateOf(FJumper), "closed");
    EXPECT_EQ(FBox->currentText(), "Terminate on");
}

using OptionTeardownTest = OptionBindingFixture;

TEST_F(OptionTeardownTest, AListThatOutlivesTheFormNoLongerReachesItsHandlers) {
    Host(kTerminateIn);
    // The cast relies on the option chosen above: kTerminateIn has a two-pin jumper.
    auto* jumper = static_cast<TTwoJumper*>(FJumper);
    // Text typed in another case than the item's: the list settles on the item when the focus
    // leaves it and reports that as the user's choice.
    Type("terminate off");
    ASSERT_FALSE(jumper->Closed());
    // Typing opened the jumper; closing it from code makes it disagree with the list. If the
    // choice were still handled when the focus leaves, the jumper would open again and give the
    // handler away.
    jumper->SetClosed(true);
    // Panel, list and jumper live on, because Host() made them children of FHost. The pointer is
    // cleared so that nothing later uses the deleted form.
    delete Form;
    Form = nullptr;
    FOutside->setFocus();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return FOutside->hasFocus(); }));
    EXPECT_TRUE(jumper->Closed()) << "a handler of the deleted main window ran";
}

// Makes its own form instead of using the fixture, since it deletes the form itself and watches
// what happens during that.
TEST(MainFormTeardown, PopupsGoWhileTheFormIsWholeWithTheirListsLastChoice) {
    auto* form = new TMainForm;
    form->showMaximized();
    // The popup is opened from this highlight, so the test waits until its images are built before
    // it triggers the menu command.
    ASSERT_TRUE(testsupport::WaitUntil([form] { return form->TermInHighlight->ImagesBuilt(); }));
    form->findChild<QAction*>("InputTermination1")->trigger();
    TPopupForm* popup = form->TermInHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup));
    // Typed in another case than the item's: the list reports it as a choice when the focus
    // leaves it, which happens when the popup goes with the focus in it.
    QLineEdit* field = form->TerminateInBox->lineEdit();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(testsupport::WaitUntil([field] { return field->hasFocus(); }));
    // Selects what the field already shows, so that the typed text replaces it and is not added to
    // it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "terminate off");

    // Stays false if the popup is not destroyed during the delete, so that case fails as well.
    bool formWhole = false;
    // While the form's own destructor runs, the object still counts as a TMainForm and the cast
    // succeeds. Once the base class destructors take over it no longer does, and the cast gives
    // null. The pointer is turned into a QObject* beforehand, while the form is whole, so the
    // handler itself does no conversion on a half-destroyed object.
    QObject::connect(popup, &QObject::destroyed, [&formWhole, formObject = (QObject*)form] {
        formWhole = qobject_cast<TMainForm*>(formObject) != nullptr;
    });
    delete form;
    EXPECT_TRUE(formWhole) << "the popup outlived the main window's own part";
}

} // namespace
