#pragma once

#include <QMetaEnum>
#include <ostream>
#include <type_traits>

// An enum that the meta-object knows by its Q_ENUM.
template <typename E>
concept MetaEnum = std::is_enum_v<E> && bool(QtPrivate::IsQEnumHelper<E>::Value);

// gtest prints such enums by name, "otLeft" rather than "2"; a value without a name prints its
// number. Found by argument-dependent lookup for enums declared at global scope or in a class
// there.
template <MetaEnum E> void PrintTo(const E& value, std::ostream* os) {
    const int number = static_cast<int>(value);
    const char* name = QMetaEnum::fromType<E>().valueToKey(number);
    if (name != nullptr)
        *os << name;
    else
        *os << number;
}
