/*
 * Drives the supporter's one timer through its two jobs, opening the help window once the windows
 * are built and running calibration passes, and checks what is left when a start is refused or a
 * tick throws. HelpPending and Calibrating are the two reasons for the timer to run, and it stops
 * when neither holds. Ticks are delivered by hand with Tick where only their order matters; the
 * event loop runs where real time does. Message boxes and reported exceptions are collected by the
 * presenter instead of appearing on screen.
 */
#include "SupporterTestSupport.h"
#include "TestSupport.h"

#include "EOutOfResources.h"
#include "THelpForm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

// A main window with the supporter on it; the test delivers the ticks unless it waits for them.
class SupporterTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new QMainWindow;
        window->setCentralWidget(new QWidget);
        // The window is the supporter's parent and so deletes it; the fixture keeps a plain
        // pointer.
        supporter = new ProbedSupporter(window);
        supporter->SetCardNameA("NX-SER-1");
    }
    void TearDown() override {
        // One test installs an idle handler that uses this fixture, so it is removed before the
        // supporter it calls is deleted.
        vcl::Application::Instance().SetOnIdle(nullptr);
        testsupport::DeleteAllTopLevelWidgets();
    }

    // A calibration event that finds every pass good.
    void GoodReadings() {
        supporter->SetOnGetCalibString([](QObject*, std::uint8_t, bool& itsAllBad) {
            itsAllBad = false;
            return QStringLiteral("ok");
        });
    }

    // Installs itself on construction and outlives TearDown, so a report made while the widgets
    // are being deleted still arrives here.
    ScriptedPresenter presenter;
    QMainWindow* window = nullptr;
    ProbedSupporter* supporter = nullptr;
};

TEST_F(SupporterTimerTest, FirstTickOpensTheHelpWindowAndStopsTheTimer) {
    supporter->BuildWindows();
    EXPECT_TRUE(supporter->HelpPending());
    EXPECT_NE(supporter->TimerId(), 0);
    EXPECT_FALSE(supporter->HelpForm()->isVisible());

    // Tick reads TimerId at the moment of the call, so it must follow BuildWindows, which starts
    // the timer.
    supporter->Tick();

    EXPECT_TRUE(supporter->HelpForm()->isVisible());
    EXPECT_FALSE(supporter->HelpPending());
    EXPECT_EQ(supporter->TimerId(), 0);
    EXPECT_EQ(supporter->timerStarts, 1);
}

TEST_F(SupporterTimerTest, HelpWindowOpensOneTimerPeriodAfterBuilding) {
    QElapsedTimer clock;
    clock.start();
    supporter->BuildWindows();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return supporter->HelpForm()->isVisible(); }));
    // Only a lower bound is checked: a slow machine may open the window later without failing the
    // test.
    EXPECT_GE(clock.elapsed(), 95);
    EXPECT_EQ(supporter->TimerId(), 0);
}

TEST_F(SupporterTimerTest, BeginCalibEventRestartsOnlyARunningTimer) {
    supporter->SetOnBeginCalib([](QObject*) {});
    EXPECT_EQ(supporter->timerStarts, 0);
    EXPECT_EQ(supporter->TimerId(), 0);

    supporter->BuildWindows();
    int calls = 0;
    supporter->SetOnBeginCalib([&](QObject*) { ++calls; });
    // BuildWindows made start 1 and assigning the event made start 2; the assignment before
    // building made none, because no timer was running.
    EXPECT_EQ(supporter->timerStarts, 2) << "the pending help window waits a full period again";
    EXPECT_NE(supporter->TimerId(), 0);

    supporter->Tick();
    EXPECT_TRUE(supporter->HelpForm()->isVisible());
    EXPECT_EQ(calls, 0) << "the help tick is no calibration pass";
}

TEST_F(SupporterTimerTest, CalibratingSetterStartsAndStopsTheTimer) {
    supporter->SetCalibrating(false);
    EXPECT_EQ(supporter->timerStarts, 0);

    supporter->SetCalibrating(true);
    EXPECT_EQ(supporter->timerStarts, 1);
    EXPECT_NE(supporter->TimerId(), 0);
    supporter->SetCalibrating(true);
    EXPECT_EQ(supporter->timerStarts, 1) << "an equal value changes nothing";

    supporter->SetCalibrating(false);
    EXPECT_EQ(supporter->TimerId(), 0);

    // Building leaves the help window pending, so switching calibration on and off again takes
    // away only one of the two reasons for the timer.
    supporter->BuildWindows();
    supporter->SetCalibrating(true);
    supporter->SetCalibrating(false);
    EXPECT_NE(supporter->TimerId(), 0) << "the help window is still pending";
}

TEST_F(SupporterTimerTest, HelpTickComesBeforeTheFirstPass) {
    GoodReadings();
    int passes = 0;
    supporter->SetOnBeginCalib([&](QObject*) { ++passes; });
    supporter->BuildWindows();
    supporter->SetCalibrating(true);

    // With both jobs waiting, one tick does one job: the first opens the help window and leaves
    // passes at 0, the second runs the first pass.
    supporter->Tick();
    EXPECT_TRUE(supporter->HelpForm()->isVisible());
    EXPECT_EQ(passes, 0);
    EXPECT_NE(supporter->TimerId(), 0) << "calibration keeps the timer running";

    supporter->Tick();
    EXPECT_EQ(passes, 1);
}

TEST_F(SupporterTimerTest, RefusedTimerRaisesOutOfResources) {
    supporter->refuseTimers = true;
    try {
        supporter->SetCalibrating(true);
        // FAIL records the failure and returns from the test, so a missing exception cannot slip
        // past the handler below.
        FAIL() << "no exception";
    } catch (const vcl::EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    // The flag is already set when the timer start throws and is not rolled back, so Calibrating
    // is true here with no timer behind it.
    EXPECT_TRUE(supporter->Calibrating());
    EXPECT_EQ(supporter->TimerId(), 0);
}

TEST_F(SupporterTimerTest, RefusedTimerAtBuildingIsReportedAndHelpStaysClosed) {
    supporter->refuseTimers = true;
    // Building from the idle handler sends the exception through the application, which reports it
    // to the presenter; a direct BuildWindows call would not take that route.
    vcl::Application::Instance().SetOnIdle([this] {
        bool done = true;
        supporter->ApplicationIdle(supporter, done);
    });

    vcl::Application::Instance().RunIdle();

    EXPECT_EQ(presenter.exceptions, QStringList{"Not enough timers available"});
    ASSERT_NE(supporter->HelpForm(), nullptr) << "the windows are built all the same";
    EXPECT_NE(supporter->TechForm(), nullptr);
    EXPECT_EQ(supporter->HeaderLabel()->text(), "NX-SER-1 Series Settings Program");
    // Runs the event loop for a while, so that a timer started in spite of the refusal would have
    // time to open the window.
    QTest::qWait(150);
    EXPECT_FALSE(supporter->HelpForm()->isVisible());
}

TEST_F(SupporterTimerTest, TickExceptionIsReportedWithoutPilingUp) {
    int asked = 0;
    supporter->SetOnGetCalibString([&](QObject*, std::uint8_t, bool&) -> QString {
        ++asked;
        throw std::runtime_error("A/D converter does not answer");
    });
    supporter->SetCalibrating(true);
    // Ticks keep coming while the report is open (a bounded number, should they nest).
    presenter.onException = [&](const QString&) {
        // The presenter stores the text before calling back, so the size is 1 at the first report.
        // If the ticks did nest, the third report would send no more and the recursion would end.
        if (presenter.exceptions.size() < 3) {
            supporter->Tick();
            supporter->Tick();
        }
    };

    supporter->Tick();

    EXPECT_EQ(presenter.exceptions, QStringList{"A/D converter does not answer"});
    // The two ticks sent during the report asked for no reading, so the count stays at 1.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(supporter->Calibrating());
    EXPECT_NE(supporter->TimerId(), 0) << "the program goes on";

    // Without this the second report would send ticks of its own and blur the count below.
    presenter.onException = nullptr;
    supporter->Tick();
    EXPECT_EQ(presenter.exceptions.size(), 2) << "the next tick after the report runs again";
}
