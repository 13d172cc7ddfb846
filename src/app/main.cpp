#include "app/TMainForm.h"
#include "platform/DisplayPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::ChoosePlatform(argc, argv);
    QApplication application(argc, argv);
    TMainForm mainForm;
    mainForm.showMaximized();
    application.exec();
    // Every way of closing the main window ends the program normally.
    return 0;
}
