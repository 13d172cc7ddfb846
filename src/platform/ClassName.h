#pragma once

#include <QObject>
#include <cstring>

namespace platform {

// Components find one another by their exact class name, not by descent.
inline bool IsClass(const QObject* object, const char* className) {
    return object != nullptr && std::strcmp(object->metaObject()->className(), className) == 0;
}

} // namespace platform
