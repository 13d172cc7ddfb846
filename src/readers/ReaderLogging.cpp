/*
 * Defines the readers' shared log category; by default debug messages stay off.
 */
#include "ReaderLogging.h"

namespace readers {

Q_LOGGING_CATEGORY(lcReaders, "settings.readers", QtInfoMsg)

} // namespace readers
