#include "app/TMainForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TMainForm mainForm;
    mainForm.showMaximized();
    application.exec();
    return 0;
}
