#pragma once

#include <QObject>
#include <cstring>

namespace platform {

// Components find one another by their exact class, not by descent.
inline bool IsClass(const QObject* object, const char* className) {
    return object != nullptr && std::strcmp(object->metaObject()->className(), className) == 0;
}

// The object as a T when its class is exactly T (a subclass does not count), else null; the
// compiler checks the class, where IsClass trusts a name.
template <typename T> T* ExactClass(QObject* object) {
    return object != nullptr && object->metaObject() == &T::staticMetaObject
               ? static_cast<T*>(object)
               : nullptr;
}

template <typename T> const T* ExactClass(const QObject* object) {
    return ExactClass<T>(const_cast<QObject*>(object));
}

} // namespace platform
