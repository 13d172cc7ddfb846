/*
 * Turns a request into a modal Qt message box, runs it and translates the clicked button back into
 * a result.
 */
#include "DialogPresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vcl {

std::unique_ptr<QMessageBox> DialogPresenter::Build(const MessageBoxRequest& request) {
    auto box = std::make_unique<QMessageBox>(request.warningIcon ? QMessageBox::Warning
                                                                 : QMessageBox::NoIcon,
                                             request.caption, request.text);
    QList<QPushButton*> buttons;
    if (request.buttons == MessageBoxRequest::Buttons::Ok) {
        buttons << box->addButton(QMessageBox::Ok);
    } else {
        buttons << box->addButton(QMessageBox::Retry) << box->addButton(QMessageBox::Cancel);
        // Escape or the window's close button then counts as Cancel, so ShowMessage still finds a
        // clicked button.
        box->setEscapeButton(buttons.last());
    }
    // The index counts in the order the buttons were added: 0 is Ok or Retry, 1 is Cancel. An
    // index outside the list leaves the choice of default to Qt.
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box->setDefaultButton(buttons.at(request.defaultButton));
    if (request.topmost)
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    return box;
}

MessageResult DialogPresenter::ShowMessage(const MessageBoxRequest& request) {
    const std::unique_ptr<QMessageBox> box = Build(request);
    box->exec();
    // For a standard button the box lacks, button() gives null, so a clicked Ok fails this test
    // and reaches the next.
    if (box->clickedButton() == box->button(QMessageBox::Retry))
        return MessageResult::Retry;
    if (box->clickedButton() == box->button(QMessageBox::Ok))
        return MessageResult::Ok;
    return MessageResult::Cancel;
}

void DialogPresenter::ShowException(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}

} // namespace vcl
