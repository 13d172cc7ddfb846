/*
 * Checks the card list built by BuildWindows: the supporter takes the number of cards from the
 * driver, asks the card event for a description of each index and puts the non-empty answers into
 * a memo. The outcome also decides the header text and, under an exact File menu, a command that
 * reopens the list. The driver binding is shared by the process, so the fixture resets it and
 * begins with an empty search folder, which means no driver unless a test selects a variant. That
 * choice and the names must be set before building.
 */
#include "SupporterTestSupport.h"
#include "TestSupport.h"

#include "LLNUVDRV.h"
#include "TPCIForm.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

QString VariantFolder(const char* variant) {
    return QStringLiteral(NUVDRV_VARIANTS_DIR "/") + QLatin1String(variant);
}

// The headers for the first card name with the series wording on; tests that change either spell
// out their own text.
const QString NormalHeader = QStringLiteral("NX-SER-1 Series Settings Program");
const QString NotFoundHeader = QStringLiteral("No NX-SER-1 Series Card Found");

} // namespace

// The main window with a File menu and the supporter, whose card event records every call.
class CardListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(emptyFolder.isValid());
        // Resetting also restores the default search folders, so it has to come before the empty
        // folder is set.
        llnuvdrv::ResetDriverBindingForTests();
        llnuvdrv::SetDriverSearchFolderForTests(emptyFolder.path());
        window = new QMainWindow;
        window->setCentralWidget(new QWidget);
        fileMenu = window->menuBar()->addMenu("&File");
        // An entry that resembles the supporter's own command but has a mnemonic, so a test can
        // see that the supporter adds its command and leaves this one alone.
        fileMenu->addAction("&Display NX-SER-1 Cards Installed");
        fileMenu->addAction("&Exit");
        supporter = new TSetupSupporter(window);
        supporter->SetCompanyName("KIRVO");
        supporter->SetCardNameA("NX-SER-1");
        supporter->SetCardNameB("NX-SER-2");
        Describe([](std::int32_t index) { return QStringLiteral("card %1").arg(index); });
    }
    void TearDown() override {
        // The supporter goes first, so it does not outlive the driver binding reset below.
        testsupport::DeleteAllTopLevelWidgets();
        llnuvdrv::ResetDriverBindingForTests();
    }

    // Replaces the card event. The index is recorded before the description is made, so a call
    // counts even if the description throws.
    void Describe(std::function<QString(std::int32_t)> describe) {
        supporter->SetOnGetCardString([this, describe](QObject* sender, std::int32_t index) {
            EXPECT_EQ(sender, supporter);
            askedFor.push_back(index);
            return describe(index);
        });
    }
    // Needs the form, so it is for use after BuildWindows.
    QString Memo() const { return supporter->PCIForm()->PCIMemo->toPlainText(); }

    QTemporaryDir emptyFolder;
    ScriptedPresenter presenter;
    QMainWindow* window = nullptr;
    QMenu* fileMenu = nullptr;
    TSetupSupporter* supporter = nullptr;
    std::vector<std::int32_t> askedFor;
};

struct CardListCase {
    const char* name;
    const char* variant; // nullptr: no driver library at all
    // Indexed by card number; an empty text stands for a card the owner does not describe, and it
    // gets no line in the memo.
    std::vector<QString> descriptions;
    // Calls are expected for indexes 0 up to this number minus one, in that order.
    int expectedCalls;
    QString expectedMemo;
};

void PrintTo(const CardListCase& c, std::ostream* out) {
    *out << c.name;
}

class CardListCases : public CardListTest, public ::testing::WithParamInterface<CardListCase> {};

TEST_P(CardListCases, ListsTheDescribedCards) {
    const CardListCase& c = GetParam();
    if (c.variant != nullptr)
        llnuvdrv::SetDriverSearchFolderForTests(VariantFolder(c.variant));
    // Uses at, so an index beyond the prepared descriptions throws instead of reading past the
    // end; with an empty vector the first call would already do so.
    Describe([&c](std::int32_t index) { return c.descriptions.at(index); });

    supporter->BuildWindows();

    std::vector<std::int32_t> expectedCalls;
    for (int i = 0; i < c.expectedCalls; ++i)
        expectedCalls.push_back(i);
    EXPECT_EQ(askedFor, expectedCalls);
    ASSERT_NE(supporter->PCIForm(), nullptr);
    EXPECT_TRUE(supporter->PCIForm()->isVisible()) << "the card list opens by itself";
    EXPECT_EQ(Memo(), c.expectedMemo);
    // The header follows the descriptions, not the driver's count: three cards without a single
    // description still give the not-found header.
    EXPECT_EQ(supporter->HeaderLabel()->text(),
              c.expectedMemo == "No Card Found" ? NotFoundHeader : NormalHeader);
}

// With three cards and an empty second text, the event is called three times and the memo gets two
// lines with no gap between them. A negative count is treated like zero. The variant lacking
// another entry point can resolve GetNumCards, but the event is not called for it, because an
// incomplete driver counts as none.
INSTANTIATE_TEST_SUITE_P(
    Drivers, CardListCases,
    ::testing::Values(
        CardListCase{"ThreeCardsOneWithoutDescription",
                     "three_cards",
                     {"NX-SER-1 at bus 2", "", "NX-SER-1 at bus 5"},
                     3,
                     "NX-SER-1 at bus 2\nNX-SER-1 at bus 5"},
        CardListCase{"ThreeCardsNoneDescribed", "three_cards", {"", "", ""}, 3, "No Card Found"},
        CardListCase{"ZeroCards", "no_cards", {}, 0, "No Card Found"},
        CardListCase{"NegativeCount", "negative_count", {}, 0, "No Card Found"},
        CardListCase{"LibraryMissing", nullptr, {}, 0, "No Card Found"},
        CardListCase{
            "LibraryWithoutGetNumCards", "no_get_num_cards", {"x", "y", "z"}, 0, "No Card Found"},
        CardListCase{
            "LibraryLackingAnotherEntryPoint", "missing_export", {"x", "y"}, 0, "No Card Found"}),
    [](const ::testing::TestParamInfo<CardListCase>& info) { return info.param.name; });

// The variant reports INT32_MAX cards. The loop stops at MaxListedCards, so the last index asked
// for is one less, and the cap keeps building from running through billions of calls.
TEST_F(CardListTest, HugeCountAsksForAtMostTheCap) {
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("huge_count"));
    supporter->BuildWindows();

    ASSERT_EQ(static_cast<int>(askedFor.size()), TSetupSupporter::MaxListedCards);
    EXPECT_EQ(askedFor.back(), TSetupSupporter::MaxListedCards - 1);
    // A plain text document has one block per line, so equality also rules out a trailing empty
    // line.
    EXPECT_EQ(supporter->PCIForm()->PCIMemo->document()->blockCount(),
              TSetupSupporter::MaxListedCards);
    EXPECT_EQ(supporter->HeaderLabel()->text(), NormalHeader);
}

TEST_F(CardListTest, NotFoundHeaderWithoutSeries) {
    // Without the series wording the not-found header loses "Series Card" as well; the search
    // folder is empty, so no card is found.
    supporter->SetbSeries(false);
    supporter->BuildWindows();
    EXPECT_EQ(supporter->HeaderLabel()->text(), "No NX-SER-1 Found");
}

TEST_F(CardListTest, CardListWindowAndItsFileCommand) {
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("three_cards"));
    supporter->BuildWindows();

    TPCIForm* list = supporter->PCIForm();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), "PCIForm");
    EXPECT_EQ(list->windowTitle(), "NX-SER-1 Cards installed");
    EXPECT_EQ(list->parentWidget(), window);
    EXPECT_TRUE(list->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(list->size(), QSize(305, 122));
    EXPECT_EQ(list->PCIMemo->objectName(), "PCIMemo");
    EXPECT_EQ(list->PCIMemo->geometry(), QRect(0, 0, 305, 89));
    EXPECT_EQ(list->PCIMemo->font().family(), "Tahoma");
    EXPECT_EQ(list->PCIMemo->font().pointSize(), 10);
    EXPECT_TRUE(list->PCIMemo->font().bold());
    EXPECT_TRUE(list->PCIMemo->isReadOnly());
    EXPECT_EQ(list->PCIMemo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(list->CloseButton->text(), "Close");
    EXPECT_EQ(list->CloseButton->geometry(), QRect(115, 97, 73, 25));
    EXPECT_EQ(Memo(), "card 0\ncard 1\ncard 2");

    const QList<QAction*> commands = fileMenu->actions();
    // The supporter puts its command ahead of the two existing ones. The assertion guards the
    // indexing that follows.
    ASSERT_EQ(commands.size(), 3);
    EXPECT_EQ(commands[0]->objectName(), "DisplayPCI");
    EXPECT_EQ(commands[0]->text(), "Display NX-SER-1 Cards Installed");
    // The menu is the action's parent, so the command is deleted together with the menu.
    EXPECT_EQ(commands[0]->parent(), fileMenu);
    EXPECT_EQ(commands[1]->text(), "&Display NX-SER-1 Cards Installed");
    EXPECT_EQ(commands[2]->text(), "&Exit");

    // Closing only hides the form, and the command shows the same form again with its memo intact,
    // which is why the card event is not called a second time.
    list->CloseButton->click();
    ASSERT_TRUE(list->isHidden());
    commands[0]->trigger();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(askedFor.size(), 3u) << "reopening the list does not ask again";
}

// The caption must be "&File" to the letter, including case and the place of the mnemonic. A near
// match costs only the menu command, while the list window is built as usual.
TEST_F(CardListTest, CommandGoesOnlyUnderTheExactFileCaption) {
    for (const char* caption : {"File", "&file", "F&ile"}) {
        SCOPED_TRACE(caption);
        fileMenu->menuAction()->setText(caption);
        // A fresh supporter for each caption; the fixture's own one does not build here, so a
        // DisplayPCI action found below could come only from these.
        TSetupSupporter other(window);
        other.SetOnGetCardString([](QObject*, std::int32_t) { return QString(); });
        other.BuildWindows();
        EXPECT_TRUE(window->findChildren<QAction*>("DisplayPCI").isEmpty());
        ASSERT_NE(other.PCIForm(), nullptr);
        EXPECT_TRUE(other.PCIForm()->isVisible()) << "the card list is still built and shown";
    }
}

TEST_F(CardListTest, MainWindowWithoutMenuGetsNone) {
    QMainWindow bare;
    // Declared after the window, so it is destroyed first and removes itself from the window's
    // children.
    TSetupSupporter other(&bare);
    other.SetOnGetCardString([](QObject*, std::int32_t) { return QString(); });
    other.BuildWindows();
    // Asks menuWidget because QMainWindow::menuBar creates a menu bar when there is none, which
    // would spoil the check.
    EXPECT_EQ(bare.menuWidget(), nullptr);
    ASSERT_NE(other.PCIForm(), nullptr);
    EXPECT_TRUE(other.PCIForm()->isVisible());
}

TEST_F(CardListTest, SecondCardNameReplacesTheFirstEverywhere) {
    llnuvdrv::SetDriverSearchFolderForTests(VariantFolder("no_cards"));
    // Chosen before building, because the title, the command and the header are checked as
    // BuildWindows made them.
    supporter->SetUseCardNameB(true);
    supporter->BuildWindows();

    EXPECT_EQ(supporter->PCIForm()->windowTitle(), "NX-SER-2 Cards installed");
    EXPECT_EQ(fileMenu->actions().value(0)->text(), "Display NX-SER-2 Cards Installed");
    EXPECT_EQ(supporter->HeaderLabel()->text(), "No NX-SER-2 Series Card Found");
    EXPECT_FALSE(supporter->HelpText().contains("NX-SER-1"));
}
