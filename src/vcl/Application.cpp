/*
 * Runs one replaceable idle handler from the event loop and passes message boxes and exception
 * reports to the current presenter. Setting a handler hooks the thread's event dispatcher, which
 * then calls RunIdle before it waits. A standard exception from the handler ends in that same
 * presenter.
 */
#include "Application.h"

#include "DialogPresenter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace vcl {

Application& Application::Instance() {
    static Application application;
    return application;
}

// The header declares FDefaultPresenter before FPresenter, so it is already built when get() is
// called here.
Application::Application()
    : FDefaultPresenter(std::make_unique<DialogPresenter>()), FPresenter(FDefaultPresenter.get()) {}

void Application::SetOnIdle(IdleHandler handler) {
    FOnIdle = std::move(handler);
    if (FOnIdle)
        ConnectIdle();
}

void Application::ConnectIdle() {
    // A second connection would run the handler twice per wait.
    if (FIdleConnected)
        return;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return; // no event loop yet: tests call RunIdle() themselves
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &Application::RunIdle);
    FIdleConnected = true;
}

void Application::RunIdle() {
    // Clearing the handler leaves the signal connected, so an empty one is normal here.
    if (!FOnIdle)
        return;
    // Copy first: the handler may clear or replace itself while it runs.
    IdleHandler handler = FOnIdle;
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

MessageResult Application::MessageBox(const MessageBoxRequest& request) {
    return Presenter().ShowMessage(request);
}

void Application::ShowException(const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
}

void Application::ShowException(const QString& text) {
    Presenter().ShowException(text);
}

void Application::SetPresenter(MessagePresenter* presenter) {
    // Falling back to the default keeps FPresenter non-null, which Presenter() relies on.
    FPresenter = presenter != nullptr ? presenter : FDefaultPresenter.get();
}

MessagePresenter& Application::Presenter() {
    return *FPresenter;
}

} // namespace vcl
