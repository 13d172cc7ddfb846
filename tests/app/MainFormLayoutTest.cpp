/*
 * Checks a newly built main window against its layout: font, board photograph, option panels,
 * labels and menus. Each test gets its own form, still hidden, so the panels belong to the central
 * widget and the menu bar has no Settings entry yet; tests that need a window on the screen show
 * it themselves. Pixel positions are compared only at a layout scale of 1, while texts, list items
 * and parents are checked at any scale. The last two tests run File commands and watch what
 * becomes of the window.
 */
#include "TMainForm.h"

#include "TBoardImage.h"
#include "TRadioPanel.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { form = std::make_unique<TMainForm>(); }
    // The form goes first, while the pointer still owns it. Were the sweep over the top-level
    // widgets to delete it instead, the pointer would be left to delete it a second time.
    void TearDown() override {
        form.reset();
        testsupport::DeleteAllTopLevelWidgets();
    }

    // Searches by object name and type together, at any depth below the form. The result is null
    // if either does not match, so callers assert it before use.
    template <typename T> T* Find(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TMainForm> form;
};

// bounds is relative to the form's central widget, comboBounds to the panel: ComBox at (15, 20) in
// a panel at (237, 102) lies at (252, 122) in the client area. textStart is only the beginning of
// the description.
struct PanelCase {
    const char* panel;
    QRect bounds;
    const char* comboBox;
    QRect comboBounds;
    QStringList items;
    QString textStart;
};

class MainFormPanels : public MainFormTest, public ::testing::WithParamInterface<PanelCase> {};

} // namespace

TEST_F(MainFormTest, IsTheSetupWindowOnAWhiteClientArea) {
    EXPECT_EQ(form->objectName(), "MainForm");
    EXPECT_EQ(form->windowTitle(), "Setup");
    EXPECT_EQ(form->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(form->centralWidget()->autoFillBackground());
    // Scaled by the display's resolution only; the layout factor does not apply to it again.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // The size is 11 pixels at 96 dpi. At 120 dpi, 13.75 rounds to 14; at 144 dpi, 16.5 rounds up
    // to 17, as lround takes halves away from zero.
    EXPECT_EQ(form->font().pixelSize(), static_cast<int>(std::lround(11 * dpi / 96)));
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(MainFormTest, BoardImageShowsTheCardPhotographStretchedAtItsLayoutPlace) {
    TBoardImage* board = Find<TBoardImage>("BoardImage1");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board, form->BoardImage1);
    EXPECT_EQ(board->parentWidget(), form->centralWidget());
    if (form->LayoutScale() == 1.0) {
        EXPECT_EQ(board->geometry(), QRect(166, 66, 600, 542));
    }
    EXPECT_FALSE(board->AutoSize());
    EXPECT_TRUE(board->Stretch());
    EXPECT_TRUE(board->CenterOnForm());
    EXPECT_FALSE(board->Center());
    EXPECT_FALSE(board->Transparent());
    EXPECT_EQ(board->Menu(), form->menuBar());
    EXPECT_EQ(board->Picture()->Width(), 600);
    EXPECT_EQ(board->Picture()->Height(), 542);
    // Of the two renderings only the one the screen shows is decoded (this runs at scale 1,
    // and at scale 2 in an entry of its own), whatever the size reported above.
    board->grab();
    const bool dense = qApp->devicePixelRatio() > 1.0;
    EXPECT_EQ(board->Picture()->ImageDecoded(), !dense);
    EXPECT_EQ(board->Picture()->DetailDecoded(), dense);
}

TEST_P(MainFormPanels, HoldsItsListAndDescriptionAndStaysHidden) {
    const PanelCase& c = GetParam();
    auto* panel = Find<TRadioPanel>(c.panel);
    ASSERT_NE(panel, nullptr);
    // The central widget is the parent only until a popup opens and takes the panel over, so this
    // holds for a form whose circles have not been used.
    EXPECT_EQ(panel->parentWidget(), form->centralWidget());
    if (form->LayoutScale() == 1.0) {
        EXPECT_EQ(panel->geometry(), c.bounds);
    }
    // The size is tested first, so that first() is not called on an empty list.
    EXPECT_TRUE(panel->Lines().size() == 1 && panel->Lines().first().startsWith(c.textStart));
    EXPECT_EQ(panel->MemoHeight(), 58);
    EXPECT_FALSE(panel->RadioEnabled());
    EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);

    auto* box = Find<QComboBox>(c.comboBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), panel);
    if (form->LayoutScale() == 1.0) {
        EXPECT_EQ(box->geometry(), c.comboBounds);
    }
    EXPECT_TRUE(box->isEditable());
    // An editable list can show typed text that matches no item, so an index of -1 alone would not
    // prove that the field is empty; the text is checked as well.
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_TRUE(box->currentText().isEmpty());
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    EXPECT_EQ(items, c.items);

    // Inside a hidden window every child counts as invisible. The form has to be on the screen
    // before the check can say anything about the panel itself.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_FALSE(panel->isVisible()) << "option panels only show inside popups";
}

INSTANTIATE_TEST_SUITE_P(
    Layout, MainFormPanels,
    ::testing::Values(PanelCase{"ComPanel",
                                {237, 102, 204, 68},
                                "ComBox",
                                {15, 20, 96, 21},
                                {"RS-485", "RS-422"},
                                "This NX-SER board allows you to select"},
                      PanelCase{"ClockPanel",
                                {677, 102, 204, 68},
                                "ClockBox",
                                {15, 20, 96, 21},
                                {"X1", "X4"},
                                "A crystal oscillator is located on the card."},
                      PanelCase{"TerminateInPanel",
                                {442, 102, 227, 66},
                                "TerminateInBox",
                                {18, 20, 131, 21},
                                {"Terminate on", "Terminate off"},
                                "Set this jumper to select input port termination."},
                      PanelCase{"TermoutPanel",
                                {9, 104, 225, 65},
                                "TermoutBox",
                                {17, 20, 131, 21},
                                {"Terminate on", "Terminate off"},
                                "Set this jumper to select output port termination."}),
    [](const auto& info) { return std::string(info.param.panel); });

// The panel cases compare only the first words; here two descriptions are compared in full,
// including the double space before "RS-485 allows". The adjacent literals join into one string,
// so each piece must keep its trailing space.
TEST_F(MainFormTest, DescriptionTextsAreExact) {
    EXPECT_EQ(form->ComPanel->Lines().first(),
              "This NX-SER board allows you to select whether the card will use the RS-485 or "
              "RS-422 protocol. RS-422 is limited to a two node connection.  RS-485 allows "
              "multiple nodes, and is a two-wire connection, making it very flexible.");
    EXPECT_EQ(form->ClockPanel->Lines().first(),
              "A crystal oscillator is located on the card. This oscillator permits selection of "
              "common baud rates up to 115,200 (1X UART clock). 460,800 (4X UART clock) can be "
              "achieved by moving this jumper from the X1 position to the X4 position.");
}

TEST_F(MainFormTest, LabelsNameTheShuntPositions) {
    const std::pair<const char*, const char*> labels[] = {
        {"Label13", "485"}, {"Label14", "422"},    {"Label1", "X4"},
        {"Label2", "X1"},   {"Label22", "TERMIN"}, {"Label21", "TERMOUT"}};
    for (const auto& [name, caption] : labels) {
        auto* label = Find<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), caption) << name;
    }
    // "422" is right-justified: it keeps its right edge at 171 + 18.
    if (form->LayoutScale() == 1.0) {
        // QRect::right() is left + width - 1, here 188 for a label at 171 that is 18 wide. Adding
        // 1 gives the true edge, which stays at 189 even if the text's width moves the left side.
        EXPECT_EQ(form->Label14->geometry().right() + 1, 189);
    }
}

// The form is not shown here, so the circles have not been painted and Settings is absent; once
// they have been, it stands between these two menus.
TEST_F(MainFormTest, MenuHasFileAndHelpWithTheirCommands) {
    QMenuBar* bar = form->menuBar();
    EXPECT_EQ(bar->objectName(), "MainMenu1");
    QStringList topLevel;
    for (QAction* action : bar->actions())
        topLevel << action->text();
    EXPECT_EQ(topLevel, QStringList({"&File", "&Help"}));

    const std::pair<QAction*, const char*> commands[] = {
        {form->Display, "&Display NX-SER-1 Cards Installed"},
        {form->Exit2, "&Exit"},
        {form->Howtousethisprogram1, "H&ow to use this program"},
        {form->TechnicalSupport1, "&Technical Support"}};
    for (const auto& [action, caption] : commands) {
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), caption);
    }
    EXPECT_EQ(form->File1->objectName(), "File1");
    EXPECT_EQ(form->Help1->objectName(), "Help1");
    // The jumper sheet's two entries lie between the layout's two, a separator before "Exit".
    const QList<QAction*> file = form->File1->actions();
    // Must stop the test on failure, because the checks below index up to file[4].
    ASSERT_EQ(file.size(), 5);
    EXPECT_EQ(file.mid(0, 3),
              QList<QAction*>({form->Display, form->PrintSheet1, form->SaveSheet1}));
    EXPECT_TRUE(file[3]->isSeparator());
    EXPECT_EQ(file[4], form->Exit2);
    EXPECT_EQ(form->Help1->actions(),
              QList<QAction*>({form->Howtousethisprogram1, form->TechnicalSupport1}));
}

TEST_F(MainFormTest, DisplayCardsCommandChangesNothing) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The circles join the menu right after their first paint; the count is taken after that.
    QApplication::processEvents();
    const int windows = QApplication::topLevelWidgets().size();
    EXPECT_FALSE(form->Display->isEnabled()) << "an entry that does nothing is unavailable";
    // Qt ignores trigger() on a disabled action. Events are processed once more afterwards, so
    // that a window opened with a delay would still be counted.
    form->Display->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST_F(MainFormTest, ExitAndTheCloseBoxBothCloseTheWindow) {
    // The program's own exit code is checked end to end; here: both paths accept the close.
    for (const bool viaMenu : {true, false}) {
        // A closed form cannot show that the other path works, so each pass builds a new one. The
        // assignment destroys the form from SetUp or from the pass before.
        form = std::make_unique<TMainForm>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        if (viaMenu)
            form->Exit2->trigger();
        else
            EXPECT_TRUE(form->close()); // what the title bar's close box asks for
        EXPECT_FALSE(form->isVisible()) << (viaMenu ? "File > Exit" : "close box");
    }
    // With this setting on, closing the last window also ends the event loop, so an accepted close
    // is enough to end the program.
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}
