#pragma once

#include <QObject>

namespace vcl {

// Components find one another by their exact class, not by descent: the object as a T when its
// class is exactly T (a subclass does not count), else null. The compiler checks the class,
// where a class name in a string would not be checked at all.
template <typename T> T* ExactClass(QObject* object) {
    return object != nullptr && object->metaObject() == &T::staticMetaObject
               ? static_cast<T*>(object)
               : nullptr;
}

template <typename T> const T* ExactClass(const QObject* object) {
    return ExactClass<T>(const_cast<QObject*>(object));
}

} // namespace vcl
