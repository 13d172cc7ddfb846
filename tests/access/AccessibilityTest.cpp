/*
 * Checks what assistive technology learns about the board's circles, their popups and the jumper
 * drawings. The tests read a widget's accessible interface, act on the widget, and compare what
 * the interface says with the expected words and states. Where events matter, an AnnouncementLog
 * is created or cleared just before the step under test, so that earlier events cannot satisfy a
 * check. The circle tests take their form and widgets from BoardFixture, opening a popup with
 * MoveTo and closing it with Park; the jumper tests build their widgets in a bare window.
 */
#include "AccessibilitySupport.h"
#include "BoardFixture.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

namespace {

using testsupport::Announcement;
using testsupport::AnnouncementLog;

// Qt keeps and owns the interface, so callers hold the pointer without deleting it. It answers
// from the live widget, which lets a test fetch it once and read it again after each change.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

class CircleAccessibility : public BoardFixture {};

// Follows one circle through closed, open and closed again. That it has a popup is reported from
// the start, before the popup has ever been opened.
TEST_F(CircleAccessibility, NamedByTitleWithoutMarkAndTellsWhetherItsPopupIsOpen) {
    ShowForm();
    QAccessibleInterface* circle = Accessible(Alpha);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->text(QAccessible::Name), "Alpha");
    EXPECT_EQ(circle->role(), QAccessible::Button);
    EXPECT_TRUE(circle->state().hasPopup);
    EXPECT_FALSE(circle->state().expanded);
    // Expanded and collapsed are separate flags, so both are checked: with neither set, a reader
    // could not tell that the circle opens at all.
    EXPECT_TRUE(circle->state().collapsed);

    AnnouncementLog log;
    MoveTo(Alpha);
    ASSERT_NE(Alpha->Popup(), nullptr);
    ASSERT_TRUE(Alpha->Popup()->isVisible());
    EXPECT_TRUE(circle->state().expanded);
    EXPECT_FALSE(circle->state().collapsed);
    const std::vector<Announcement> opened = log.Of(Alpha);
    ASSERT_FALSE(opened.empty()) << "opening the popup was not announced";
    EXPECT_TRUE(log.Has(Alpha, QAccessible::DescriptionChanged));
    // The changed flag is examined too, since a StateChanged event for something else, such as
    // focus, would not tell a listener that the popup opened.
    EXPECT_TRUE(std::any_of(opened.begin(), opened.end(), [](const Announcement& a) {
        return a.type == QAccessible::StateChanged && a.changed.expanded;
    }));

    // Without this the events of the opening would still be in the log and would pass for those of
    // the closing.
    log.Clear();
    Park();
    ASSERT_FALSE(Alpha->Popup()->isVisible());
    EXPECT_FALSE(circle->state().expanded);
    EXPECT_TRUE(log.Has(Alpha, QAccessible::StateChanged)) << "closing was not announced";
    EXPECT_TRUE(log.Has(Alpha, QAccessible::DescriptionChanged));
}

// Linked circles share one popup: both read as open while it is.
TEST_F(CircleAccessibility, LinkedCirclesBothReadOpen) {
    ShowForm();
    AnnouncementLog log;
    // The pointer goes to the first circle only, yet the second must change its state and announce
    // it, as a listener has no other way to learn of it.
    MoveTo(Linked1);
    EXPECT_TRUE(Accessible(Linked1)->state().expanded);
    EXPECT_TRUE(Accessible(Linked2)->state().expanded);
    EXPECT_TRUE(log.Has(Linked2, QAccessible::StateChanged));
}

// The circle is described by its option's present choice, so that the settings can be reviewed
// from the photograph; the popup's state is said once, by the expanded state alone.
TEST_F(CircleAccessibility, DescribedByTheChoiceOfItsOptionsList) {
    // Read before the list is added, so the same circle shows both cases: no list gives an empty
    // description, a list gives its current text.
    EXPECT_EQ(Accessible(Alpha)->text(QAccessible::Description), "") << "a panel without a list";
    auto* box = new QComboBox(AlphaPanel);
    box->setEditable(true);
    box->addItems({"RS-485", "RS-422"});
    ShowForm();
    EXPECT_EQ(Accessible(Alpha)->text(QAccessible::Description), "RS-485");
    MoveTo(Alpha);
    ASSERT_TRUE(Alpha->Popup() != nullptr && Alpha->Popup()->isVisible());
    // The choice changes while the popup is open, and the description must follow at once, not
    // only on closing.
    box->setCurrentIndex(1);
    EXPECT_EQ(Accessible(Alpha)->text(QAccessible::Description), "RS-422");
    // The log starts after the choice was changed, so the DescriptionChanged found below must come
    // from closing the popup.
    AnnouncementLog log;
    Park();
    ASSERT_FALSE(Alpha->Popup()->isVisible());
    EXPECT_EQ(Accessible(Alpha)->text(QAccessible::Description), "RS-422");
    EXPECT_TRUE(log.Has(Alpha, QAccessible::DescriptionChanged))
        << "a choice made in the popup is not told when it closes";
    EXPECT_EQ(Accessible(Beta)->text(QAccessible::Description), "") << "no list, nothing to say";
}

// The list is described by the option's whole description text, read as the list gets the
// focus; a description of the list's own comes first.
TEST_F(CircleAccessibility, ListDescribedByItsOptionsWholeText) {
    AlphaPanel->SetLines({"First line of the text.", "Second line."});
    auto* box = new QComboBox(AlphaPanel);
    box->setEditable(true);
    QAccessibleInterface* list = Accessible(box);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    // The two lines are joined by a single space into one text.
    EXPECT_EQ(list->text(QAccessible::Description), "First line of the text. Second line.");
    box->setAccessibleDescription("Its own words.");
    EXPECT_EQ(list->text(QAccessible::Description), "Its own words.");
}

// Tab into an editable list leaves its text unselected (a screen reader would say "selected"
// on the way in and "unselected" on the way out); a list on no option panel behaves as Qt's.
TEST_F(CircleAccessibility, TabIntoTheListSelectsNoText) {
    // Compares two editable lists in one popup: one on the option panel, which must keep its text
    // unselected, and one directly on the popup, which serves as the control.
    auto* box = new QComboBox(BetaPanel);
    box->setEditable(true);
    box->addItems({"X1", "X4"});
    box->setGeometry(10, 10, 100, 21);
    ShowForm();
    MoveTo(Beta);
    TPopupForm* popup = Beta->Popup();
    ASSERT_NE(popup, nullptr);
    auto* plain = new QComboBox(popup);
    plain->setEditable(true);
    plain->addItem("Plain");
    plain->show();
    // Fixes the order so that one Tab leads from the control list to the panel's list, and one
    // Backtab leads back.
    QWidget::setTabOrder(plain, box);
    // Focus is given for a reason other than Tab, because a Tab focus would select the text and
    // spoil the starting state asserted below. The request is repeated up to three times if focus
    // does not arrive at once.
    for (int i = 0; i < 3 && !plain->hasFocus(); ++i)
        plain->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain->hasFocus(); }));
    ASSERT_FALSE(plain->lineEdit()->hasSelectedText());
    QTest::keyClick(plain, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->lineEdit()->hasSelectedText()) << "Tab selected the list's text";
    EXPECT_EQ(box->lineEdit()->text(), "X1");
    // Going back by key shows that keyboard focus does select text in an ordinary list; otherwise
    // the check on the panel's list would pass even with nothing to prevent the selection.
    QTest::keyClick(box, Qt::Key_Backtab);
    ASSERT_TRUE(plain->hasFocus());
    EXPECT_TRUE(plain->lineEdit()->hasSelectedText()) << "the check itself has lost its teeth";
}

TEST_F(CircleAccessibility, NewTitleIsAnnouncedAsNewName) {
    AnnouncementLog log;
    Beta->SetTitle("Ga&mma && Delta");
    // All three ampersands are dropped, the doubled one included, which leaves the two spaces
    // around it side by side.
    EXPECT_EQ(Accessible(Beta)->text(QAccessible::Name), "Gamma  Delta");
    EXPECT_TRUE(log.Has(Beta, QAccessible::NameChanged));
    log.Clear();
    Beta->SetTitle("Ga&mma && Delta");
    EXPECT_FALSE(log.Has(Beta, QAccessible::NameChanged)) << "an unchanged title was announced";
}

// The popup and the panel inside it both take the circle's title as their name, while their roles
// tell them apart.
TEST_F(CircleAccessibility, PopupAndItsControlsHaveNames) {
    ShowForm();
    MoveTo(Beta);
    TPopupForm* popup = Beta->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Accessible(popup)->text(QAccessible::Name), "Beta");
    EXPECT_EQ(Accessible(popup)->role(), QAccessible::Window) << "a plain widget is a filler";
    // The panel groups the option; as a frame a screen reader would take it for a window.
    EXPECT_EQ(Accessible(BetaPanel)->role(), QAccessible::Grouping);
    EXPECT_EQ(Accessible(BetaPanel)->text(QAccessible::Name), "Beta");
    EXPECT_EQ(Accessible(Board)->role(), QAccessible::Graphic);
    for (const char* button : {"PreviousButton", "NextButton", "DoneButton"}) {
        QAccessibleInterface* face = Accessible(Button(Beta, button));
        ASSERT_NE(face, nullptr) << button;
        // Only the presence of a name is required, so the wording of the buttons can change
        // without breaking this test.
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << button;
        EXPECT_EQ(face->role(), QAccessible::Button) << button;
    }
    EXPECT_EQ(Accessible(popup->findChild<QPlainTextEdit*>("StatusMemo"))->text(QAccessible::Name),
              "Description");
}

// The jumper's state in words, with and without the owner's choice.
struct JumperWords {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    // A factory, because the jumper needs the window of the running test as its parent, and that
    // window does not exist when the parameters are listed.
    std::function<TJumperBase*(QWidget*)> make;
    const char* shunt;
    const char* withChoice;
};

// GoogleTest finds this by argument type and prints the case's name on a failure instead of its
// raw bytes.
void PrintTo(const JumperWords& c, std::ostream* out) {
    *out << c.name;
}

class JumperAccessibility : public ::testing::TestWithParam<JumperWords> {
protected:
    // Runs after the test body has ended, when the window on its stack is already gone.
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }
};

TEST_P(JumperAccessibility, DescribesShuntAndOwnersChoice) {
    QWidget window;
    TJumperBase* jumper = GetParam().make(&window);
    QAccessibleInterface* face = Accessible(jumper);
    ASSERT_NE(face, nullptr);
    // A two-pin drawing is on or off: a toggle; a three-pin drawing is pressed on.
    const bool toggles = jumper->Toggles();
    EXPECT_EQ(face->role(), toggles ? QAccessible::CheckBox : QAccessible::Button);
    ASSERT_NE(face->actionInterface(), nullptr);
    const QString action = toggles ? QAccessibleActionInterface::toggleAction()
                                   : QAccessibleActionInterface::pressAction();
    EXPECT_TRUE(face->actionInterface()->actionNames().contains(action));
    // Read before a handler is set, so this is the description from the shunt's position alone.
    EXPECT_EQ(face->text(QAccessible::Description), GetParam().shunt);

    // The handler's text is added after the shunt's, as in "shunt on, Choice"; the sender must be
    // the jumper itself, so that one handler can serve several jumpers.
    jumper->SetOnDescribe([jumper](QObject* sender) {
        EXPECT_EQ(sender, jumper);
        return QStringLiteral("Choice");
    });
    EXPECT_EQ(face->text(QAccessible::Description), GetParam().withChoice);
    // A name set on the widget is what the interface reports.
    jumper->setAccessibleName("Protocol jumper");
    EXPECT_EQ(face->text(QAccessible::Name), "Protocol jumper");
}

// Covers both positions of the two-pin jumper and all three of the three-pin one. The off and open
// cases use a jumper just as constructed, so they also pin down the starting states that later
// tests build on.
INSTANTIATE_TEST_SUITE_P(
    States, JumperAccessibility,
    ::testing::Values(JumperWords{"TwoPinOff", [](QWidget* p) { return new TTwoJumper(p); },
                                  "shunt off", "shunt off, Choice"},
                      JumperWords{"TwoPinOn",
                                  [](QWidget* p) {
                                      auto* j = new TTwoJumper(p);
                                      j->SetClosed(true);
                                      return j;
                                  },
                                  "shunt on", "shunt on, Choice"},
                      JumperWords{"ThreePinOpen", [](QWidget* p) { return new TThreeJumper(p); },
                                  "no shunt", "no shunt, Choice"},
                      JumperWords{"ThreePinLeft",
                                  [](QWidget* p) {
                                      auto* j = new TThreeJumper(p);
                                      j->SetJumperState(jsLeft);
                                      return j;
                                  },
                                  "shunt on left pair", "shunt on left pair, Choice"},
                      JumperWords{"ThreePinRight",
                                  [](QWidget* p) {
                                      auto* j = new TThreeJumper(p);
                                      j->SetJumperState(jsRight);
                                      return j;
                                  },
                                  "shunt on right pair", "shunt on right pair, Choice"}),
    [](const ::testing::TestParamInfo<JumperWords>& info) { return info.param.name; });

// The two-pin jumper speaks through two channels, the checked state and the description, and a
// change must be announced on both.
TEST(JumperAnnouncements, TwoPinAnnouncesCheckedStateAndDescription) {
    QWidget window;
    auto* jumper = new TTwoJumper(&window);
    QAccessibleInterface* face = Accessible(jumper);
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);

    AnnouncementLog log;
    jumper->SetClosed(true);
    EXPECT_TRUE(face->state().checked);
    const std::vector<Announcement> events = log.Of(jumper);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const Announcement& a) {
        return a.type == QAccessible::StateChanged && a.changed.checked;
    }));
    EXPECT_TRUE(log.Has(jumper, QAccessible::DescriptionChanged));

    log.Clear();
    jumper->SetClosed(true);
    // The whole list must be empty, which is stricter than looking for one event type: setting the
    // same state again may announce nothing at all.
    EXPECT_TRUE(log.Of(jumper).empty()) << "an unchanged state was announced";
}

TEST(JumperAnnouncements, ThreePinAnnouncesEveryMoveButNotARefusedOne) {
    QWidget window;
    auto* jumper = new TThreeJumper(&window);
    // Done before the log exists, so whatever this setting announces is not counted.
    jumper->SetAllowOpen(false);
    AnnouncementLog log;
    jumper->SetJumperState(jsRight);
    EXPECT_TRUE(log.Has(jumper, QAccessible::DescriptionChanged));
    // Three positions do not fit a checked flag, so the description alone carries the state.
    EXPECT_FALSE(Accessible(jumper)->state().checkable);

    log.Clear();
    jumper->SetJumperState(jsOpen); // refused while AllowOpen is off
    // A refused move leaves the shunt on the right pair, and an event here would report a change
    // that did not happen.
    EXPECT_TRUE(log.Of(jumper).empty());
}

} // namespace

namespace {

// Assistive technology's press acts as a click: the state moves and OnClick fires.
TEST(JumperActions, PressMovesTheShuntAsAClick) {
    QWidget window;
    auto* two = new TTwoJumper(&window);
    auto* three = new TThreeJumper(&window);
    int clicks = 0;
    two->SetOnClick([&](QObject*) { ++clicks; });
    three->SetOnClick([&](QObject*) { ++clicks; });
    // Each jumper is driven by the action its role offers: toggle for two pins, press for three.
    Accessible(two)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(two->Closed());
    Accessible(three)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // From the open starting state one press puts the shunt on the left pair.
    EXPECT_EQ(three->JumperState(), jsLeft);
    // One click from each jumper: the count would be lower if an action moved the shunt without
    // firing OnClick, and higher if it fired twice.
    EXPECT_EQ(clicks, 2);
}

TEST_F(CircleAccessibility, PressPinsThePopupAsAClick) {
    ShowForm();
    QAccessibleActionInterface* actions = Accessible(Beta)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The pointer is never moved to the circle here, so the popup must open from the action alone.
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(Beta->Popup(), nullptr);
    EXPECT_TRUE(Beta->Popup()->isVisible());
    // Being pinned tells a press from a mere hover, which would also make the popup visible.
    EXPECT_TRUE(Beta->Pinned());
    EXPECT_TRUE(Accessible(Beta)->state().expanded);
}

} // namespace
