#include "app/TMainForm.h"
#include "platform/DisplayPlatform.h"
#include "platform/FontConfigPreload.h"
#include "platform/LaunchTokens.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ChoosePlatform(argc, argv);
    platform::MoveLaunchTokensLast(); // before the start-up threads read the environment
    // Before the toolkit starts, so that the font configuration is read and the photograph
    // decodes while it connects to the display.
    platform::FontConfigPreload fontConfig;
    platform::PendingJpeg cardPhoto = TMainForm::StartCardPhotoDecode();
    QApplication application(argc, argv);
    fontConfig.Wait(); // the window measures its text first thing
    TMainForm mainForm(std::move(cardPhoto));
    mainForm.showMaximized();
    application.exec();
    // Every way of closing the main window ends the program normally.
    return 0;
}
