/*
 * Defines the readers' logging category, with messages below info level off by default.
 */
#include "platform/ReaderLogging.h"

namespace platform {

Q_LOGGING_CATEGORY(lcReaders, "settings.readers", QtInfoMsg)

} // namespace platform
