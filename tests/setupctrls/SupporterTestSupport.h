#pragma once

#include "SetupCtrls/TSetupSupporter.h"
#include "platform/Application.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStringList>
#include <QTimerEvent>
#include <functional>
#include <vector>

// Answers the application's message boxes from a script and records every box and report.
class ScriptedPresenter : public platform::MessagePresenter {
public:
    ScriptedPresenter() { platform::Application::Instance().SetPresenter(this); }
    ~ScriptedPresenter() override { platform::Application::Instance().SetPresenter(nullptr); }

    platform::MessageResult ShowMessage(const platform::MessageBoxRequest& request) override {
        messages.push_back(request);
        return answer ? answer(request) : platform::MessageResult::Cancel;
    }
    void ShowException(const QString& text) override {
        exceptions << text;
        if (onException)
            onException(text);
    }

    std::vector<platform::MessageBoxRequest> messages;
    QStringList exceptions;
    std::function<platform::MessageResult(const platform::MessageBoxRequest&)> answer;
    std::function<void(const QString&)> onException;
};

// A supporter whose timer starts are counted and can be refused, and whose ticks a test
// delivers itself.
class ProbedSupporter : public TSetupSupporter {
public:
    using TSetupSupporter::TSetupSupporter;

    // Delivers a tick of the running timer, as the event loop would.
    void Tick() {
        QTimerEvent tick(TimerId());
        QCoreApplication::sendEvent(this, &tick);
    }

    int timerStarts = 0;
    bool refuseTimers = false;

protected:
    int StartTickTimer(int intervalMs) override {
        ++timerStarts;
        return refuseTimers ? 0 : TSetupSupporter::StartTickTimer(intervalMs);
    }
};
