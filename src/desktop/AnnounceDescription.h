#pragma once

#include <QtGlobal>

class QObject;

namespace desktop {

// Workaround: Qt 6.4's accessibility bridge sends a changed description to the accessibility
// bus (AT-SPI) without its new text, and Orca speaks a changed description only from the
// event's own text. So the change is also sent on the bridge's connection with its text.
// Still needed? Build with the verified version below the toolkit's, move a shunt with Orca
// running (tests/e2e/test_accessibility.py: test_orca_speaks_options_choices_and_drawings):
// if Orca still speaks the shunt's new place, the bridge sends the text itself.
inline constexpr int kDescriptionTextVerifiedOnQt = QT_VERSION_CHECK(6, 4, 2);

// Tells assistive technology that an object's accessible description changed: Qt's own event
// for in-process observers, and on the bus the change with its text (see above).
void AnnounceDescription(QObject* object);

} // namespace desktop
