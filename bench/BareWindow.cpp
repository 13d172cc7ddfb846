#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

// An empty main window, shown the way the program shows its own: the start-up floor. With
// --menu it also has a one-entry menu bar, which brings in the toolkit's text stack (fonts,
// shaping), to tell that share of the program's start from the rest.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    if (argc > 1 && std::strcmp(argv[1], "--menu") == 0)
        window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.showMaximized();
    return application.exec();
}
