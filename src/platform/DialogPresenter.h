#pragma once

#include "platform/Application.h"

namespace platform {

// The presenter the program uses: real modal message boxes.
class DialogPresenter : public MessagePresenter {
public:
    MessageResult ShowMessage(const MessageBoxRequest& request) override;
    void ShowException(const QString& text) override;
};

} // namespace platform
