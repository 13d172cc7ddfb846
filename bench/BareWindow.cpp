#include <QApplication>
#include <QMainWindow>

// An empty main window, shown the way the program shows its own: the start-up floor.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.showMaximized();
    return application.exec();
}
