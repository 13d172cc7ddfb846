#pragma once

#include <stdexcept>
#include <string>

namespace vcl {

// Raised when the system refuses a resource the program asked for, such as a timer.
class EOutOfResources : public std::runtime_error {
public:
    explicit EOutOfResources(const std::string& message) : std::runtime_error(message) {}
};

} // namespace vcl
