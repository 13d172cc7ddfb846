#pragma once

#include "Application.h"

#include <QStringList>

namespace testsupport {

// Counts the message boxes and exception reports that would otherwise open and block a suite;
// every box is answered Cancel.
class CountingPresenter : public vcl::MessagePresenter {
public:
    vcl::MessageResult ShowMessage(const vcl::MessageBoxRequest&) override {
        ++messages;
        return vcl::MessageResult::Cancel;
    }
    void ShowException(const QString& text) override { exceptions << text; }
    int messages = 0;
    QStringList exceptions;
};

} // namespace testsupport
