#pragma once

#include <QObject>

class QComboBox;

namespace desktop {

// Workaround: an editable list's text field selects its whole text when Tab, Backtab or a
// shortcut brings the focus (Qt's QLineEdit), and Orca says "selected" on the way in and
// "unselected" on the way out around every visit. The filter passes such a focus on as a plain
// one, so the list takes the focus with its text as it stands.
// Still needed? Build with the verified version below the toolkit's, Tab to an option's list and
// away again with Orca (tests/e2e/test_accessibility.py:
// test_orca_speaks_options_choices_and_drawings): if Orca says neither word, it can go.
inline constexpr int kPlainFocusEntryVerifiedOnQt = QT_VERSION_CHECK(6, 4, 2);

class PlainFocusEntry : public QObject {
    Q_OBJECT
public:
    // Gives the list its filter, owned by the list.
    static void Install(QComboBox* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PlainFocusEntry(QObject* parent) : QObject(parent) {}
};

} // namespace desktop
