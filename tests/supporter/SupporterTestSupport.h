#pragma once

#include "Application.h"
#include "TSetupSupporter.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStringList>
#include <QTimerEvent>
#include <functional>
#include <vector>

// Answers the application's message boxes from a script and records every box and report.
class ScriptedPresenter : public vcl::MessagePresenter {
public:
    ScriptedPresenter() { vcl::Application::Instance().SetPresenter(this); }
    ~ScriptedPresenter() override { vcl::Application::Instance().SetPresenter(nullptr); }

    vcl::MessageResult ShowMessage(const vcl::MessageBoxRequest& request) override {
        messages.push_back(request);
        return answer ? answer(request) : vcl::MessageResult::Cancel;
    }
    void ShowException(const QString& text) override {
        exceptions << text;
        if (onException)
            onException(text);
    }

    std::vector<vcl::MessageBoxRequest> messages;
    QStringList exceptions;
    std::function<vcl::MessageResult(const vcl::MessageBoxRequest&)> answer;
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
