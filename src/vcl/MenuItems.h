#pragma once

#include "Events.h"

class QAction;

namespace vcl {

// A menu item's OnClick: one assignable handler, run with the item as Sender when the user
// chooses it. Choosing a checkable item does not toggle its check mark; only code sets it.
void SetMenuItemOnClick(QAction* item, TNotifyEvent handler);

// Runs the item's OnClick handler with the given Sender; false when it has none.
bool CallMenuItemOnClick(QAction* item, QObject* sender);

} // namespace vcl
