#pragma once

#include "EnumNames.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>

// Small helpers shared by the widget suites.
namespace testsupport {

// Runs the event loop until the condition holds or the timeout passes; returns the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 2000);

// Closes and deletes every top-level widget, so each test starts from a clean screen.
void DeleteAllTopLevelWidgets();

// "r,g,b" of a pixel, for readable failure messages.
QString RgbAt(const QImage& image, int x, int y);

// The bytes of a file in tests/data; empty when it cannot be read.
QByteArray TestData(const QString& name);

} // namespace testsupport
