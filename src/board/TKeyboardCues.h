#pragma once

#include <QObject>

// Whether the user works with the keyboard, as desktops decide when to show keyboard cues such
// as focus marks: a key press turns the cues on, a mouse press turns them off again.
class TKeyboardCues : public QObject {
    Q_OBJECT
public:
    // Watches the application's input from now on.
    explicit TKeyboardCues(QObject* parent = nullptr);
    ~TKeyboardCues() override;

    bool Shown() const { return FShown; }
    void SetShown(bool shown);

signals:
    void Changed(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FShown = false;
};
