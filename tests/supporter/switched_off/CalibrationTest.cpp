/*
 * Follows calibration from a timer tick to its outcome. A pass raises the begin event, asks for a
 * reading per channel, writes the readings into the channel lists and hides the gauges; a flag
 * carried through all the readings decides whether it was good or a Retry/Cancel box opens.
 * Stopping turns the run buttons back into start buttons. The fixture hands its widgets over as
 * addresses of its own pointers, so a test can swap a widget and the supporter will use the new
 * one. Events and clicks go into one log, which makes their order testable.
 */
#include "SupporterTestSupport.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The items start with empty text because the supporter fills in existing items and adds none; a
// list that is too short raises an error. The parent owns the box.
QComboBox* ChannelBox(QWidget* parent, int items) {
    auto* box = new QComboBox(parent);
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    return box;
}

} // namespace

// The owner's calibration window: two displays, each a channel list with eight items, a run
// button showing "Stop" and a gauge that passes hide. The supporter keeps the places.
class CalibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = new QWidget;
        supporter = new ProbedSupporter(owner);
        for (int i = 0; i < 2; ++i) {
            lists[i] = ChannelBox(owner, 8);
            runButtons[i] = new QPushButton("Stop", owner);
            gauges[i] = new QWidget(owner);
            // The addresses of the array elements are passed, not the widgets, so the arrays must
            // live as long as the supporter can use them.
            ASSERT_TRUE(supporter->AddCalibDisplay({&lists[i], &runButtons[i], &gauges[i]}));
        }
        supporter->SetOnBeginCalib([this](QObject* sender) {
            EXPECT_EQ(sender, supporter);
            log << "begin";
        });
        // Showing the owner after its children are made shows them too, so a gauge found hidden
        // later was hidden by a pass.
        owner->show();
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    // Readings that are all bad unless the channel is goodChannel; every call is logged.
    void Readings(int goodChannel = -1) {
        supporter->SetOnGetCalibString(
            [this, goodChannel](QObject* sender, std::uint8_t channel, bool& itsAllBad) {
                EXPECT_EQ(sender, supporter);
                // Logged before the flag is changed, so the entry holds the value the supporter
                // passed in: 1 while no channel has been good, 0 afterwards.
                log << QStringLiteral("channel %1 bad=%2").arg(channel).arg(itsAllBad);
                if (channel == goodChannel)
                    itsAllBad = false;
                return QStringLiteral("%1 mV").arg(channel * 10);
            });
    }
    // Records the timer's state while the box is open and answers with the given button.
    void Answer(vcl::MessageResult result) {
        presenter.answer = [this, result](const vcl::MessageBoxRequest&) {
            calibratingWhileOpen = supporter->Calibrating();
            timerWhileOpen = supporter->TimerId();
            return result;
        };
    }
    // OnStartButtonClick that logs which button it was given.
    void StartHandler(const QString& name) {
        supporter->SetOnStartButtonClick([this, name](QObject* sender) {
            // The sender is compared with the buttons currently in the array, so the log gives the
            // button's index, or a question mark for another sender.
            log << name + (sender == runButtons[0] ? " 0" : sender == runButtons[1] ? " 1" : " ?");
        });
    }

    ScriptedPresenter presenter;
    QWidget* owner = nullptr;
    ProbedSupporter* supporter = nullptr;
    QComboBox* lists[2] = {};
    QPushButton* runButtons[2] = {};
    QWidget* gauges[2] = {};
    QStringList log;
    // This and the next field start with values the tests do not expect, so a check on them fails
    // if no box was opened.
    bool calibratingWhileOpen = true;
    int timerWhileOpen = -1;
};

TEST_F(CalibrationTest, PassWritesEveryChannelIntoEveryDisplay) {
    Readings(0);
    supporter->SetCalibrating(true);

    supporter->Tick();

    QStringList expectedLog{"begin"};
    // The flag starts true and channel 0 clears it, so the log expects bad=1 for channel 0 and
    // bad=0 for channels 1 to 7.
    for (int channel = 0; channel < 8; ++channel)
        expectedLog << QStringLiteral("channel %1 bad=%2").arg(channel).arg(channel == 0);
    EXPECT_EQ(log, expectedLog) << "ItsAllBad is not set back between channels";
    for (QComboBox* list : lists)
        for (int channel = 0; channel < 8; ++channel)
            EXPECT_EQ(list->itemText(channel),
                      QStringLiteral("Channel %1\t%2 mV").arg(channel).arg(channel * 10));
    EXPECT_TRUE(gauges[0]->isHidden());
    EXPECT_TRUE(gauges[1]->isHidden());
    EXPECT_TRUE(presenter.messages.empty());
    EXPECT_TRUE(supporter->Calibrating());
    EXPECT_NE(supporter->TimerId(), 0);
}

TEST_F(CalibrationTest, LastChannelAloneCanMakeThePassGood) {
    // Channel 7 is the last of the eight, so the first seven readings leave the flag true. The
    // verdict therefore has to wait for the end of the pass.
    Readings(7);
    supporter->SetCalibrating(true);
    supporter->Tick();
    EXPECT_TRUE(presenter.messages.empty());
    EXPECT_TRUE(supporter->Calibrating());
}

TEST_F(CalibrationTest, ChannelLineNumbersInDecimal) {
    QComboBox* wide = ChannelBox(owner, 12);
    // Declared after the pointer whose address it holds, so it is destroyed first; it also leaves
    // the owner's children before TearDown deletes the owner.
    TSetupSupporter other(owner);
    // A display may lack a run button and a gauge; null places are accepted.
    other.AddCalibDisplay({&wide, nullptr, nullptr});

    other.ShowChannelLine(0, "");
    other.ShowChannelLine(10, "1.25 V");

    EXPECT_EQ(wide->itemText(0), "Channel 0\t");
    EXPECT_EQ(wide->itemText(10), "Channel 10\t1.25 V");
}

TEST_F(CalibrationTest, AllBadOffersRetryAndCancelStopsWithButtonsReset) {
    Readings();
    // Assigned before the stop because the button reset connects the handler that is set at that
    // time.
    StartHandler("start");
    Answer(vcl::MessageResult::Cancel);
    supporter->SetCalibrating(true);

    supporter->Tick();

    ASSERT_EQ(presenter.messages.size(), 1u);
    const vcl::MessageBoxRequest& box = presenter.messages[0];
    EXPECT_EQ(box.text, "Total A/D failure. The card may not be installed, or it may be installed "
                        "at a different base address.");
    EXPECT_EQ(box.caption, "Total A/D failure");
    EXPECT_EQ(box.buttons, vcl::MessageBoxRequest::Buttons::RetryCancel);
    // Buttons are counted from zero, so with Retry at 0 the value 1 means Cancel.
    EXPECT_EQ(box.defaultButton, 1) << "Cancel is the default button";
    EXPECT_TRUE(box.warningIcon);
    EXPECT_TRUE(box.topmost);
    EXPECT_FALSE(calibratingWhileOpen);
    EXPECT_EQ(timerWhileOpen, 0) << "the timer stops before the box opens";

    EXPECT_FALSE(supporter->Calibrating());
    EXPECT_EQ(supporter->TimerId(), 0);
    EXPECT_EQ(runButtons[0]->text(), "Start");
    EXPECT_EQ(runButtons[1]->text(), "Start");
    // Removes the entries of the pass, so that only the clicks are compared.
    log.clear();
    // Clicking in reverse order shows that the handler receives the clicked button and not simply
    // the first one.
    runButtons[1]->click();
    runButtons[0]->click();
    EXPECT_EQ(log, (QStringList{"start 1", "start 0"}));
}

// With no channel to ask, nothing can clear the flag, not even a handler that would call channel 0
// good. The pass ends as a total failure and the presenter, having no script, answers Cancel.
TEST_F(CalibrationTest, NoChannelsMeansEveryPassFails) {
    Readings(0);
    supporter->SetChannels(0);
    supporter->SetCalibrating(true);
    supporter->Tick();
    EXPECT_EQ(log, QStringList{"begin"});
    EXPECT_EQ(presenter.messages.size(), 1u);
}

TEST_F(CalibrationTest, RetryRunsTheNextPassOnePeriodAfterTheBoxCloses) {
    Readings();
    QElapsedTimer sinceClosed;
    int boxes = 0;
    presenter.answer = [&](const vcl::MessageBoxRequest&) {
        timerWhileOpen = supporter->TimerId();
        // Started as the last step before the box returns its answer, so the time measured is the
        // wait from closing the box to the next pass.
        sinceClosed.start();
        // The first box is answered with Retry and the second with Cancel, which ends the run.
        return ++boxes == 1 ? vcl::MessageResult::Retry : vcl::MessageResult::Cancel;
    };
    qint64 secondPassAfter = -1;
    supporter->SetOnBeginCalib([&](QObject*) {
        // The clock is not valid during the first pass, so only the pass after the first box is
        // timed, and later ones leave the value alone.
        if (sinceClosed.isValid() && secondPassAfter < 0)
            secondPassAfter = sinceClosed.elapsed();
    });
    supporter->SetCalibrating(true);

    ASSERT_TRUE(testsupport::WaitUntil([&] { return boxes == 2; }, 3000));
    EXPECT_EQ(timerWhileOpen, 0);
    EXPECT_GE(secondPassAfter, 95);
    EXPECT_EQ(runButtons[0]->text(), "Start") << "Cancel in the second box stops";
    EXPECT_FALSE(supporter->Calibrating());
}

// Calibrating is switched off while the box is open, so Retry has to switch it on again and start
// a new timer. The run buttons are reset only by a stop and keep their text.
TEST_F(CalibrationTest, RetryKeepsCalibratingWithButtonsAsTheyWere) {
    Readings();
    Answer(vcl::MessageResult::Retry);
    supporter->SetCalibrating(true);
    supporter->Tick();
    EXPECT_TRUE(supporter->Calibrating());
    EXPECT_NE(supporter->TimerId(), 0);
    EXPECT_EQ(runButtons[0]->text(), "Stop");
}

// Readings is not called, so the channel event stays unassigned. The tick still raises the begin
// event, then shows a notice with a single button and stops as a cancelled pass does, with the
// timer off before the box opens.
TEST_F(CalibrationTest, MissingChannelEventGivesOneNoticeAndStops) {
    StartHandler("start");
    Answer(vcl::MessageResult::Ok);
    supporter->SetCalibrating(true);

    supporter->Tick();

    EXPECT_EQ(log, QStringList{"begin"}) << "the pass begins before the event is missed";
    ASSERT_EQ(presenter.messages.size(), 1u);
    const vcl::MessageBoxRequest& box = presenter.messages[0];
    EXPECT_EQ(box.text, "Error: calibration begun, but OnGetCalibString isn't assigned.");
    EXPECT_EQ(box.caption, "OnGetCalibString Not Assigned");
    EXPECT_EQ(box.buttons, vcl::MessageBoxRequest::Buttons::Ok);
    EXPECT_EQ(box.defaultButton, 0);
    EXPECT_TRUE(box.warningIcon);
    EXPECT_TRUE(box.topmost);
    EXPECT_FALSE(calibratingWhileOpen);
    EXPECT_EQ(timerWhileOpen, 0);
    EXPECT_FALSE(supporter->Calibrating());
    EXPECT_EQ(runButtons[0]->text(), "Start");
    EXPECT_FALSE(gauges[0]->isHidden()) << "the pass ended before hiding anything";
}

TEST_F(CalibrationTest, WithoutDisplaysEveryChannelIsStillAsked) {
    TSetupSupporter bare(owner);
    int asked = 0;
    bare.SetOnGetCalibString([&](QObject*, std::uint8_t channel, bool& itsAllBad) {
        // The counter doubles as the expected channel, so this also checks that the channels are
        // asked in the order 0 to 7.
        EXPECT_EQ(channel, asked);
        ++asked;
        itsAllBad = false;
        return QStringLiteral("x");
    });
    bare.SetCalibrating(true);
    // Must follow SetCalibrating, which starts the timer and gives it the id this event needs.
    QTimerEvent tick(bare.TimerId());
    QCoreApplication::sendEvent(&bare, &tick);
    EXPECT_EQ(asked, 8);
    EXPECT_TRUE(presenter.exceptions.isEmpty());
}

TEST_F(CalibrationTest, ButtonsStayWhenChangeButtonsIsOff) {
    StartHandler("start");
    supporter->SetChangeButtons(false);
    int ownClicks = 0;
    QObject::connect(runButtons[0], &QPushButton::clicked, [&] { ++ownClicks; });
    supporter->SetCalibrating(true);

    // No tick has run, so the log is still empty, and the final check on it would reveal a start
    // handler connected to the button.
    supporter->StopCalibration(supporter);

    EXPECT_FALSE(supporter->Calibrating());
    EXPECT_EQ(runButtons[0]->text(), "Stop");
    runButtons[0]->click();
    EXPECT_EQ(ownClicks, 1);
    EXPECT_TRUE(log.isEmpty());
}

// A reset removes the connection made by the one before it and then connects the current start
// handler. If connections piled up, the click would log "first 0" as well. Connections made by the
// owner are not touched.
TEST_F(CalibrationTest, EachResetReplacesTheHandlerTheSupporterGave) {
    int ownClicks = 0;
    QObject::connect(runButtons[0], &QPushButton::clicked, [&] { ++ownClicks; });
    StartHandler("first");
    supporter->StopCalibration(supporter);
    StartHandler("second");
    supporter->StopCalibration(supporter);

    runButtons[0]->click();
    EXPECT_EQ(log, QStringList{"second 0"});
    EXPECT_EQ(ownClicks, 1) << "the owner's own connection stays";

    // Clearing the event changes nothing on the buttons until the next reset, which drops the old
    // handler and connects none.
    supporter->SetOnStartButtonClick(nullptr);
    supporter->StopCalibration(supporter);
    log.clear();
    runButtons[0]->click();
    EXPECT_TRUE(log.isEmpty()) << "no start handler: the button does nothing of the supporter's";
    EXPECT_EQ(ownClicks, 2);
}

TEST_F(CalibrationTest, PlacesAreReadWhenUsed) {
    // The old list is kept to show that nothing is written to it after the swap.
    QComboBox* replaced = lists[0];
    lists[0] = ChannelBox(owner, 8);
    // A place that has become null since the display was added is skipped when the buttons are
    // reset.
    runButtons[1] = nullptr;

    supporter->ShowChannelLine(3, "42");
    supporter->StopCalibration(supporter);

    EXPECT_EQ(lists[0]->itemText(3), "Channel 3\t42");
    EXPECT_EQ(replaced->itemText(3), "");
    EXPECT_EQ(runButtons[0]->text(), "Start");
}

TEST_F(CalibrationTest, ListWithoutTheChannelEndsThePassWithAReport) {
    Readings();
    // The second list has items 0 to 3 only, so channel 4 is the first that cannot be written.
    lists[1] = ChannelBox(owner, 4);
    supporter->SetCalibrating(true);

    supporter->Tick();

    EXPECT_EQ(presenter.exceptions, QStringList{"List index out of bounds (4)"});
    // One begin entry and the readings of channels 0 to 4 make six; channels 5 to 7 are not asked.
    EXPECT_EQ(log.size(), 1 + 5) << "the pass ends at the channel the list lacks";
    EXPECT_TRUE(presenter.messages.empty());
    // The exception leaves the pass before its verdict, so no failure box opens although the
    // readings were bad, and calibration stays on.
    EXPECT_TRUE(supporter->Calibrating());
    EXPECT_THROW(supporter->ShowChannelLine(7, "x"), std::out_of_range);
}

// The limit counts entries, not distinct widgets: the same display is accepted 256 times. The next
// call returns false and leaves the list as it was.
TEST_F(CalibrationTest, DisplayListHoldsAtMost256) {
    TSetupSupporter other(owner);
    for (int i = 0; i < TSetupSupporter::MaxCalibDisplays; ++i)
        ASSERT_TRUE(other.AddCalibDisplay({&lists[0], &runButtons[0], &gauges[0]}));
    EXPECT_FALSE(other.AddCalibDisplay({&lists[0], &runButtons[0], &gauges[0]}));
    EXPECT_EQ(other.CalibDisplays().size(), 256u);
}
