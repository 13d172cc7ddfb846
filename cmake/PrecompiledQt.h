// The toolkit headers that most of the program's sources include. Parsing them is most of each
// file's compile time, so every target that uses the widgets parses them once (see
// cmake/Precompiled.cmake). Sources still include what they use.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTextDocument>
#include <QWidget>
