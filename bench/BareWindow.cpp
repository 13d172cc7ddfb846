#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

// The start-up floor the program is measured against: a bare Qt main window, opened the way
// the program opens its own (maximised), with a menu bar of two menus ("&File" with one
// action, "&Help") and an empty central widget. The menu bar brings in the toolkit's text stack
// (fontconfig, FreeType, HarfBuzz), which any window that shows text pays for. An argument
// WIDTHxHEIGHT sizes the window first: without a window manager maximising changes nothing, and
// a window of the program's size holds a backing store of the same size as the program's.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(u'x');
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.setWindowTitle("Bare");
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.menuBar()->addMenu("&Help");
    window.setCentralWidget(new QWidget);
    window.showMaximized();
    return application.exec();
}
