#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

// The start-up floor the program is measured against: a bare Qt main window, opened the way
// the program opens its own (maximised), with a menu bar of two menus ("&File" with one
// action, "&Help") and an empty central widget. The menu bar brings in the toolkit's text stack
// (fontconfig, FreeType, HarfBuzz), which any window that shows text pays for.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.menuBar()->addMenu("&Help");
    window.setCentralWidget(new QWidget);
    window.showMaximized();
    return application.exec();
}
