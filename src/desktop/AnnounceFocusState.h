#pragma once

#include <QtGlobal>

class QObject;

namespace desktop {

// Workaround: Qt 6.4's accessibility bridge sends no focus state of its own for an object that
// shares another's focus (an editable list's text field), so Orca goes on taking the text field
// for focused and follows its caret away from the drawing when the list follows a move of the
// shunt. The state is sent on the bridge's connection whenever the list's focus changes.
// Still needed? Build with the verified version below the toolkit's and walk an option's list
// and drawing with Orca (tests/e2e/test_accessibility.py:
// test_orca_speaks_options_choices_and_drawings): if Orca speaks the drawing, not the list's
// text, after the shunt moves, the bridge sends the state itself.
inline constexpr int kFocusStateVerifiedOnQt = QT_VERSION_CHECK(6, 4, 2);

// Tells assistive technology whether an object has the focus now: Qt's own event for
// in-process observers, and on the bus the state (see above).
void AnnounceFocusState(QObject* object);

} // namespace desktop
