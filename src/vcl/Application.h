#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QWidget;

namespace vcl {

// What a message box asks; the presenter shows it and returns the button pressed.
struct MessageBoxRequest {
    enum class Buttons { Ok, RetryCancel };
    QString text;
    QString caption;
    Buttons buttons = Buttons::Ok;
    bool warningIcon = true;
    int defaultButton = 0; // index into the buttons, left to right
    bool topmost = true;   // kept above other windows and brought to the foreground
};

// The button a message box was closed with.
enum class MessageResult { Ok, Cancel, Retry };

// Shows the application's message boxes and its standard exception report.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageResult ShowMessage(const MessageBoxRequest& request) = 0;
    virtual void ShowException(const QString& text) = 0;
};

// The application object of the class library: idle event, message box, exception report.
// The program has exactly one, so it is reached through Instance().
class Application : public QObject {
    Q_OBJECT
public:
    using IdleHandler = std::function<void()>;

    static Application& Instance();

    // Application.OnIdle: runs when the event loop is about to wait; a handler may clear
    // itself. An exception escaping the handler goes to the standard exception report.
    void SetOnIdle(IdleHandler handler);
    bool HasOnIdle() const { return static_cast<bool>(FOnIdle); }
    void RunIdle();

    MessageResult MessageBox(const MessageBoxRequest& request);
    void ShowException(const std::exception& error);
    void ShowException(const QString& text);

    // Tests replace the presenter to answer boxes and count reports; nullptr restores the
    // default one. The application does not own a replaced presenter.
    void SetPresenter(MessagePresenter* presenter);
    MessagePresenter& Presenter();

private:
    Application();
    void ConnectIdle();

    IdleHandler FOnIdle;
    bool FIdleConnected = false;
    std::unique_ptr<MessagePresenter> FDefaultPresenter;
    MessagePresenter* FPresenter = nullptr;
};

} // namespace vcl
