#pragma once

#include "TBoardHighlight.h"
#include "TMainForm.h"
#include "TestSupport.h"

#include <QApplication>
#include <QList>
#include <algorithm>
#include <gtest/gtest.h>

// The main window as the suites that link it start it: no window left behind by an earlier
// case, the form made from its layout, and at the end every top-level window gone. A case that
// needs the window on the screen calls ShowPainted(). A fixture that must change the world
// before the form exists (a language, a message presenter, a driver folder) does so in its own
// SetUp() and then calls this one's.
class MainFormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        Form = new TMainForm;
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    // The four circles in the order of the Settings menu.
    QList<TBoardHighlight*> Circles() const {
        return {Form->TermOutHighlight, Form->ComHighlight, Form->TermInHighlight,
                Form->ClockHighlight};
    }

    // Shows the window maximised, as the program does, and waits for the circles' first
    // paint, which builds their images and their menu entries.
    void ShowPainted() {
        Form->showMaximized();
        const QList<TBoardHighlight*> circles = Circles();
        ASSERT_TRUE(testsupport::WaitUntil([&circles] {
            return std::all_of(circles.begin(), circles.end(),
                               [](const TBoardHighlight* c) { return c->ImagesBuilt(); });
        })) << "the circles did not paint";
    }

    TMainForm* Form = nullptr;
};
