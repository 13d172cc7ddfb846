#pragma once

#include "Application.h"

#include <memory>

class QMessageBox;

namespace vcl {

// The presenter the program uses: real modal message boxes.
class DialogPresenter : public MessagePresenter {
public:
    // The box a request opens, not yet shown.
    static std::unique_ptr<QMessageBox> Build(const MessageBoxRequest& request);
    MessageResult ShowMessage(const MessageBoxRequest& request) override;
    void ShowException(const QString& text) override;
};

} // namespace vcl
