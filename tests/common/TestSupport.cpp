/*
 * Helpers that let widget suites run one after another in one process without leaving traces:
 * environment variables are put back, windows removed and pending events run. Waiting is done by
 * polling inside the event loop, so the timers and paints waited for can happen.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The name is kept as a pointer, so it must outlive the object; a string literal does.
ScopedEnvironment::ScopedEnvironment(const char* name, const QByteArray& value)
    : FName(name), FWasSet(qEnvironmentVariableIsSet(name)), FSaved(qgetenv(name)) {
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    // An unset variable also reads as empty bytes, so the flag decides between restoring and
    // unsetting.
    if (FWasSet)
        qputenv(FName, FSaved);
    else
        qunsetenv(FName);
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so it runs at least once and success during the
    // last wait still counts.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

void DeleteAllTopLevelWidgets() {
    // Deleting one window may delete others it owns: hold guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->parent() == nullptr)
            windows.append(widget);
    for (const QPointer<QWidget>& widget : windows)
        delete widget.data();
    QApplication::processEvents();
}

QString RgbAt(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return QStringLiteral("%1,%2,%3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

QByteArray TestData(const QString& name) {
    QFile file(QStringLiteral(SETTINGS_TEST_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
