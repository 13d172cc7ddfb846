#pragma once

#include <QLoggingCategory>

namespace readers {

// What the readers of outside data (RTF, JPEG) repaired or refused: debug messages in the
// category "settings.readers", off unless QT_LOGGING_RULES turns them on.
Q_DECLARE_LOGGING_CATEGORY(lcReaders)

} // namespace readers
