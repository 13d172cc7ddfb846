/*
 * Checks what the supporter puts on a main window: the title line, the help and support windows,
 * the card list and their texts. The fixture makes a small main window and a supporter with the
 * product's names. A test sets further options first and then calls BuildWindows, or lets the
 * application's idle handler do the building. Help texts are compared byte for byte with test data
 * from which two optional passages were cut and to which they are added again as the options ask.
 * The idle handler and the driver binding live outside the fixture, so TearDown resets them after
 * each test.
 */
#include "SupporterTestSupport.h"
#include "TestSupport.h"

#include "LLNUVDRV.h"
#include "TBoardImage.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The raw strings keep the RTF backslashes as they stand, while the line end is an ordinary
// literal because it must be real CR LF bytes. Of the two spaces after \emdash the first only ends
// the control word; the second is text.
const QByteArray MultiPortNote =
    R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the )"
    R"(configuration options for each port are handled identically; this program only shows )"
    R"(the setup once, but you need to perform this setup for each group of options on your )"
    R"(device.\par\par)"
    "\r\n";

const QByteArray CardListSentence =
    R"(To see a list of NX-SER-1 cards installed, click "Display NX-SER-1 Cards Installed" )"
    R"(under the File menu.\par\par)"
    "\r\n";

// The help text for KIRVO's NX-SER-1 Series: the full text in the test data holds both the
// multi-port note and the card-list sentence, the plain one neither.
QByteArray PlainHelpFrom(QByteArray full) {
    // The size is taken first because replace() changes full in place. The result counts only if
    // exactly one copy of each passage went: with a passage absent or present twice the sizes
    // differ, and the empty array returned makes the comparisons with the real help text fail.
    const qsizetype fullSize = full.size();
    full.replace(MultiPortNote, "").replace(CardListSentence, "");
    return full.size() == fullSize - MultiPortNote.size() - CardListSentence.size() ? full
                                                                                    : QByteArray();
}
// Built before main() runs. It has to stand below the two passages, since objects in one source
// file are initialised in the order of their definitions.
const QByteArray PlainHelp = PlainHelpFrom(testsupport::TestData("help.rtf"));

// The plain text with extra paragraphs before its closing brace.
QByteArray HelpWith(const QByteArray& extra) {
    // The last byte of the plain text must be the brace that closes the RTF document: it is taken
    // off, the extra paragraphs go in, and a new brace closes the document again.
    return PlainHelp.chopped(1) + extra + "}";
}

// What TechText() should give with the fixture's values: the company name appears twice, and the
// words from SetCallHow follow "You can call us".
const QString TechText = QStringLiteral(
    "There are several ways to get technical support. First and fastest is to skim the "
    "relevant sections of the manual. However, some questions require personal assistance, and "
    "KIRVO stands ready to provide that help. You can call us between 8 am and 5 pm at "
    "(555) 010-4477 for any of your product questions.\r\n\r\nIn order to provide the best and "
    "fastest support possible, we ask that you be at your computer when you call, and have the "
    "KIRVO product manual and Software Master CD at hand.");

} // namespace

// A main window like the program's: a client area, a File menu with two commands and a Help
// menu, and the supporter on it with the product's texts.
class SetupSupporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Windows with a parent go when the parent is deleted, so only one without a parent counts
        // as left over from an earlier test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            ASSERT_NE(widget->parent(), nullptr) << "a window was left behind";
        window = new QMainWindow;
        window->setCentralWidget(new QWidget);
        window->resize(831, 656);
        fileMenu = window->menuBar()->addMenu("&File");
        fileMenu->addAction("&Display NX-SER-1 Cards Installed");
        fileMenu->addAction("&Exit");
        window->menuBar()->addMenu("&Help");
        supporter = new ProbedSupporter(window);
        supporter->SetCompanyName("KIRVO");
        supporter->SetCardNameA("NX-SER-1");
        supporter->SetCardNameB("NX-SER-2");
        supporter->SetCallHow("between 8 am and 5 pm at (555) 010-4477");
    }
    void TearDown() override {
        // The idle handler goes first: its lambda holds this fixture, and the application object
        // outlives both the fixture and the windows deleted next.
        vcl::Application::Instance().SetOnIdle(nullptr);
        testsupport::DeleteAllTopLevelWidgets();
        llnuvdrv::ResetDriverBindingForTests();
    }

    // Hooks the supporter up as a program would, but nothing runs until a test calls RunIdle. The
    // Done flag is a local whose value is dropped; the test that cares about it calls
    // ApplicationIdle directly.
    void HookIdle() {
        vcl::Application::Instance().SetOnIdle([this] {
            bool done = true;
            supporter->ApplicationIdle(supporter, done);
        });
    }

    ScriptedPresenter presenter;
    QMainWindow* window = nullptr;
    QMenu* fileMenu = nullptr;
    ProbedSupporter* supporter = nullptr;
};

TEST_F(SetupSupporterTest, StartsWithTheDeclaredValuesAndNothingBuilt) {
    TSetupSupporter fresh(nullptr);
    EXPECT_FALSE(fresh.UseCardNameB());
    EXPECT_FALSE(fresh.MultiPort());
    EXPECT_EQ(fresh.Channels(), 8);
    EXPECT_TRUE(fresh.ChangeButtons());
    EXPECT_TRUE(fresh.bSeries());
    EXPECT_FALSE(fresh.Calibrating());
    EXPECT_FALSE(fresh.HelpPending());
    EXPECT_EQ(fresh.TimerId(), 0);
    EXPECT_TRUE(fresh.CalibDisplays().empty());
    // An unset handler converts to false, so a single one set from the start would make the whole
    // expression true.
    EXPECT_FALSE(fresh.OnGetCardString() || fresh.OnGetCalibString() || fresh.OnBeginCalib() ||
                 fresh.OnStartButtonClick() || fresh.OnStopButtonClick());
    EXPECT_EQ(fresh.HeaderLabel(), nullptr);
    EXPECT_EQ(fresh.HelpForm(), nullptr);
    EXPECT_EQ(fresh.TechForm(), nullptr);
    EXPECT_EQ(fresh.PCIForm(), nullptr);
}

TEST_F(SetupSupporterTest, IdleHandlerUnhooksItselfAndBuildsOnce) {
    HookIdle();
    vcl::Application::Instance().RunIdle();

    EXPECT_FALSE(vcl::Application::Instance().HasOnIdle());
    ASSERT_NE(supporter->HelpForm(), nullptr);
    // With the handler unhooked this second run finds nothing to call, so there must still be one
    // window of each kind and one timer start.
    vcl::Application::Instance().RunIdle();
    EXPECT_EQ(window->findChildren<THelpForm*>().size(), 1);
    EXPECT_EQ(window->findChildren<TTechForm*>().size(), 1);
    EXPECT_EQ(window->findChildren<QLabel*>("HeaderLabel").size(), 1);
    EXPECT_EQ(supporter->timerStarts, 1);

    bool done = false;
    // This supporter is made after the counts above, so whatever it adds to the same main window
    // cannot disturb them. As a local it is destroyed before its parent, which is the order Qt
    // needs.
    TSetupSupporter other(window);
    other.ApplicationIdle(&other, done);
    EXPECT_FALSE(done) << "the idle handler leaves Done as the application set it";
}

TEST_F(SetupSupporterTest, TitleLineSpansTheClientAreaUnderTheOtherControls) {
    // The board exists before the title line on purpose. Qt draws later children above earlier
    // ones, so without being lowered the title would cover the photograph.
    auto* board = new TBoardImage(window->centralWidget());
    supporter->BuildWindows();

    QLabel* header = window->findChild<QLabel*>("HeaderLabel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header, supporter->HeaderLabel());
    EXPECT_EQ(header->parentWidget(), window->centralWidget());
    EXPECT_EQ(header->text(), "NX-SER-1 Series Settings Program");
    EXPECT_EQ(header->font().family(), "Tahoma");
    EXPECT_EQ(header->font().pointSize(), 18);
    EXPECT_TRUE(header->font().bold());
    EXPECT_EQ(header->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(header->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(header->pos(), QPoint(0, 0));
    EXPECT_EQ(header->height(), QFontMetrics(header->font()).height());
    // The order of children() is the stacking order from bottom to top, so a smaller index means
    // further down.
    const QObjectList& controls = window->centralWidget()->children();
    EXPECT_LT(controls.indexOf(header), controls.indexOf(board))
        << "the title line lies under the board image";

    window->show();
    window->resize(1000, 700);
    // The new size reaches the title line through events, so its width is polled rather than read
    // at once.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return header->width() == window->centralWidget()->width();
    })) << header->width()
        << " against a client area of " << window->centralWidget()->width();
    EXPECT_TRUE(header->isVisible());
}

TEST_F(SetupSupporterTest, TitleLineFollowsTheNameOptions) {
    supporter->SetUseCardNameB(true);
    supporter->SetbSeries(false);
    supporter->BuildWindows();
    // Two options act here: the second card name replaces the first, and without bSeries the word
    // "Series" is left out.
    EXPECT_EQ(supporter->HeaderLabel()->text(), "NX-SER-2 Settings Program");
}

TEST_F(SetupSupporterTest, BuildsTheHelpWindowHiddenWithItsControls) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800))
        << "the offscreen platform's screen, on which the help window keeps its design size";
    supporter->BuildWindows();

    THelpForm* help = supporter->HelpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), "HelpForm");
    EXPECT_EQ(help->windowTitle(), "Instructions for Settings utility");
    EXPECT_EQ(help->parentWidget(), window);
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(help->isVisible());
    // Higher than the design where that shows too few lines of the text.
    EXPECT_EQ(help->width(), 305);
    EXPECT_GE(help->height(), 138);
    // Extra height goes to the text box alone, and the button moves down by the same amount. In
    // the design the title ends at 24, the box at 24 + 73 = 97, and the button takes 105 to 130. A
    // window 150 high gives taller = 12, a box of 85 and a button at 117.
    const int taller = help->height() - 138;

    EXPECT_EQ(help->HelpLabel->objectName(), "HelpLabel");
    EXPECT_EQ(help->HelpLabel->text(), "How to use this program");
    EXPECT_EQ(help->HelpLabel->font().family(), "Verdana");
    EXPECT_EQ(help->HelpLabel->font().pointSize(), 12);
    EXPECT_TRUE(help->HelpLabel->font().bold());
    EXPECT_EQ(help->HelpLabel->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(help->HelpLabel->width(), 305);

    EXPECT_EQ(help->HelpRich->objectName(), "HelpRich");
    EXPECT_EQ(help->HelpRich->geometry(), QRect(0, 24, 305, 73 + taller));
    EXPECT_TRUE(help->HelpRich->isReadOnly());
    EXPECT_EQ(help->HelpRich->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(help->HelpRich->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));

    EXPECT_EQ(help->StartButton->objectName(), "StartButton");
    EXPECT_EQ(help->StartButton->text(), "Start");
    // The button is centred: (305 - 173) / 2 = 66.
    EXPECT_EQ(help->StartButton->geometry(), QRect(66, 105 + taller, 173, 25));
    EXPECT_TRUE(help->StartButton->isDefault());
    EXPECT_EQ(help->CloseButton, nullptr);
}

TEST_F(SetupSupporterTest, HelpWindowShowsTheFormattedText) {
    supporter->BuildWindows();
    QTextDocument* text = supporter->HelpForm()->HelpRich->document();

    // The two line ends after the title stand for one empty paragraph between it and the body.
    EXPECT_TRUE(text->toPlainText().startsWith("KIRVO NX-SER-1 Series Settings Program\n\nThis "))
        << text->toPlainText().left(80).toStdString();
    // find() returns a cursor with the words selected and its position at their end, and
    // charFormat() describes the character before that position, so the format of the last
    // character found is the one compared. Words that are not found fail the check but do not stop
    // the test.
    const auto formatOf = [&](const char* words) {
        const QTextCursor found = text->find(QString::fromLatin1(words));
        EXPECT_FALSE(found.isNull()) << words;
        return found.charFormat();
    };
    const QTextCharFormat title = formatOf("KIRVO NX-SER-1");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 16);
    const QTextCharFormat body = formatOf("This program will help");
    EXPECT_NE(body.fontWeight(), QFont::Bold);
    EXPECT_EQ(body.fontPointSize(), 12);
    EXPECT_TRUE(body.fontFamilies().toStringList().contains("Verdana"));
    const struct {
        const char* words;
        QColor colour;
    } circles[] = {{"Yellow circles", QColor(255, 255, 64)},
                   {"Blue circles", QColor(64, 64, 255)},
                   {"Red circles", QColor(255, 64, 64)}};
    for (const auto& circle : circles) {
        const QTextCharFormat format = formatOf(circle.words);
        EXPECT_EQ(format.fontWeight(), QFont::Bold) << circle.words;
        EXPECT_EQ(format.foreground().color(), circle.colour) << circle.words;
    }
}

TEST_F(SetupSupporterTest, HelpWindowOpensAtTheTopOfItsText) {
    supporter->BuildWindows();
    QTextEdit* box = supporter->HelpForm()->HelpRich;
    // The timer's step is called by hand, so the test does not wait for the real interval; the
    // help window is expected on the screen afterwards.
    supporter->Tick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(supporter->HelpForm()));
    QApplication::processEvents();
    EXPECT_EQ(box->textCursor().position(), 0);
    // Without this the check of the scroll position would prove nothing, as a text that fits has 0
    // as its one position.
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "the text is longer than the box";
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST_F(SetupSupporterTest, HelpTextIsTheProductsRtf) {
    EXPECT_EQ(supporter->HelpText(), PlainHelp);

    supporter->SetMultiPort(true);
    EXPECT_EQ(supporter->HelpText(), HelpWith(MultiPortNote));

    // What counts is that a handler is set, not what it returns: the card sentence appears
    // although this one gives an empty string. When both passages are present, the multi-port note
    // comes first.
    supporter->SetOnGetCardString([](QObject*, std::int32_t) { return QString(); });
    EXPECT_EQ(supporter->HelpText(), HelpWith(MultiPortNote + CardListSentence));

    supporter->SetMultiPort(false);
    EXPECT_EQ(supporter->HelpText(), HelpWith(CardListSentence));
}

TEST_F(SetupSupporterTest, HelpTextNamesTheChosenCard) {
    supporter->SetUseCardNameB(true);
    supporter->SetbSeries(false);
    supporter->SetOnGetCardString([](QObject*, std::int32_t) { return QString(); });

    const QByteArray help = supporter->HelpText();
    EXPECT_TRUE(help.contains(R"({\b KIRVO NX-SER-2 Settings Program}\par)")) << help.data();
    EXPECT_TRUE(help.contains(R"(list of NX-SER-2 cards installed, click "Display NX-SER-2 Cards)"))
        << help.data();
    // The card name occurs in several places of the text, so the other name must not turn up in a
    // single one of them.
    EXPECT_FALSE(help.contains("NX-SER-1"));
}

TEST_F(SetupSupporterTest, HelpTextKeepsProductTextsAsText) {
    supporter->SetCompanyName(QStringLiteral("A{B}\\C \u00E9\u20AC"));
    EXPECT_TRUE(supporter->HelpText().contains(R"({\b A\{B\}\\C \u233?\u8364? NX-SER-1 Series)"))
        << supporter->HelpText().data();
}

TEST_F(SetupSupporterTest, BuildsTheSupportWindowHiddenWithItsText) {
    supporter->BuildWindows();

    TTechForm* tech = supporter->TechForm();
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->objectName(), "TechForm");
    EXPECT_EQ(tech->windowTitle(), "Technical Support");
    EXPECT_EQ(tech->parentWidget(), window);
    EXPECT_TRUE(tech->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(tech->isVisible());
    // Higher than the design where that shows the text only in part.
    EXPECT_EQ(tech->width(), 305);
    EXPECT_GE(tech->height(), 122);
    // As in the help window, the extra height goes to the text. The design adds up to 89 for the
    // memo, 8 between and 25 for the button, which is 122, so the button ends at the window's
    // lower edge.
    const int taller = tech->height() - 122;
    EXPECT_EQ(tech->TechMemo->objectName(), "TechMemo");
    EXPECT_EQ(tech->TechMemo->geometry(), QRect(0, 0, 305, 89 + taller));
    EXPECT_TRUE(tech->TechMemo->isReadOnly());
    EXPECT_EQ(tech->TechMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(tech->CloseButton->objectName(), "CloseButton");
    EXPECT_EQ(tech->CloseButton->text(), "Close");
    EXPECT_EQ(tech->CloseButton->geometry(), QRect(116, 97 + taller, 73, 25));

    EXPECT_EQ(supporter->TechText(), TechText);
    // Each CR LF ends a line: two paragraphs with an empty line between them.
    EXPECT_EQ(tech->TechMemo->document()->blockCount(), 3);
    // toPlainText() ends lines with LF alone. The replacement works on a copy because replace()
    // changes the string it is called on.
    EXPECT_EQ(tech->TechMemo->toPlainText(), QString(TechText).replace("\r\n", "\n"));
}

TEST_F(SetupSupporterTest, WithoutCardEventNoCardListAndNoDriver) {
    // The folder is set so that a library could be found if the supporter looked for one. The null
    // function pointer below then shows that it did not look, rather than that it looked in vain.
    llnuvdrv::SetDriverSearchFolderForTests(QStringLiteral(NUVDRV_VARIANTS_DIR "/three_cards"));
    supporter->BuildWindows();

    EXPECT_EQ(supporter->PCIForm(), nullptr);
    EXPECT_TRUE(window->findChildren<TPCIForm*>().isEmpty());
    EXPECT_TRUE(window->findChildren<QAction*>("DisplayPCI").isEmpty());
    EXPECT_EQ(fileMenu->actions().size(), 2);
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards, nullptr) << "the driver library was loaded";
    EXPECT_EQ(supporter->HeaderLabel()->text(), "NX-SER-1 Series Settings Program");
}

TEST_F(SetupSupporterTest, CloseButtonsEscapeAndCloseBoxesOnlyHide) {
    llnuvdrv::SetDriverSearchFolderForTests(QStringLiteral(NUVDRV_VARIANTS_DIR "/three_cards"));
    // The card list window is built only when this handler is set; without it the loop below would
    // have a null form.
    supporter->SetOnGetCardString([](QObject*, std::int32_t) { return QStringLiteral("card"); });
    supporter->BuildWindows();
    window->show();

    for (QWidget* form :
         std::initializer_list<QWidget*>{supporter->TechForm(), supporter->PCIForm()}) {
        SCOPED_TRACE(form->objectName().toStdString());
        // The two forms are handled here as plain widgets, so the button is found by its object
        // name.
        auto* close = form->findChild<QPushButton*>("CloseButton");
        form->show();
        close->click();
        EXPECT_TRUE(form->isHidden());

        form->show();
        form->activateWindow();
        // Activation arrives later through the window system, and the key is meant for the active
        // window.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return QApplication::activeWindow() == form; }));
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_TRUE(form->isHidden()) << "Escape presses Close";

        // A QPointer turns null when its widget is destroyed. It is checked before form is used
        // again, as the plain pointer would then dangle.
        const QPointer<QWidget> guard(form);
        form->show();
        form->close();
        QApplication::processEvents();
        ASSERT_FALSE(guard.isNull()) << "the close box destroyed the window";
        EXPECT_TRUE(form->isHidden());
    }
    // Both forms belong to the main window, yet closing them must leave it open.
    EXPECT_TRUE(window->isVisible());
}
