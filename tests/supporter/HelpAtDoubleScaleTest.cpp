#include "DoubleScaleFixture.h"
#include "THelpForm.h"
#include "TSetupSupporter.h"
#include "TestSupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The help window on a screen of 2560 x 2048 device pixels at scale 2.
class HelpAtDoubleScale : public DoubleScaleFixture {};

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
