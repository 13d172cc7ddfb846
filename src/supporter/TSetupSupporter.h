#pragma once

#include "Events.h"
#include "TCalibrationRun.h"
#include "TCardList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QWidget;
class THelpForm;
class TPCIForm;
class TTechForm;

// The non-visual helper on the main window that builds the title line and the help and support
// windows at the first idle moment and opens the help window 100 ms later. Its timer also drives
// the calibration passes, and with a card event it builds the card list: both are switched off
// in this product (TCalibrationRun, TCardList).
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
    bool bSeries() const { return FbSeries; }
    void SetbSeries(bool value) { FbSeries = value; }
    // With a card event the help mentions the card list and building the windows builds it.
    const TPCIEvent& OnGetCardString() const { return FOnGetCardString; }
    void SetOnGetCardString(TPCIEvent handler) { FOnGetCardString = std::move(handler); }

    // The calibration properties and handlers, kept by the run (switched off in this product).
    std::uint8_t Channels() const { return FCalibration->Channels(); }
    void SetChannels(std::uint8_t value) { FCalibration->SetChannels(value); }
    bool ChangeButtons() const { return FCalibration->ChangeButtons(); }
    void SetChangeButtons(bool value) { FCalibration->SetChangeButtons(value); }
    const TNotifyEvent& OnBeginCalib() const { return FCalibration->OnBeginCalib(); }
    // Also restarts the 100 ms period when the timer runs.
    void SetOnBeginCalib(TNotifyEvent handler);
    const TCalibEvent& OnGetCalibString() const { return FCalibration->OnGetCalibString(); }
    void SetOnGetCalibString(TCalibEvent handler) {
        FCalibration->SetOnGetCalibString(std::move(handler));
    }
    const TNotifyEvent& OnStopButtonClick() const { return FCalibration->OnStopButtonClick(); }
    void SetOnStopButtonClick(TNotifyEvent handler) {
        FCalibration->SetOnStopButtonClick(std::move(handler));
    }
    const TNotifyEvent& OnStartButtonClick() const { return FCalibration->OnStartButtonClick(); }
    void SetOnStartButtonClick(TNotifyEvent handler) {
        FCalibration->SetOnStartButtonClick(std::move(handler));
    }
    // While True, every timer tick that does not open the help window is a calibration pass.
    bool Calibrating() const { return FCalibration->Calibrating(); }
    void SetCalibrating(bool value) { FCalibration->SetCalibrating(value); }
    static constexpr int MaxCalibDisplays = TCalibrationRun::MaxCalibDisplays;
    bool AddCalibDisplay(const TCalibDisplay& display) {
        return FCalibration->AddCalibDisplay(display);
    }
    const std::vector<TCalibDisplay>& CalibDisplays() const {
        return FCalibration->CalibDisplays();
    }
    void StopCalibration(QObject* Sender) { FCalibration->StopCalibration(Sender); }
    void ShowChannelLine(std::uint8_t Channel, const QString& Text) {
        FCalibration->ShowChannelLine(Channel, Text);
    }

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
    // Restarts the 100 ms period while the help window is pending or calibration runs, and
    // stops the timer otherwise. Raises EOutOfResources when the system refuses a timer.
    void UpdateTimer();
    void TimerTick();

    static constexpr std::int32_t MaxListedCards = TCardList::MaxListedCards;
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
    void StopTimer();
    void ReportTickException(const QString& text);

    QString FCompanyName;
    QString FCardNameA;
    QString FCardNameB;
    bool FUseCardNameB = false;
    QString FCallHow;
    bool FMultiPort = false;
    bool FbSeries = true;
    TPCIEvent FOnGetCardString;

    bool FHelpPending = false;
    int FTimerId = 0;
    bool FReporting = false;
    QPointer<QLabel> FHeaderLabel;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    TCalibrationRun* FCalibration; // a child: it goes with the supporter
    QPointer<TCardList> FCardList;
};
