// Switched off: this product's layout assigns none of the calibration events, so no pass ever
// runs. Kept for products that switch calibration on; unreachable in this one.

#include "TCalibrationRun.h"

#include "Application.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>

TCalibrationRun::TCalibrationRun(QObject* owner, std::function<void()> calibratingChanged)
    : QObject(owner), FSender(owner), FCalibratingChanged(std::move(calibratingChanged)) {}

void TCalibrationRun::SetCalibrating(bool value) {
    if (value == FCalibrating)
        return;
    FCalibrating = value;
    if (FCalibratingChanged)
        FCalibratingChanged();
}

bool TCalibrationRun::AddCalibDisplay(const TCalibDisplay& display) {
    if (static_cast<int>(FCalibDisplays.size()) >= MaxCalibDisplays)
        return false;
    FCalibDisplays.push_back(display);
    return true;
}

void TCalibrationRun::CalibrationPass() {
    // Handlers may replace themselves while they run: call copies.
    if (const TNotifyEvent beginCalib = FOnBeginCalib)
        beginCalib(FSender);

    // A message box runs the event loop, in which the owner (and this run with it) may go.
    const QPointer<TCalibrationRun> alive(this);
    const TCalibEvent getCalibString = FOnGetCalibString;
    if (!getCalibString) {
        // The timer stops before the box opens, so no pass runs while it is open.
        SetCalibrating(false);
        vcl::MessageBoxRequest notice;
        notice.text = tr("Error: calibration begun, but OnGetCalibString isn't assigned.");
        notice.caption = tr("OnGetCalibString Not Assigned");
        notice.buttons = vcl::MessageBoxRequest::Buttons::Ok;
        vcl::Application::Instance().MessageBox(notice);
        if (alive)
            StopCalibration(FSender);
        return;
    }

    for (const TCalibDisplay& display : FCalibDisplays)
        if (display.HiddenControl != nullptr && *display.HiddenControl != nullptr)
            (*display.HiddenControl)->hide();

    bool itsAllBad = true;
    for (int channel = 0; channel < FChannels; ++channel) {
        const auto number = static_cast<std::uint8_t>(channel);
        ShowChannelLine(number, getCalibString(FSender, number, itsAllBad));
    }
    if (!itsAllBad)
        return;

    SetCalibrating(false);
    vcl::MessageBoxRequest failure;
    failure.text = tr("Total A/D failure. The card may not be installed, or it may be "
                      "installed at a different base address.");
    failure.caption = tr("Total A/D failure");
    failure.buttons = vcl::MessageBoxRequest::Buttons::RetryCancel;
    failure.defaultButton = 1; // Cancel
    const vcl::MessageResult answer = vcl::Application::Instance().MessageBox(failure);
    if (!alive)
        return;
    if (answer == vcl::MessageResult::Retry)
        SetCalibrating(true);
    else
        StopCalibration(FSender);
}

void TCalibrationRun::ShowChannelLine(std::uint8_t Channel, const QString& Text) {
    const QString line = tr("Channel %1").arg(Channel) + u'\t' + Text;
    for (const TCalibDisplay& display : FCalibDisplays) {
        QComboBox* list = display.ChannelList != nullptr ? *display.ChannelList : nullptr;
        if (list == nullptr)
            continue;
        // The owner fills each list with an item per channel beforehand.
        if (Channel >= list->count())
            throw std::out_of_range(
                tr("List index out of bounds (%1)").arg(Channel).toLocal8Bit().toStdString());
        list->setItemText(Channel, line);
    }
}

void TCalibrationRun::StopCalibration(QObject*) {
    if (FChangeButtons)
        for (const TCalibDisplay& display : FCalibDisplays)
            if (display.RunButton != nullptr && *display.RunButton != nullptr)
                ResetRunButton(*display.RunButton);
    SetCalibrating(false);
}

void TCalibrationRun::ResetRunButton(QPushButton* button) {
    // The button's click handler becomes OnStartButtonClick as it is now, replacing the one
    // the run gave it before.
    auto known = FRunButtonClicks.find(button);
    if (known == FRunButtonClicks.end()) {
        connect(button, &QObject::destroyed, this,
                [this, button] { FRunButtonClicks.remove(button); });
        known = FRunButtonClicks.insert(button, QMetaObject::Connection());
    }
    QObject::disconnect(*known);
    *known = QMetaObject::Connection();
    if (const TNotifyEvent startClick = FOnStartButtonClick)
        *known = connect(button, &QPushButton::clicked, button,
                         [startClick, button] { startClick(button); });
    button->setText(tr("Start"));
}
