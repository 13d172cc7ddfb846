/*
 * Checks that the help and support windows stay usable at their smallest size, and that Ctrl+End
 * and Ctrl+Home reach the ends of the support text. The fixture lets a supporter build both
 * windows on a small main window, and ShowShrunk then brings one of them down to its minimum size.
 * The layout tests read the geometry of the controls after that. The key tests need the same
 * shrunk window, because the text has to be longer than its box.
 */
#include "TestSupport.h"

#include "THelpForm.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <ostream>

namespace {

// The program's main window in small: a client area, and the supporter with the product's texts
// that builds the help and support windows on it.
class SupportWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stricter than asking for windows without a parent: no top-level widget at all may
        // remain, and a failure here leaves SetUp before a window is made.
        ASSERT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        window = new QMainWindow;
        window->setCentralWidget(new QWidget);
        window->resize(831, 656);
        supporter = new TSetupSupporter(window);
        supporter->SetCompanyName("KIRVO");
        supporter->SetCardNameA("NX-SER-1");
        supporter->SetCallHow("between 8 am and 5 pm at (555) 010-4477");
        // The names and the call text are set before this call, so that the windows are built with
        // them.
        supporter->BuildWindows();
        window->show();
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }

    // Shows the window and shrinks it as far as the user could.
    static void ShowShrunk(QWidget* form) {
        // Qt holds resize() to the minimum size, so asking for 1 by 1 gives the smallest window a
        // user could reach. The events are then processed to let the controls take their new
        // places before a test measures them. A failed ASSERT in here leaves this helper, not the
        // test that called it.
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        form->resize(1, 1);
        QApplication::processEvents();
    }

    QMainWindow* window = nullptr;
    TSetupSupporter* supporter = nullptr;
};

// Every line of the instructions' body the same: 12-point Verdana.
const QString kBodyText = QStringLiteral(
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program. Yellow "
    "circles provide information on configuring jumpers and switches.");

TEST_F(SupportWindowsTest, ShrunkHelpWindowKeepsItsTitleStartButtonAndThreeLinesWhole) {
    THelpForm* help = supporter->HelpForm();
    // Replaces the formatted instructions, whose larger title line would make the number of whole
    // lines depend on where the text starts.
    help->HelpRich->setPlainText(kBodyText);
    // As the instructions give their font: to the characters.
    QTextCharFormat body;
    body.setFontFamilies({"Verdana"});
    body.setFontPointSize(12);
    QTextCursor all(help->HelpRich->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(body);
    ShowShrunk(help);

    EXPECT_EQ(help->size(), help->minimumSize());
    // If the minimum were the design width of 305, the checks below would say nothing about a
    // narrower window.
    EXPECT_LT(help->width(), 305) << "the window cannot be made narrower at all";
    const QRect client = help->rect();
    EXPECT_TRUE(client.contains(help->StartButton->geometry()))
        << "Start cut: " << help->StartButton->geometry().x() << ","
        << help->StartButton->geometry().y() << " in " << client.width() << "x" << client.height();
    // QRect::bottom() is the last row inside the rectangle: a box at y 24 with a height of 73 ends
    // at 96.
    EXPECT_GE(help->StartButton->y(), help->HelpRich->geometry().bottom()) << "Start over the text";
    EXPECT_GE(help->HelpLabel->width(), help->HelpLabel->sizeHint().width()) << "title cut";
    EXPECT_GE(testsupport::WholeLinesShown(help->HelpRich), 3);
}

TEST_F(SupportWindowsTest, ShrunkSupportWindowKeepsItsCloseButtonAndThreeLinesWhole) {
    TTechForm* tech = supporter->TechForm();
    ShowShrunk(tech);

    EXPECT_EQ(tech->size(), tech->minimumSize());
    EXPECT_LT(tech->width(), 305) << "the window cannot be made narrower at all";
    EXPECT_TRUE(tech->rect().contains(tech->CloseButton->geometry())) << "Close cut";
    EXPECT_GE(tech->CloseButton->y(), tech->TechMemo->geometry().bottom()) << "Close over the text";
    EXPECT_GE(testsupport::WholeLinesShown(tech->TechMemo), 3);
}

struct EndsCase {
    const char* name;
    bool focusOnText; // otherwise on Close, where the window opens with it
};

// GoogleTest finds this function through the type's namespace and prints the name in its messages
// instead of the bytes of the struct.
void PrintTo(const EndsCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the key test once with the focus on the text and once on Close, since the keys must scroll
// the text from either place.
class SupportTextEndsTest : public SupportWindowsTest,
                            public ::testing::WithParamInterface<EndsCase> {};

TEST_P(SupportTextEndsTest, CtrlEndAndCtrlHomeGoToTheEndsOfTheText) {
    TTechForm* tech = supporter->TechForm();
    ShowShrunk(tech);
    tech->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tech));
    QWidget* focus = GetParam().focusOnText ? static_cast<QWidget*>(tech->TechMemo)
                                            : static_cast<QWidget*>(tech->CloseButton);
    focus->setFocus();
    ASSERT_TRUE(testsupport::WaitUntil([focus] { return focus->hasFocus(); }));
    QScrollBar* bar = tech->TechMemo->verticalScrollBar();
    // With nothing to scroll, value and maximum would both be 0 and the check after Ctrl+End would
    // pass without a move.
    ASSERT_GT(bar->maximum(), 0) << "the text does not scroll in the shrunk window";

    QTest::keyClick(focus, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(tech->TechMemo->textCursor().atEnd());
    const QString text = tech->TechMemo->toPlainText();
    // A second cursor marks the end of the document. cursorRect() answers in viewport coordinates,
    // so it is compared with the viewport's rectangle and not with that of the whole memo.
    QTextCursor last(tech->TechMemo->document());
    last.movePosition(QTextCursor::End);
    EXPECT_TRUE(tech->TechMemo->viewport()->rect().contains(tech->TechMemo->cursorRect(last)))
        << "the last line is not shown";

    // Starts from the end reached above, so arriving at 0 proves that this key moved the view too.
    QTest::keyClick(focus, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(tech->TechMemo->textCursor().atStart());
    EXPECT_EQ(tech->TechMemo->toPlainText(), text) << "the keys changed the text";
    EXPECT_TRUE(focus->hasFocus()) << "the keys moved the focus";
}

INSTANTIATE_TEST_SUITE_P(Focus, SupportTextEndsTest,
                         ::testing::Values(EndsCase{"OnCloseButton", false},
                                           EndsCase{"OnText", true}),
                         [](const ::testing::TestParamInfo<EndsCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, which a new EndsCase has to respect.
                             return std::string(info.param.name);
                         });

} // namespace
