#include "THelpForm.h"
#include "TSetupSupporter.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The help window on a screen of scale 2: these run in their own test entry with
// QT_SCALE_FACTOR=2 on a 2560 x 2048 screen.
class HelpAtDoubleScale : public ::testing::Test {
protected:
    void SetUp() override {
        if (qApp->devicePixelRatio() == 2.0)
            return;
        ASSERT_NE(qEnvironmentVariable("QT_SCALE_FACTOR"), "2")
            << "QT_SCALE_FACTOR=2 gave a ratio of " << qApp->devicePixelRatio();
        GTEST_SKIP() << "needs a screen of scale 2 (QT_SCALE_FACTOR=2)";
    }
    void TearDown() override { testsupport::DeleteAllTopLevelWidgets(); }
};

// The help window grows with the screen as measured in device-independent pixels, like every
// other window, so that the scale factor enlarges it once.
TEST_F(HelpAtDoubleScale, HelpWindowGrowsWithTheScreenOnce) {
    auto* window = new QMainWindow;
    window->setCentralWidget(new QWidget);
    auto* supporter = new TSetupSupporter(window);
    supporter->SetCompanyName("KIRVO");
    supporter->SetCardNameA("NX-SER-1");
    supporter->BuildWindows();
    const QScreen* screen = window->screen();
    const QSize measured = screen->geometry().size();
    const QSize grown =
        THelpForm::ScaledClientSize(QSize(305, 138), THelpForm::ScaleFactor(measured));

    const THelpForm* help = supporter->HelpForm();
    EXPECT_EQ(help->width(), grown.width())
        << "on a screen of " << measured.width() << "x" << measured.height();
    EXPECT_GE(help->height(), grown.height());
    EXPECT_LE(help->height(), screen->availableGeometry().height() * 9 / 10);
}

} // namespace
