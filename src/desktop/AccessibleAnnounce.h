#pragma once

class QObject;

namespace desktop {

// Tells assistive technology that an object's accessible description changed. Qt's own event
// reaches in-process observers; on the desktop's accessibility bus (AT-SPI) the change is also
// sent with its new text, since the toolkit's bridge (Qt 6.4) sends it without, and a screen
// reader speaks a changed description only from the event's own text.
void AnnounceDescription(QObject* object);
// Tells assistive technology whether an object has the focus now. The bridge sends no focus
// state of its own for an object that shares another's focus (a list's text field).
void AnnounceFocusState(QObject* object);

} // namespace desktop
