#pragma once

#include "platform/Application.h"

#include <QStringList>

namespace testsupport {

// Counts the message boxes and exception reports that would otherwise open and block a suite;
// every box is answered Cancel.
class CountingPresenter : public platform::MessagePresenter {
public:
    platform::MessageResult ShowMessage(const platform::MessageBoxRequest&) override {
        ++messages;
        return platform::MessageResult::Cancel;
    }
    void ShowException(const QString& text) override { exceptions << text; }
    int messages = 0;
    QStringList exceptions;
};

} // namespace testsupport
