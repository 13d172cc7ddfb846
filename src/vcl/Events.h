#pragma once

#include <functional>

class QObject;

// An assignable event of the class library: one handler, taking the sending object.
using TNotifyEvent = std::function<void(QObject* Sender)>;
