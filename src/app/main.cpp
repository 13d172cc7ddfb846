#include "app/TMainForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TMainForm mainForm;
    mainForm.showMaximized();
    application.exec();
    // Every way of closing the main window ends the program normally.
    return 0;
}
