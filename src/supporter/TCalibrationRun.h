#pragma once

// Switched off: this product's layout assigns none of the calibration events, so no pass ever
// runs. Kept for products that switch calibration on; unreachable in this one.

#include "Events.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QPushButton;
class QWidget;

// Returns the text for one calibration channel; clears ItsAllBad when the readings are usable.
using TCalibEvent = std::function<QString(QObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

// One calibration display: the places where the owner keeps its controls. The run reads each
// place when it uses it, so it always reaches the control the owner holds there now; an empty
// place is skipped.
struct TCalibDisplay {
    QComboBox** ChannelList = nullptr; // item N shows channel N
    QPushButton** RunButton = nullptr; // starts and stops calibration
    QWidget** HiddenControl = nullptr; // hidden when a pass begins
};

// The calibration sequence: its events, its displays and one pass over the channels. The owner
// runs a pass on each tick of its timer while Calibrating is true; the run tells it whenever
// Calibrating changes, so that the owner starts or stops the timer.
class TCalibrationRun : public QObject {
    Q_OBJECT
public:
    // The owner is the sender every event names; calibratingChanged is called after each change
    // of Calibrating and may throw (a refused timer).
    TCalibrationRun(QObject* owner, std::function<void()> calibratingChanged);

    const TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
    void SetOnBeginCalib(TNotifyEvent handler) { FOnBeginCalib = std::move(handler); }
    const TCalibEvent& OnGetCalibString() const { return FOnGetCalibString; }
    void SetOnGetCalibString(TCalibEvent handler) { FOnGetCalibString = std::move(handler); }
    // Kept for the owner; the run never fires it.
    const TNotifyEvent& OnStopButtonClick() const { return FOnStopButtonClick; }
    void SetOnStopButtonClick(TNotifyEvent handler) { FOnStopButtonClick = std::move(handler); }
    const TNotifyEvent& OnStartButtonClick() const { return FOnStartButtonClick; }
    void SetOnStartButtonClick(TNotifyEvent handler) { FOnStartButtonClick = std::move(handler); }
    std::uint8_t Channels() const { return FChannels; }
    void SetChannels(std::uint8_t value) { FChannels = value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool value) { FChangeButtons = value; }

    bool Calibrating() const { return FCalibrating; }
    void SetCalibrating(bool value);

    // Displays are appended in order, at most MaxCalibDisplays; returns false when the list is
    // full.
    static constexpr int MaxCalibDisplays = 256;
    bool AddCalibDisplay(const TCalibDisplay& display);
    const std::vector<TCalibDisplay>& CalibDisplays() const { return FCalibDisplays; }

    // One pass: the begin event, then every channel's text into every display. A pass whose
    // readings are all bad stops calibration and offers Retry.
    void CalibrationPass();
    // Resets the displays' run buttons (when ChangeButtons) and stops calibration.
    void StopCalibration(QObject* Sender);
    // Writes "Channel N<tab>Text" into item N of every display's channel list.
    void ShowChannelLine(std::uint8_t Channel, const QString& Text);

private:
    void ResetRunButton(QPushButton* button);

    QObject* FSender;
    std::function<void()> FCalibratingChanged;
    TNotifyEvent FOnBeginCalib;
    TCalibEvent FOnGetCalibString;
    TNotifyEvent FOnStopButtonClick;
    TNotifyEvent FOnStartButtonClick;
    std::uint8_t FChannels = 8;
    bool FChangeButtons = true;
    bool FCalibrating = false;
    std::vector<TCalibDisplay> FCalibDisplays;
    // The click handlers the run gave run buttons, so that the next reset replaces them.
    QHash<QPushButton*, QMetaObject::Connection> FRunButtonClicks;
};
