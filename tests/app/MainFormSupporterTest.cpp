#include "CountingPresenter.h"
#include "TestSupport.h"

#include "Application.h"
#include "LLNUVDRV.h"
#include "TBoardImage.h"
#include "THelpForm.h"
#include "TMainForm.h"
#include "TSetupSupporter.h"
#include "TTechForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Counts the board-start events that reach a board image.
class BoardStartCounter : public QObject {
public:
    explicit BoardStartCounter(QObject* board) : QObject(board) { board->installEventFilter(this); }
    int starts = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == TBoardImage::WM_BOARDSTART)
            ++starts;
        return false;
    }
};

} // namespace

// The program's main window; the stub driver lies in the driver search folder, so any load of
// the driver would bind it.
class MainFormSupporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::Application::Instance().SetPresenter(&presenter);
        llnuvdrv::ResetDriverBindingForTests();
        llnuvdrv::SetDriverSearchFolderForTests(QStringLiteral(NUVDRV_STUB_DIR));
        form = new TMainForm;
    }
    void TearDown() override {
        vcl::Application::Instance().SetOnIdle(nullptr);
        testsupport::DeleteAllTopLevelWidgets();
        vcl::Application::Instance().SetPresenter(nullptr);
        llnuvdrv::ResetDriverBindingForTests();
    }

    testsupport::CountingPresenter presenter;
    TMainForm* form = nullptr;
};

TEST_F(MainFormSupporterTest, LayoutGivesTheSupporterTheProductTexts) {
    TSetupSupporter* support = form->SetSup;
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->objectName(), "SetSup");
    EXPECT_EQ(support->parent(), form);
    EXPECT_EQ(support->CompanyName(), "KIRVO");
    EXPECT_EQ(support->CardNameA(), "NX-SER-1");
    EXPECT_EQ(support->CardNameB(), "NX-SER-2");
    EXPECT_TRUE(support->CallHow().startsWith("between 8 am and 5 pm Pacific Time at "));
    EXPECT_GT(support->CallHow().size(), QString("between 8 am and 5 pm Pacific Time at ").size())
        << "a telephone number follows";
    EXPECT_TRUE(support->ChangeButtons());
    EXPECT_FALSE(support->UseCardNameB());
    EXPECT_FALSE(support->MultiPort());
    EXPECT_TRUE(support->bSeries());
    EXPECT_EQ(support->Channels(), 8);
    EXPECT_FALSE(support->OnGetCardString() || support->OnGetCalibString() ||
                 support->OnBeginCalib() || support->OnStartButtonClick() ||
                 support->OnStopButtonClick());
}

TEST_F(MainFormSupporterTest, HelpCommandsDoNothingBeforeTheFirstIdleMoment) {
    EXPECT_TRUE(vcl::Application::Instance().HasOnIdle()) << "FormCreate hooks the idle event";
    const int windowsBefore = QApplication::topLevelWidgets().size();

    form->Howtousethisprogram1->trigger();
    form->TechnicalSupport1->trigger();

    EXPECT_EQ(form->SetSup->HelpForm(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(MainFormSupporterTest, FirstIdleMomentBuildsAndTheHelpWindowOpensBySelf) {
    form->show();
    // A real event loop: its first wait is the first idle moment.
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_FALSE(vcl::Application::Instance().HasOnIdle());
    ASSERT_NE(form->SetSup->HelpForm(), nullptr);
    EXPECT_TRUE(form->SetSup->HelpForm()->isVisible());
    EXPECT_FALSE(form->SetSup->HelpPending());
    QLabel* header = form->findChild<QLabel*>("HeaderLabel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "NX-SER-1 Series Settings Program");
    EXPECT_TRUE(presenter.exceptions.isEmpty());
}

TEST_F(MainFormSupporterTest, NoCardListNoDriverAndTheFileMenuUnchanged) {
    const QList<QAction*> file = form->File1->actions();
    vcl::Application::Instance().RunIdle();

    EXPECT_EQ(form->SetSup->PCIForm(), nullptr);
    EXPECT_EQ(form->File1->actions(), file);
    EXPECT_EQ(file.first(), form->Display);
    EXPECT_EQ(file.last(), form->Exit2);
    EXPECT_EQ(llnuvdrv::Driver().GetNumCards, nullptr) << "the driver library was loaded";
    EXPECT_FALSE(llnuvdrv::DriverAvailable());
}

TEST_F(MainFormSupporterTest, HelpMenuShowsTheWindows) {
    vcl::Application::Instance().RunIdle();
    THelpForm* help = form->SetSup->HelpForm();
    TTechForm* tech = form->SetSup->TechForm();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(tech, nullptr);

    form->Howtousethisprogram1->trigger();
    form->Howtousethisprogram1->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(form->findChildren<THelpForm*>().size(), 1);

    EXPECT_FALSE(tech->isVisible());
    form->TechnicalSupport1->trigger();
    EXPECT_TRUE(tech->isVisible());
}

TEST_F(MainFormSupporterTest, TitleLineLeavesTheBoardImageCentred) {
    form->resize(1100, 900);
    form->show();
    vcl::Application::Instance().RunIdle();
    QLabel* header = form->SetSup->HeaderLabel();
    ASSERT_NE(header, nullptr);

    const auto centred = [&] {
        const QSize outer = form->frameGeometry().size();
        return QPoint((outer.width() - form->BoardImage1->width()) / 2,
                      (outer.height() - form->BoardImage1->height()) / 2);
    };
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return form->BoardImage1->pos() == centred() &&
               header->width() == form->centralWidget()->width();
    })) << "board at "
        << form->BoardImage1->x() << "," << form->BoardImage1->y() << "; title line "
        << header->width() << " wide";
    EXPECT_EQ(header->y(), 0);
}

TEST_F(MainFormSupporterTest, StartButtonStartsTheTourOnTheBoardImage) {
    auto* counter = new BoardStartCounter(form->BoardImage1);
    vcl::Application::Instance().RunIdle();
    THelpForm* help = form->SetSup->HelpForm();
    form->Howtousethisprogram1->trigger();

    help->StartButton->click();

    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(counter->starts, 1);
}
