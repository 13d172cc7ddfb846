#pragma once

#include "EnumNames.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>
#include <functional>

// Small helpers shared by the widget suites.
namespace testsupport {

// Runs the event loop until the condition holds or the timeout passes; returns the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 2000);

// Closes and deletes every top-level widget, so each test starts from a clean screen.
void DeleteAllTopLevelWidgets();

// "r,g,b" of a pixel, for readable failure messages.
QString RgbAt(const QImage& image, int x, int y);

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* FName;
    bool FWasSet;
    QByteArray FSaved;
};

// The bytes of a file in tests/data; empty when it cannot be read.
QByteArray TestData(const QString& name);

// The lines of a text box's text that it shows whole, none cut by its edges; with words only,
// the empty lines between paragraphs and the first paragraph of several (a title) do not count.
enum class Lines { All, WordsOnly };
template <typename Edit> int WholeLinesShown(const Edit* edit, Lines which = Lines::All) {
    const QRect view = edit->viewport()->rect();
    const QTextBlock title = edit->document()->begin();
    const bool titled = which == Lines::WordsOnly && title.next().isValid();
    int whole = 0;
    for (QTextBlock block = title; block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (which == Lines::WordsOnly &&
                ((titled && block == title) ||
                 block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty()))
                continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + line.textStart());
            if (view.contains(edit->cursorRect(cursor)))
                ++whole;
        }
    }
    return whole;
}

} // namespace testsupport
