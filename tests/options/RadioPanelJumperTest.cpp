/*
 * Checks how a radio panel keeps its two-pin jumpers exclusive when one is clicked or selected
 * from code. The fixture puts the jumpers in a shown window and keeps two logs: the senders that
 * OnRadioChange reports, and the jumper states seen by OnClick. A test sets the starting states,
 * sends a mouse click or calls SelectJumper, then compares states and logs with exact expected
 * values. The three-pin and the derived jumper sit on the same panel to show that the radio group
 * leaves them alone.
 */
#include "TRadioPanel.h"
#include "TThreeJumper.h"
#include "TTwoJumper.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A two-pin jumper of a derived class: the radio group leaves it out.
class TDerivedTwoJumper : public TTwoJumper {
    Q_OBJECT
public:
    using TTwoJumper::TTwoJumper;
};

// A shown radio panel with three two-pin jumpers, a three-pin jumper and a derived two-pin
// jumper; records OnRadioChange senders and the states OnClick sees.
class RadioPanelJumperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A window left over from an earlier test stops this one here, before it builds its own.
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty());
        FHost = new QWidget;
        FHost->resize(300, 120);
        FPanel = new TRadioPanel(FHost);
        FPanel->setGeometry(0, 0, 300, 120);
        FPanel->SetRadioEnabled(true);
        for (int i = 0; i < 3; ++i) {
            FTwo[i] = new TTwoJumper(FPanel);
            FTwo[i]->move(10 + 50 * i, 10);
            // The index is captured by value, and States() reads all three jumpers at the moment
            // of the call, so an entry shows whether the panel had already opened the others.
            FTwo[i]->SetOnClick([this, i](QObject*) { FClicks.push_back({i, States()}); });
        }
        FThree = new TThreeJumper(FPanel);
        FThree->move(160, 10);
        FThree->SetJumperState(jsRight);
        FDerived = new TDerivedTwoJumper(FPanel);
        FDerived->move(220, 10);
        // Closed on purpose: if the panel counted this jumper in the group, a selection would open
        // it and ExpectOthersUntouched would fail.
        FDerived->SetClosed(true);
        FPanel->SetOnRadioChange([this](QObject* sender) { FRadioChanges.push_back(sender); });
        FPanel->show();
        FHost->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FHost));
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    // Sets the states directly, which the panel does not correct: two jumpers can start closed
    // although radio mode is on. It also reports no radio change, so tests can expect exact log
    // contents without clearing first.
    void SetStates(bool a, bool b, bool c) {
        FTwo[0]->SetClosed(a);
        FTwo[1]->SetClosed(b);
        FTwo[2]->SetClosed(c);
    }
    std::vector<bool> States() const {
        return {FTwo[0]->Closed(), FTwo[1]->Closed(), FTwo[2]->Closed()};
    }
    void Click(QWidget* jumper) { QTest::mouseClick(jumper, Qt::LeftButton, {}, QPoint(10, 9)); }
    void ExpectOthersUntouched() {
        EXPECT_EQ(FThree->JumperState(), jsRight);
        EXPECT_TRUE(FDerived->Closed());
    }

    struct ClickSeen {
        int jumper;
        std::vector<bool> states;
        // Lets EXPECT_EQ compare whole click logs, jumper index and states together.
        bool operator==(const ClickSeen&) const = default;
    };

    QWidget* FHost = nullptr;
    TRadioPanel* FPanel = nullptr;
    TTwoJumper* FTwo[3] = {};
    TThreeJumper* FThree = nullptr;
    TDerivedTwoJumper* FDerived = nullptr;
    std::vector<QObject*> FRadioChanges;
    std::vector<ClickSeen> FClicks;
};

// From true, false, true the click closes jumper 1 and the panel opens 0 and 2. That is one radio
// change although two jumpers were opened, and OnClick already sees the final states.
TEST_F(RadioPanelJumperTest, ClickingAnOpenJumperClosesItAndOpensTheOthersBeforeOnClick) {
    SetStates(true, false, true);
    Click(FTwo[1]);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(FRadioChanges, std::vector<QObject*>{FTwo[1]});
    EXPECT_EQ(FClicks, (std::vector<ClickSeen>{{1, {false, true, false}}}));
    ExpectOthersUntouched();
}

TEST_F(RadioPanelJumperTest, ClickingTheClosedJumperLeavesItClosed) {
    SetStates(false, false, true);
    Click(FTwo[2]);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The click opened it first, so the selection closed it again: that is a change.
    EXPECT_EQ(FRadioChanges, std::vector<QObject*>{FTwo[2]});
    ExpectOthersUntouched();
}

// The click itself closes jumper 0, so the selection finds nothing left to alter. OnRadioChange
// reports what the selection changes, not the click's own toggle.
TEST_F(RadioPanelJumperTest, ClickingTheOnlyOpenJumperWithNoOtherClosedFiresNoChange) {
    SetStates(false, false, false);
    Click(FTwo[0]);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(FRadioChanges.empty());
}

// From true, false, true the first click gives true, true, true and the second false, true, true:
// two jumpers may stay closed.
TEST_F(RadioPanelJumperTest, WithoutRadioEnabledAClickOnlyTogglesThatJumper) {
    FPanel->SetRadioEnabled(false);
    SetStates(true, false, true);
    Click(FTwo[1]);
    Click(FTwo[0]);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(FRadioChanges.empty());
    ExpectOthersUntouched();
}

TEST_F(RadioPanelJumperTest, SelectingTheOnlyClosedJumperChangesNothing) {
    SetStates(false, true, false);
    FPanel->SelectJumper(FTwo[1]);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(FRadioChanges.empty());
    EXPECT_TRUE(FClicks.empty()) << "setting Closed from the panel fires no OnClick";
}

TEST_F(RadioPanelJumperTest, SelectingAForeignJumperOpensAllAndReportsIt) {
    // Has no parent, so it is not in the panel's group. As a local it is destroyed before TearDown
    // deletes the remaining windows.
    TTwoJumper stranger;
    SetStates(false, true, false);
    FPanel->SelectJumper(&stranger);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(stranger.Closed());
    EXPECT_EQ(FRadioChanges, std::vector<QObject*>{&stranger});
    ExpectOthersUntouched();

    // Emptied so that the second selection is judged on its own.
    FRadioChanges.clear();
    FPanel->SelectJumper(&stranger);
    EXPECT_TRUE(FRadioChanges.empty()) << "all open already";
}

TEST_F(RadioPanelJumperTest, ThreePinJumperOnARadioPanelOnlyCycles) {
    Click(FThree);
    EXPECT_EQ(FThree->JumperState(), jsOpen);
    EXPECT_TRUE(FRadioChanges.empty());
}

} // namespace

#include "RadioPanelJumperTest.moc"
