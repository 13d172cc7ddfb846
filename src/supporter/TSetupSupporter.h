#pragma once

#include "Events.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class THelpForm;
class TPCIForm;
class TTechForm;

// Describes installed card number CardIndex as one line of text.
using TPCIEvent = std::function<QString(QObject* Sender, std::int32_t CardIndex)>;
// Returns the text for one calibration channel; clears ItsAllBad when the readings are usable.
using TCalibEvent = std::function<QString(QObject* Sender, std::uint8_t Channel, bool& ItsAllBad)>;

// One calibration display: the places where the owner keeps its controls. The supporter reads
// each place when it uses it, so it always reaches the control the owner holds there now; an
// empty place is skipped.
struct TCalibDisplay {
    QComboBox** ChannelList = nullptr; // item N shows channel N
    QPushButton** RunButton = nullptr; // starts and stops calibration
    QWidget** HiddenControl = nullptr; // hidden when a pass begins
};

// The non-visual helper on the main window that builds the title line and the help, support and
// card-list windows at the first idle moment, opens the help window 100 ms later and runs the
// timer-driven calibration passes.
class TSetupSupporter : public QObject {
    Q_OBJECT
public:
    explicit TSetupSupporter(QObject* owner);
    ~TSetupSupporter() override;

    QString CompanyName() const { return FCompanyName; }
    void SetCompanyName(const QString& value) { FCompanyName = value; }
    QString CardNameA() const { return FCardNameA; }
    void SetCardNameA(const QString& value) { FCardNameA = value; }
    QString CardNameB() const { return FCardNameB; }
    void SetCardNameB(const QString& value) { FCardNameB = value; }
    bool UseCardNameB() const { return FUseCardNameB; }
    void SetUseCardNameB(bool value) { FUseCardNameB = value; }
    QString CallHow() const { return FCallHow; }
    void SetCallHow(const QString& value) { FCallHow = value; }
    bool MultiPort() const { return FMultiPort; }
    void SetMultiPort(bool value) { FMultiPort = value; }
    std::uint8_t Channels() const { return FChannels; }
    void SetChannels(std::uint8_t value) { FChannels = value; }
    bool ChangeButtons() const { return FChangeButtons; }
    void SetChangeButtons(bool value) { FChangeButtons = value; }
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool value) { FbSeries = value; }

    const TNotifyEvent& OnBeginCalib() const { return FOnBeginCalib; }
    // Also restarts the 100 ms period when the timer runs.
    void SetOnBeginCalib(TNotifyEvent handler);
    const TPCIEvent& OnGetCardString() const { return FOnGetCardString; }
    void SetOnGetCardString(TPCIEvent handler) { FOnGetCardString = std::move(handler); }
    const TCalibEvent& OnGetCalibString() const { return FOnGetCalibString; }
    void SetOnGetCalibString(TCalibEvent handler) { FOnGetCalibString = std::move(handler); }
    // Kept for the owner; the supporter never fires it.
    const TNotifyEvent& OnStopButtonClick() const { return FOnStopButtonClick; }
    void SetOnStopButtonClick(TNotifyEvent handler) { FOnStopButtonClick = std::move(handler); }
    const TNotifyEvent& OnStartButtonClick() const { return FOnStartButtonClick; }
    void SetOnStartButtonClick(TNotifyEvent handler) { FOnStartButtonClick = std::move(handler); }

    // While True, every timer tick that does not open the help window is a calibration pass.
    bool Calibrating() const { return FCalibrating; }
    void SetCalibrating(bool value);
    bool HelpPending() const { return FHelpPending; }

    // Texts derived from the properties.
    QString CardName() const;
    QString CardTitle() const;
    // The title line when the card is there: "<card> Series Settings Program".
    QString ProgramTitle() const;
    // The help window's text as RTF.
    QByteArray HelpText() const;
    // The support window's text; CR LF ends a line.
    QString TechText() const;

    // The application's idle hook: unhooks itself, then builds the windows, so it runs once.
    void ApplicationIdle(QObject* Sender, bool& Done);
    void BuildWindows();
    // Hides the window that holds the sending control.
    void CloseButtonClick(QObject* Sender);
    void DisplayPCIClick(QObject* Sender);
    // Restarts the 100 ms period while the help window is pending or calibration runs, and
    // stops the timer otherwise. Raises EOutOfResources when the system refuses a timer.
    void UpdateTimer();
    void TimerTick();

    // Calibration displays are appended in order, at most MaxCalibDisplays; returns false when
    // the list is full.
    static constexpr int MaxCalibDisplays = 256;
    bool AddCalibDisplay(const TCalibDisplay& display);
    const std::vector<TCalibDisplay>& CalibDisplays() const { return FCalibDisplays; }
    // Resets the displays' run buttons (when ChangeButtons) and stops calibration.
    void StopCalibration(QObject* Sender);
    // Writes "Channel N<tab>Text" into item N of every display's channel list.
    void ShowChannelLine(std::uint8_t Channel, const QString& Text);

    // A driver may report any count: the card list asks for at most this many descriptions.
    static constexpr std::int32_t MaxListedCards = 256;
    static constexpr int TimerInterval = 100; // ms

    // The built objects; null until built (the card list only with OnGetCardString).
    QLabel* HeaderLabel() const;
    THelpForm* HelpForm() const;
    TTechForm* TechForm() const;
    TPCIForm* PCIForm() const;
    int TimerId() const { return FTimerId; }

protected:
    void timerEvent(QTimerEvent* event) override;
    // Starts the platform timer; returns its id, or 0 when the system refuses one.
    virtual int StartTickTimer(int intervalMs);

private:
    QWidget* MainWindow() const;
    void BuildHeaderLabel(QWidget* mainWindow);
    void BuildHelpForm(QWidget* mainWindow);
    void BuildTechForm(QWidget* mainWindow);
    void AddDisplayCommand(QWidget* mainWindow);
    void BuildPCIForm(QWidget* mainWindow);
    bool ListCards();
    void StopTimer();
    void CalibrationPass();
    void ResetRunButton(QPushButton* button);
    void ReportTickException(const QString& text);

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    std::uint8_t FChannels = 8;
    bool FChangeButtons = true;
    bool FbSeries = true;
    TNotifyEvent FOnBeginCalib;
    TPCIEvent FOnGetCardString;
    TCalibEvent FOnGetCalibString;
    TNotifyEvent FOnStopButtonClick;
    TNotifyEvent FOnStartButtonClick;

    bool FHelpPending = false;
    bool FCalibrating = false;
    int FTimerId = 0;
    bool FReporting = false;
    QPointer<QLabel> FHeaderLabel;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QPointer<TPCIForm> FPCIForm;
    std::vector<TCalibDisplay> FCalibDisplays;
    // The click handlers the supporter gave run buttons, so that the next reset replaces them.
    QHash<QPushButton*, QMetaObject::Connection> FRunButtonClicks;
};
