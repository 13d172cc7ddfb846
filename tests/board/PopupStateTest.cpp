/*
 * Runs the circles and their popups through series of user actions and compares the state after
 * each one. A scenario is a table of steps; Perform() carries out a step with simulated pointer,
 * menu or window events, and StateOf() works the state out from the circle and from the popup that
 * it uses, which may belong to a linked circle. The state carries over from step to step, so the
 * order within a scenario matters. The tests after the table cover circles that share a popup or
 * stand off the board, and when lighting is forwarded.
 */
#include "BoardFixture.h"

#include <vector>

namespace {

// Resting is dark with no popup shown. Hovering shows it without a pin. Visiting and Pinned are
// both pinned and differ in whether the popup closes when the pointer leaves it. Invalid stands
// for any other mix of flags.
enum class State { Resting, Hovering, Visiting, Pinned, Invalid };

const char* Name(State state) {
    switch (state) {
    case State::Resting:
        return "Resting";
    case State::Hovering:
        return "Hovering";
    case State::Visiting:
        return "Visiting";
    case State::Pinned:
        return "Pinned";
    case State::Invalid:
        // There is no default label, so the compiler can warn when a new state is not handled;
        // Invalid leaves the switch for the shared return.
        break;
    }
    return "Invalid";
}

enum class Act {
    Enter,     // the pointer onto the circle
    PopupFace, // onto the popup's own surface, left of the Previous button
    PopupMemo, // onto the popup's memo
    Away,      // onto the empty screen
    Click,     // a click on the circle
    Done,      // the popup's Done button
    CloseBox,  // the popup's close box
    Menu,      // the circle's entry in the Settings menu
    Next,      // the popup's Next button
    Previous   // the popup's Previous button
};

struct Expect {
    const char* circle;
    State state;
};

struct Step {
    Act act;
    // Must name a circle that exists, even for Away, which does not use it otherwise: Perform()
    // looks it up before anything else.
    const char* circle;
    // Circles that are not listed here are not checked after the step.
    std::vector<Expect> expect;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Scenario& c, std::ostream* out) {
    *out << c.name;
}

class PopupStateTest : public BoardFixture, public ::testing::WithParamInterface<Scenario> {
protected:
    TBoardHighlight* Circle(const char* name) const {
        return Board->findChild<TBoardHighlight*>(name);
    }

    // The circle that owns the popup this circle uses: itself or a linked circle.
    TBoardHighlight* Owner(const TBoardHighlight* circle) const {
        // Linked circles have the same title and kind, and the popup belongs to one of them.
        // Before it is first opened no circle has one and the result is null.
        for (TBoardHighlight* other : Board->findChildren<TBoardHighlight*>())
            if (other->Title() == circle->Title() &&
                other->HighlightType() == circle->HighlightType() && other->Popup() != nullptr)
                return other;
        return nullptr;
    }

    State StateOf(const TBoardHighlight* circle) const {
        const TBoardHighlight* owner = Owner(circle);
        const bool shown = owner != nullptr && owner->Popup()->isVisible();
        const bool pinned = owner != nullptr && owner->Pinned();
        const bool closeOnLeave = owner != nullptr && owner->Popup()->CloseOnLeave();
        // CloseOnLeave() has to be off as well: a flag left over from the last visit would make a
        // resting circle Invalid.
        if (!circle->Lit() && !shown && !closeOnLeave)
            return State::Resting;
        if (circle->Lit() && shown && !pinned && !closeOnLeave)
            return State::Hovering;
        // A visit is a pin with an end: pinned and CloseOnLeave() together, while a click on the
        // circle pins with CloseOnLeave() off.
        if (circle->Lit() && shown && pinned)
            return closeOnLeave ? State::Visiting : State::Pinned;
        // A mix such as shown but not lit ends here and fails the comparison under a name of its
        // own.
        return State::Invalid;
    }

    void Perform(const Step& step) {
        TBoardHighlight* circle = Circle(step.circle);
        ASSERT_NE(circle, nullptr) << step.circle;
        // Taken before the action, and from the owner: for Linked1 the popup may be Linked2's.
        TPopupForm* popup = Owner(circle) != nullptr ? Owner(circle)->Popup() : nullptr;
        switch (step.act) {
        case Act::Enter:
            MoveTo(circle);
            break;
        case Act::PopupFace:
            ASSERT_NE(popup, nullptr);
            // The point lies in the row of the buttons, left of them. In Alpha's popup, 169 tall,
            // y is 137: below the memo, which ends at 119, and above the status bar at 150, while
            // x = 2 is left of Previous, which begins at 6.
            MoveTo(popup, QPoint(2, popup->height() - 32));
            ASSERT_EQ(popup->childAt(2, popup->height() - 32), nullptr) << "not the surface";
            break;
        case Act::PopupMemo:
            ASSERT_NE(popup, nullptr);
            MoveTo(popup->findChild<QPlainTextEdit*>("StatusMemo"));
            break;
        case Act::Away:
            Park();
            break;
        case Act::Click:
            QTest::mouseClick(circle, Qt::LeftButton, {}, circle->rect().center());
            break;
        case Act::Done:
        case Act::Next:
        case Act::Previous: {
            ASSERT_NE(popup, nullptr);
            const char* name = step.act == Act::Done   ? "DoneButton"
                               : step.act == Act::Next ? "NextButton"
                                                       : "PreviousButton";
            QTest::mouseClick(popup->findChild<QPushButton*>(name), Qt::LeftButton);
            break;
        }
        case Act::CloseBox:
            ASSERT_NE(popup, nullptr);
            popup->close();
            break;
        case Act::Menu:
            ASSERT_NE(Entry(circle->Title()), nullptr);
            Entry(circle->Title())->trigger();
            break;
        }
        // Work that the action posted has to be done before the state is read.
        QApplication::processEvents();
    }
};

TEST_P(PopupStateTest, FollowsTransitions) {
    ShowForm();
    int number = 0;
    for (const Step& step : GetParam().steps) {
        ++number;
        Perform(step);
        // A failed ASSERT in Perform() returns from Perform() alone, so the test has to stop
        // itself; later steps would start from the wrong state.
        if (HasFatalFailure())
            return;
        for (const Expect& expect : step.expect) {
            const TBoardHighlight* circle = Circle(expect.circle);
            EXPECT_STREQ(Name(StateOf(circle)), Name(expect.state))
                << "step " << number << ", circle " << expect.circle;
            // The entry carries a check mark exactly while the popup is pinned.
            const bool pinned = expect.state == State::Visiting || expect.state == State::Pinned;
            EXPECT_EQ(Entry(circle->Title())->isChecked(), pinned)
                << "step " << number << ", entry of " << expect.circle;
        }
    }
}

using S = State;

// A step names the action, the circle and the states expected after it. In VisitPopupThenLeaveIt,
// entering Alpha gives Hovering; going on to the popup's surface gives Visiting, and the memo
// keeps it, since a child of the popup still counts as the popup. In NextAndPreviousWrap the ring
// is Alpha, Beta, Linked: Next from Linked comes to Alpha, and Previous from Alpha comes to
// Linked. Linked1 and Linked2 share an entry, so they count once in the ring and change state
// together.
INSTANTIATE_TEST_SUITE_P(
    Circles, PopupStateTest,
    ::testing::Values(
        Scenario{"EnterAndLeave",
                 {{Act::Enter, "Alpha", {{"Alpha", S::Hovering}, {"Beta", S::Resting}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Resting}}},
                  {Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Enter, "Beta", {{"Alpha", S::Resting}, {"Beta", S::Hovering}}}}},
        Scenario{"VisitPopupThenLeaveIt",
                 {{Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::PopupFace, "Alpha", {{"Alpha", S::Visiting}}},
                  {Act::PopupMemo, "Alpha", {{"Alpha", S::Visiting}}},
                  {Act::PopupFace, "Alpha", {{"Alpha", S::Visiting}}},
                  // Leaving the popup closes it before the pointer reaches the circle.
                  {Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Resting}}}}},
        Scenario{"ClickPins",
                 {{Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Click, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Enter, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Click, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::PopupFace, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Done, "Alpha", {{"Alpha", S::Resting}}}}},
        // Closed from the menu while the pointer rests on the circle: the next click reopens.
        Scenario{"ClickWithoutMovingAfterMenuClosed",
                 {{Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Click, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Menu, "Alpha", {{"Alpha", S::Resting}}},
                  {Act::Click, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Menu, "Alpha", {{"Alpha", S::Resting}}}}},
        Scenario{"CloseBoxThenShownAgainUnpinned",
                 {{Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Click, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::CloseBox, "Alpha", {{"Alpha", S::Resting}}},
                  {Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Resting}}}}},
        Scenario{"VisitingClosesByDoneAndCloseBox",
                 {{Act::Enter, "Beta", {{"Beta", S::Hovering}}},
                  {Act::PopupFace, "Beta", {{"Beta", S::Visiting}}},
                  {Act::Done, "Beta", {{"Beta", S::Resting}}},
                  {Act::Enter, "Beta", {{"Beta", S::Hovering}}},
                  {Act::CloseBox, "Beta", {{"Beta", S::Resting}}}}},
        Scenario{"MenuEntryToggles",
                 {{Act::Menu, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Menu, "Alpha", {{"Alpha", S::Resting}}},
                  {Act::Enter, "Alpha", {{"Alpha", S::Hovering}}},
                  {Act::Menu, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Away, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Menu, "Alpha", {{"Alpha", S::Resting}}}}},
        Scenario{"NextAndPreviousWrap",
                 {{Act::Menu, "Alpha", {{"Alpha", S::Pinned}}},
                  {Act::Next, "Alpha", {{"Alpha", S::Resting}, {"Beta", S::Pinned}}},
                  {Act::Next,
                   "Beta",
                   {{"Beta", S::Resting}, {"Linked1", S::Pinned}, {"Linked2", S::Pinned}}},
                  {Act::Next, "Linked1", {{"Linked1", S::Resting}, {"Alpha", S::Pinned}}},
                  {Act::Previous, "Alpha", {{"Alpha", S::Resting}, {"Linked2", S::Pinned}}},
                  {Act::Previous, "Linked2", {{"Linked2", S::Resting}, {"Beta", S::Pinned}}}}},
        Scenario{"LinkedCirclesShareOnePopup",
                 {{Act::Enter, "Linked2", {{"Linked1", S::Hovering}, {"Linked2", S::Hovering}}},
                  {Act::Away, "Linked2", {{"Linked1", S::Resting}, {"Linked2", S::Resting}}},
                  // Linked1 does not own the popup: the forwarded entry shows Linked2's.
                  {Act::Enter, "Linked1", {{"Linked1", S::Hovering}, {"Linked2", S::Hovering}}},
                  {Act::PopupFace, "Linked1", {{"Linked1", S::Visiting}, {"Linked2", S::Visiting}}},
                  {Act::Away, "Linked1", {{"Linked1", S::Resting}, {"Linked2", S::Resting}}},
                  {Act::Enter, "Linked1", {{"Linked1", S::Hovering}, {"Linked2", S::Hovering}}},
                  {Act::Click, "Linked1", {{"Linked1", S::Pinned}, {"Linked2", S::Pinned}}},
                  {Act::Enter, "Alpha", {{"Alpha", S::Hovering}, {"Linked2", S::Pinned}}},
                  {Act::Menu, "Linked2", {{"Linked1", S::Resting}, {"Linked2", S::Resting}}}}}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST_F(PopupStateTest, LinkedCirclesOpenOnePopupOwnedByTheCircleEnteredFirst) {
    ShowForm();
    MoveTo(Linked2);
    // Linked2 has the popup by now, so entering Linked1 shows that one and creates none.
    MoveTo(Linked1);
    MoveTo(Linked2);
    EXPECT_EQ(Linked1->Popup(), nullptr);
    ASSERT_NE(Linked2->Popup(), nullptr);
    int popups = 0;
    // Hidden windows are in topLevelWidgets() too, so a second popup would be counted even if it
    // were not shown.
    for (const QWidget* window : QApplication::topLevelWidgets())
        popups += window->windowTitle() == "Linked" ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

// A circle on a plain widget acts alone: its own popup, no forwarding, no menu entry.
TEST_F(PopupStateTest, CircleOffTheBoardLightsAndPinsItsOwnPopupOnly) {
    auto* plain = new QWidget(Client);
    plain->setGeometry(20, 240, 300, 40);
    TBoardHighlight* single = AddCircle("Single", "&Single", {10, 5, 40, 30}, plain);
    // The same title and parent as Single; on the board the two would be linked.
    TBoardHighlight* twin = AddCircle("Twin", "&Single", {100, 5, 40, 30}, plain);
    ShowForm();
    // The queued work is done by now, so the missing menu entry below is final and not just still
    // to come.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return single->ImagesBuilt(); }));

    MoveTo(single);
    ASSERT_NE(single->Popup(), nullptr);
    EXPECT_TRUE(single->Lit());
    EXPECT_FALSE(twin->Lit()) << "nothing is forwarded off the board";
    EXPECT_TRUE(single->Popup()->isVisible());
    // Without a panel: 194 x 141, 38 pixels below the parent, the Done button focused.
    EXPECT_EQ(single->Popup()->size(), QSize(194, 141));
    EXPECT_EQ(single->Popup()->pos(), QPoint(20, 240 + 40 + 38));
    EXPECT_EQ(single->Popup()->focusWidget(), Button(single, "DoneButton"));
    EXPECT_TRUE(single->Popup()->findChild<QPlainTextEdit*>("StatusMemo")->toPlainText().isEmpty());

    // The click turns the hover into a pin, which is why the popup outlasts Park().
    QTest::mouseClick(single, Qt::LeftButton);
    Park();
    EXPECT_TRUE(single->Pinned());
    EXPECT_TRUE(single->Popup()->isVisible());
    EXPECT_EQ(single->MainMenu(), nullptr);
    EXPECT_EQ(Entry("&Single"), nullptr);
}

TEST_F(PopupStateTest, LeavingAnUnlitCircleDoesNotForward) {
    ShowForm();
    MoveTo(Linked1);
    ASSERT_TRUE(Linked2->Lit());
    // Unlight() acts on Linked1 only. A forwarded leave would darken Linked2 and close the popup,
    // so both are checked.
    Linked1->Unlight();
    Park(); // the pointer leaves Linked1, which is no longer lit
    EXPECT_TRUE(Linked1->Popup()->isVisible()) << "the leave was forwarded to the owner";
    EXPECT_TRUE(Linked2->Lit());
}

TEST_F(PopupStateTest, EnteringALitCircleDoesNotForward) {
    Alpha->SetCreatePopup(false);
    ShowForm();
    auto* twin = AddCircle("AlphaTwin", "&Alpha", {200, 40, 40, 30});
    twin->SetCreatePopup(false);
    // A child added to a window that is already shown stays hidden until show().
    twin->show();
    Alpha->CMMouseEnter(0);
    ASSERT_TRUE(twin->Lit());
    twin->Unlight();
    // Alpha is still lit from the first enter, so this one forwards nothing and the twin stays
    // dark.
    Alpha->CMMouseEnter(0);
    EXPECT_FALSE(twin->Lit());
}

} // namespace
