/*
 * Gathers the workarounds into one table, taking each verified Qt version from a constant in the
 * included headers, so that a version raised there shows here without an edit.
 */
#include "ToolkitWorkarounds.h"

#include "AccessibleCellSweep.h"
#include "AnnounceDescription.h"
#include "AnnounceFocusState.h"
#include "NotificationReappearance.h"
#include "PlainFocusEntry.h"

namespace desktop {

// Written by hand and built afresh on each call: a new workaround is listed only once it gets an
// entry here. Entries fill ToolkitWorkaround by position, so swapping the unit and behaviour
// strings would still compile.
QList<ToolkitWorkaround> ToolkitWorkarounds() {
    return {
        {QStringLiteral("desktop/AnnounceDescription"),
         QStringLiteral("the bridge sends a changed description without its text"),
         kDescriptionTextVerifiedOnQt},
        {QStringLiteral("desktop/AnnounceFocusState"),
         QStringLiteral("the bridge sends no focus state for a list's text field"),
         kFocusStateVerifiedOnQt},
        {QStringLiteral("desktop/AccessibleCellSweep"),
         QStringLiteral("a tree view's accessible cells outlive it (Qt 6.4's numbering)"),
         kCellSweepVerifiedOnQt},
        {QStringLiteral("desktop/PlainFocusEntry"),
         QStringLiteral("Tab selects a list's text; Orca says \"selected\"/\"unselected\""),
         kPlainFocusEntryVerifiedOnQt},
        {QStringLiteral("desktop/NotificationReappearance"),
         QStringLiteral("Orca drops a notification during a closing dialog's events"),
         kNotificationReappearanceVerifiedOnQt},
    };
}

} // namespace desktop
