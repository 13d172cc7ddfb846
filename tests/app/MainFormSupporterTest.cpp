/*
 * Exercises the main window's supporter, which builds the help and support windows at the
 * application's first idle moment. The main fixture sets up the application's presenter and the
 * driver folder before the window; the tests then either call RunIdle() themselves or let a real
 * event loop reach the idle moment, and follow the menu commands, keys and Start button from
 * there. Two parameterised fixtures install a language before that set-up, so the window is made
 * with its texts. The help window's opening size is tested without the main window, from screen
 * sizes passed to its constructor.
 */
#include "CountingPresenter.h"
#include "TestSupport.h"

#include "Application.h"
#include "LLNUVDRV.h"
#include "MainFormFixture.h"
#include "ProductTexts.h"
#include "TBoardImage.h"
#include "THelpForm.h"
#include "TMainForm.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"
#include "Translations.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Counts the board-start events that reach a board image.
class BoardStartCounter : public QObject {
public:
    // The counter is a child of the board, so the board deletes it and a test may create it with
    // new and forget it.
    explicit BoardStartCounter(QObject* board) : QObject(board) { board->installEventFilter(this); }
    int starts = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == TBoardImage::WM_BOARDSTART)
            ++starts;
        // False passes the event on, so the board still receives what is counted here.
        return false;
    }
};

} // namespace

// The program's main window; the stub driver lies in the driver search folder, so any load of
// the driver would bind it.
class MainFormSupporterTest : public MainFormFixture {
protected:
    void SetUp() override {
        // Presenter and driver folder come before the base SetUp, so that whatever the window does
        // while it is set up already meets them.
        vcl::Application::Instance().SetPresenter(&presenter);
        // Drops a binding an earlier test may have left, which would otherwise look like a driver
        // loaded by this window.
        llnuvdrv::ResetDriverBindingForTests();
        llnuvdrv::SetDriverSearchFolderForTests(QStringLiteral(NUVDRV_STUB_DIR));
        MainFormFixture::SetUp();
    }
    void TearDown() override {
        // A test that never reached an idle moment still has the window's handler hooked; it is
        // unhooked first so that it cannot run while the window is taken down.
        vcl::Application::Instance().SetOnIdle(nullptr);
        MainFormFixture::TearDown();
        // The presenter is a member of this fixture, so the application has to let go of it before
        // the fixture is destroyed.
        vcl::Application::Instance().SetPresenter(nullptr);
        llnuvdrv::ResetDriverBindingForTests();
    }

    testsupport::CountingPresenter presenter;
};

// Runs no idle moment: the texts and flags have to be there as soon as the window is set up.
TEST_F(MainFormSupporterTest, LayoutGivesTheSupporterTheProductTexts) {
    TSetupSupporter* support = Form->SetSup;
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->objectName(), "SetSup");
    EXPECT_EQ(support->parent(), Form);
    EXPECT_EQ(support->CompanyName(), "KIRVO");
    EXPECT_EQ(support->CardNameA(), "NX-SER-1");
    EXPECT_EQ(support->CardNameB(), "NX-SER-2");
    EXPECT_TRUE(support->CallHow().startsWith("between 8 am and 5 pm Pacific Time at "));
    // The prefix check above would also accept the bare prefix; the greater length shows that
    // something comes after it.
    EXPECT_GT(support->CallHow().size(), QString("between 8 am and 5 pm Pacific Time at ").size())
        << "a telephone number follows";
    EXPECT_TRUE(support->ChangeButtons());
    EXPECT_FALSE(support->UseCardNameB());
    EXPECT_FALSE(support->MultiPort());
    EXPECT_TRUE(support->bSeries());
    EXPECT_EQ(support->Channels(), 8);
    // Each handler counts as true once it is set, so the whole expression is false only while none
    // of the five is.
    EXPECT_FALSE(support->OnGetCardString() || support->OnGetCalibString() ||
                 support->OnBeginCalib() || support->OnStartButtonClick() ||
                 support->OnStopButtonClick());
}

TEST_F(MainFormSupporterTest, HelpCommandsDoNothingBeforeTheFirstIdleMoment) {
    EXPECT_TRUE(vcl::Application::Instance().HasOnIdle()) << "FormCreate hooks the idle event";
    // topLevelWidgets() includes hidden windows, so an unchanged count means that the commands did
    // not even create one.
    const int windowsBefore = QApplication::topLevelWidgets().size();

    Form->Howtousethisprogram1->trigger();
    Form->TechnicalSupport1->trigger();

    EXPECT_EQ(Form->SetSup->HelpForm(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(MainFormSupporterTest, FirstIdleMomentBuildsAndTheHelpWindowOpensBySelf) {
    Form->show();
    // A real event loop: its first wait is the first idle moment.
    QEventLoop loop;
    // The loop runs for the full 400 ms, which has to cover both the building at the idle moment
    // and the later opening of the help by itself.
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();

    // The hook is gone after its first run, so later idle moments do not build the windows again.
    EXPECT_FALSE(vcl::Application::Instance().HasOnIdle());
    ASSERT_NE(Form->SetSup->HelpForm(), nullptr);
    EXPECT_TRUE(Form->SetSup->HelpForm()->isVisible());
    EXPECT_FALSE(Form->SetSup->HelpPending());
    // Looked up by name from the form, which also shows that the title line was placed inside the
    // main window.
    QLabel* header = Form->findChild<QLabel*>("HeaderLabel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "NX-SER-1 Series Settings Program");
    EXPECT_TRUE(presenter.exceptions.isEmpty());
}

TEST_F(MainFormSupporterTest, NoCardListNoDriverAndTheFileMenuUnchanged) {
    // A copy taken before the idle moment; comparing it afterwards covers both the actions
    // themselves and their order.
    const QList<QAction*> file = Form->File1->actions();
    vcl::Application::Instance().RunIdle();

    EXPECT_EQ(Form->SetSup->PCIForm(), nullptr);
    EXPECT_EQ(Form->File1->actions(), file);
    EXPECT_EQ(file.first(), Form->Display);
    EXPECT_EQ(file.last(), Form->Exit2);
    // The entry stays null until the library is bound. The stub can be found in the search folder,
    // so a null here means that nothing asked for it.
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards, nullptr) << "the driver library was loaded";
    EXPECT_FALSE(llnuvdrv::DriverAvailable());
}

TEST_F(MainFormSupporterTest, HelpMenuShowsTheWindows) {
    vcl::Application::Instance().RunIdle();
    THelpForm* help = Form->SetSup->HelpForm();
    TTechForm* tech = Form->SetSup->TechForm();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(tech, nullptr);

    Form->Howtousethisprogram1->trigger();
    // The second trigger meets a window that is already open and has to reuse it; the count of one
    // below would become two if the command built another.
    Form->Howtousethisprogram1->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Form->findChildren<THelpForm*>().size(), 1);

    EXPECT_FALSE(tech->isVisible());
    Form->TechnicalSupport1->trigger();
    EXPECT_TRUE(tech->isVisible());
}

TEST_F(MainFormSupporterTest, TitleLineLeavesTheBoardImageCentred) {
    Form->resize(1100, 900);
    Form->show();
    vcl::Application::Instance().RunIdle();
    QLabel* header = Form->SetSup->HeaderLabel();
    ASSERT_NE(header, nullptr);

    // Centring goes by the outer size, frame included: in an outer size of 1100 x 900 a board of
    // 600 x 542 would stand at (250, 179). It is worked out anew at each call because the frame
    // may get its size only after the window is shown.
    const auto centred = [&] {
        const QSize outer = Form->frameGeometry().size();
        return QPoint((outer.width() - Form->BoardImage1->width()) / 2,
                      (outer.height() - Form->BoardImage1->height()) / 2);
    };
    // Waits instead of checking once, since the window system may deliver the final size after
    // show() has returned.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return Form->BoardImage1->pos() == centred() &&
               header->width() == Form->centralWidget()->width();
    })) << "board at "
        << Form->BoardImage1->x() << "," << Form->BoardImage1->y() << "; title line "
        << header->width() << " wide";
    EXPECT_EQ(header->y(), 0);
}

TEST_F(MainFormSupporterTest, StartButtonStartsTheTourOnTheBoardImage) {
    auto* counter = new BoardStartCounter(Form->BoardImage1);
    vcl::Application::Instance().RunIdle();
    THelpForm* help = Form->SetSup->HelpForm();
    Form->Howtousethisprogram1->trigger();

    // No event loop runs between this click and the checks, so the start event has to reach the
    // board before click() returns.
    help->StartButton->click();

    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(counter->starts, 1);
}

// The keys of every desktop program: F1 opens the help, Ctrl+Q (shown in the File menu, in the
// user's language) quits, Ctrl+W closes the help and support windows.
struct DesktopKeysCase {
    const char* name;
    const char* language; // empty: English
    const char* quitShown;
};

void PrintTo(const DesktopKeysCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopKeys : public MainFormSupporterTest,
                    public ::testing::WithParamInterface<DesktopKeysCase> {
protected:
    // The language goes in before the base SetUp, because the window takes its texts while it is
    // set up. An empty language installs nothing and leaves the English source texts.
    void SetUp() override {
        if (*GetParam().language != '\0') {
            ASSERT_TRUE(translations.Install(GetParam().language));
        }
        MainFormSupporterTest::SetUp();
    }
    // Presses the key in the window once the application has made it the active one.
    static void Press(QWidget* window, const QKeySequence& key) {
        // Shortcuts are matched in the active window, so a key sent earlier could be lost or reach
        // another window. A failed wait ends only Press(); the calling test goes on without the
        // key.
        window->activateWindow();
        ASSERT_TRUE(testsupport::WaitUntil([window] {
            return QApplication::activeWindow() == window;
        })) << "active: "
            << qPrintable(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                       : "none");
        QTest::keySequence(window, key);
    }

    // A member, so it lasts through TearDown and the language stays installed while the window is
    // taken down.
    i18n::Translations translations{QStringLiteral("settings")};
};

// Follows one session in order: F1 opens the help, Ctrl+W closes first the help and then the
// support window, and Ctrl+Q comes last because it closes the main window the other steps need.
TEST_P(DesktopKeys, OpenHelpCloseWindowsAndQuit) {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    vcl::Application::Instance().RunIdle();
    THelpForm* help = Form->SetSup->HelpForm();
    TTechForm* tech = Form->SetSup->TechForm();
    ASSERT_NE(help, nullptr);
    // The help opens by itself a moment after the windows are built; closed only after that,
    // it stays closed until F1.
    ASSERT_TRUE(testsupport::WaitUntil([help] { return help->isVisible(); }));
    help->hide();

    Press(Form, QKeySequence(Qt::Key_F1));
    ASSERT_TRUE(testsupport::WaitUntil([help] { return help->isVisible(); }))
        << "F1 opened no help";
    Press(help, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_TRUE(help->isHidden()) << "Ctrl+W left the help open";
    EXPECT_TRUE(Form->isVisible()) << "Ctrl+W in the help closed the main window";

    Form->TechnicalSupport1->trigger();
    Press(tech, QKeySequence(Qt::CTRL | Qt::Key_W));
    EXPECT_TRUE(tech->isHidden()) << "Ctrl+W left the support window open";

    // NativeText writes the modifier in the user's language, hence Strg+Q for German, while the
    // key pressed below is the same in both cases.
    EXPECT_EQ(Form->Exit2->shortcut().toString(QKeySequence::NativeText),
              QString::fromUtf8(GetParam().quitShown));
    Press(Form, QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(Form->isVisible()) << "Ctrl+Q did not quit";
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopKeys,
                         ::testing::Values(DesktopKeysCase{"English", "", "Ctrl+Q"},
                                           DesktopKeysCase{"German", "de", "Strg+Q"}),
                         [](const ::testing::TestParamInfo<DesktopKeysCase>& info) {
                             return std::string(info.param.name);
                         });

// The support window opens with its whole text and Close showing, below the main window's menus
// and title line, and never breaks the telephone number across lines.
class SupportWindowOpening : public MainFormSupporterTest,
                             public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (*GetParam() != '\0') {
            ASSERT_TRUE(translations.Install(GetParam()));
        }
        MainFormSupporterTest::SetUp();
    }
    i18n::Translations translations{QStringLiteral("settings")};
};

TEST_P(SupportWindowOpening, ShowsItsWholeTextClearOfTheTitleLineWithTheNumberOnOneLine) {
    Form->resize(1000, 700);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    vcl::Application::Instance().RunIdle();
    TTechForm* tech = Form->SetSup->TechForm();
    QLabel* header = Form->SetSup->HeaderLabel();
    ASSERT_NE(tech, nullptr);
    ASSERT_NE(header, nullptr);
    Form->TechnicalSupport1->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tech));

    // A scroll bar whose maximum is 0 has nowhere to go, so the whole text fits the view.
    EXPECT_EQ(tech->TechMemo->verticalScrollBar()->maximum(), 0) << "the text scrolls";
    EXPECT_TRUE(tech->rect().contains(tech->CloseButton->geometry())) << "Close cut";
    // The row just below the title line, in screen coordinates like the frame of a top-level
    // window; the support window may begin exactly there.
    const int titleBottom = header->mapToGlobal(QPoint(0, header->height())).y();
    EXPECT_GE(tech->frameGeometry().top(), titleBottom) << "over the title line";

    // The number, from its area code to its last digit.
    // As laid out: the plain text would give its non-breaking spaces as ordinary ones.
    const QString text = tech->TechMemo->document()->toRawText();
    // indexOf gives -1 when nothing is found. A missing area code fails the first check; missing
    // last digits make end -1 + 4 = 3, which the second check refuses for a number that starts at
    // 3 or later. When found, end is the position just after the last digit.
    const qsizetype start = text.indexOf("(555)");
    const qsizetype end = text.indexOf("4477", start) + 4;
    ASSERT_GE(start, 0) << text.toStdString();
    ASSERT_GT(end, start) << text.toStdString();
    // Asks where a line could break at all, whatever the window's width: the first opportunity
    // after the start must not come before the end. The cursor comparison below then checks the
    // layout as it stands now.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(start);
    EXPECT_GE(breaks.toNextBoundary(), end) << "the number may break at " << breaks.position();
    QTextCursor first(tech->TechMemo->document());
    first.setPosition(start);
    QTextCursor last(tech->TechMemo->document());
    last.setPosition(end);
    // Two positions on the same laid-out line have the same top, so a difference means that the
    // number wraps.
    EXPECT_EQ(tech->TechMemo->cursorRect(first).top(), tech->TechMemo->cursorRect(last).top())
        << "the number is broken across lines";
}

INSTANTIATE_TEST_SUITE_P(Languages, SupportWindowOpening,
                         ::testing::Values("", "de", "zh_TW", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest needs a name that is not empty, so the empty language is
                             // shown as English.
                             return *info.param == '\0' ? std::string("English")
                                                        : std::string(info.param);
                         });

// The help window opens grown with the screen by the design's factor, yet never smaller than
// shows its title, eight lines of the instructions and Start whole, in the language's texts and
// fonts, nor larger than nine tenths of the screen's available area.
struct OpeningCase {
    const char* name;
    QSize screen; // in device-independent pixels
    const char* language;
    // Grows with the screen's width and not its height: 800 gives 305 x 138, and 1920, 2.4 times
    // as wide, gives 732 x 331. The two screens 600 high therefore expect different sizes.
    QSize grown; // the English design's client grown by the screen's factor
    bool exact;  // whether that already holds the opening lines, and the window opens at it
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpWindowOpening : public ::testing::TestWithParam<OpeningCase> {
protected:
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }
    i18n::Translations translations{QStringLiteral("settings")};
};

TEST_P(HelpWindowOpening, ShowsTitleOpeningLinesAndStartWithinTheScreen) {
    const OpeningCase& c = GetParam();
    if (*c.language != '\0') {
        ASSERT_TRUE(translations.Install(c.language));
    }
    // The owner has no parent and the test does not delete it; clearing the top-level widgets in
    // TearDown does.
    auto* owner = new QWidget;
    // Both sizes come from the case, so the opening size does not depend on the display the test
    // runs on.
    auto* help = new THelpForm(owner, c.screen, c.screen);
    // The text goes in before show(), as the window has to open large enough for its first lines.
    help->SetHelpText(producttexts::HelpRtf("KIRVO", "NX-SER-1", "NX-SER-1 Series", false, false));
    help->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));

    EXPECT_GE(help->width(), c.grown.width());
    EXPECT_GE(help->height(), c.grown.height());
    // In the other cases the title, the lines or the button may need more room than the grown
    // size, so there it is only a lower bound.
    if (c.exact) {
        EXPECT_EQ(help->size(), c.grown);
    }
    // For a screen of 800 x 600 the limit is 720 x 540.
    const QSize limit = (QSizeF(c.screen) * 0.9).toSize();
    EXPECT_LE(help->width(), limit.width());
    EXPECT_LE(help->height(), limit.height());
    EXPECT_GE(testsupport::WholeLinesShown(help->HelpRich, testsupport::Lines::WordsOnly),
              THelpForm::OpeningBodyLines)
        << help->width() << "x" << help->height();
    // heightForWidth() is the height the wrapped title needs at its present width; a lower label
    // would cut its last line.
    EXPECT_GE(help->HelpLabel->height(), help->HelpLabel->heightForWidth(help->HelpLabel->width()))
        << "title cut";
    EXPECT_TRUE(help->rect().contains(help->StartButton->geometry())) << "Start cut";
    EXPECT_GE(help->StartButton->y(), help->HelpRich->geometry().bottom()) << "Start over the text";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HelpWindowOpening,
    ::testing::Values(OpeningCase{"Screen800x600", {800, 600}, "", {305, 138}, false},
                      OpeningCase{"Screen800x600Japanese", {800, 600}, "ja", {305, 138}, false},
                      OpeningCase{"Screen1024x600", {1024, 600}, "", {390, 177}, false},
                      OpeningCase{"Screen1280x1024", {1280, 1024}, "", {488, 221}, false},
                      OpeningCase{"Screen1280x1024German", {1280, 1024}, "de", {488, 221}, false},
                      OpeningCase{"Screen1920x1080", {1920, 1080}, "", {732, 331}, false},
                      // 3840 x 2160 at a factor of 1.5
                      OpeningCase{"Screen2560x1440", {2560, 1440}, "", {976, 442}, true},
                      OpeningCase{
                          "Screen2560x1440Japanese", {2560, 1440}, "ja", {976, 442}, false}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });
