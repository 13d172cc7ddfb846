#include "app/TMainForm.h"
#include "platform/DisplayPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ChoosePlatform(argc, argv);
    // Before the toolkit starts, so that the photograph decodes while it connects to the display.
    platform::PendingJpeg cardPhoto = TMainForm::StartCardPhotoDecode();
    QApplication application(argc, argv);
    TMainForm mainForm(std::move(cardPhoto));
    mainForm.showMaximized();
    application.exec();
    // Every way of closing the main window ends the program normally.
    return 0;
}
