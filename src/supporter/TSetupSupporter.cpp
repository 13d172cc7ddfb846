/*
 * Builds the main window's title label, the instructions window, the support window and, when a
 * card event is set, the card list, all in one idle call. After that a single timer serves two
 * jobs in turn: its first tick opens the instructions, and later ticks run calibration passes
 * while calibration is on. UpdateTimer decides from FHelpPending and the calibration state whether
 * the timer runs, so it has to be called after either changes. Exceptions thrown in a tick are
 * caught and reported in timerEvent.
 */
#include "TSetupSupporter.h"

#include "Anchors.h"
#include "Application.h"
#include "EOutOfResources.h"
#include "ProductFonts.h"
#include "ProductTexts.h"
#include "RtfReader.h"
#include "THelpForm.h"
#include "TTechForm.h"
#include "Typeface.h"
#include "WindowPlacement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextEdit>
#include <QTimerEvent>
#include <algorithm>
#include <exception>

namespace {

const QColor kHeaderColor(Qt::black);

} // namespace

// The callback re-evaluates the timer whenever Calibrating changes. It reads FCalibration, so it
// must not be called before that member is set.
TSetupSupporter::TSetupSupporter(QObject* owner)
    : QObject(owner), FCalibration(new TCalibrationRun(this, [this] { UpdateTimer(); })) {}

TSetupSupporter::~TSetupSupporter() {
    StopTimer();
}

QLabel* TSetupSupporter::HeaderLabel() const {
    return FHeaderLabel;
}

THelpForm* TSetupSupporter::HelpForm() const {
    return FHelpForm;
}

TTechForm* TSetupSupporter::TechForm() const {
    return FTechForm;
}

// Null unless a card event was set when BuildWindows ran, because the list is made only then.
TPCIForm* TSetupSupporter::PCIForm() const {
    return FCardList != nullptr ? FCardList->Form() : nullptr;
}

QString TSetupSupporter::CardName() const {
    return FUseCardNameB ? FCardNameB : FCardNameA;
}

// With the card name "X" this gives "X Series" when FbSeries is set, and ProgramTitle then gives
// "X Series Settings Program"; otherwise both use plain "X".
QString TSetupSupporter::CardTitle() const {
    return FbSeries ? tr("%1 Series").arg(CardName()) : CardName();
}

QString TSetupSupporter::ProgramTitle() const {
    return tr("%1 Settings Program").arg(CardTitle());
}

QByteArray TSetupSupporter::HelpText() const {
    return producttexts::HelpRtf(FCompanyName, CardName(), CardTitle(), FMultiPort,
                                 bool(FOnGetCardString));
}

QString TSetupSupporter::TechText() const {
    return producttexts::SupportText(FCompanyName, FCallHow);
}

void TSetupSupporter::ApplicationIdle(QObject*, bool&) {
    // Unhooked before building, so that a later idle call does not build a second set of windows.
    vcl::Application::Instance().SetOnIdle(nullptr);
    BuildWindows();
}

QWidget* TSetupSupporter::MainWindow() const {
    auto* owner = qobject_cast<QWidget*>(parent());
    return owner != nullptr ? owner->window() : nullptr;
}

void TSetupSupporter::BuildWindows() {
    QWidget* mainWindow = MainWindow();
    if (mainWindow == nullptr)
        return; // nothing to build on
    // The label comes first: BuildTechForm hands it to the support window, and the title is
    // written into it below.
    BuildHeaderLabel(mainWindow);
    BuildHelpForm(mainWindow);
    BuildTechForm(mainWindow);
    // Without a card event nothing is searched for, so the label shows the program title and not a
    // "No ... Found" text.
    bool cardsFound = true;
    if (FOnGetCardString) {
        FCardList = new TCardList(this);
        cardsFound = FCardList->Build(mainWindow, CardName(), FOnGetCardString);
    }
    if (cardsFound)
        FHeaderLabel->setText(ProgramTitle());
    else
        FHeaderLabel->setText(FbSeries ? tr("No %1 Series Card Found").arg(CardName())
                                       : tr("No %1 Found").arg(CardName()));
    // Letters that the font lacks come from a fallback font, which may need more height
    // (Japanese and Chinese do).
    FHeaderLabel->resize(FHeaderLabel->width(),
                         std::max(FHeaderLabel->height(), FHeaderLabel->sizeHint().height()));
    // Set before UpdateTimer, which would otherwise start no timer unless calibration is on. The
    // instructions open on the first tick, not here.
    FHelpPending = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeaderLabel(QWidget* mainWindow) {
    // The main window's controls live in its client area.
    QWidget* client = desktop::WindowPlacement::ClientArea(mainWindow);
    FHeaderLabel = new QLabel(client);
    FHeaderLabel->setObjectName("HeaderLabel");
    QFont font(i18n::Typeface::Of(kProductFamily));
    font.setPointSize(kHeaderPoints);
    font.setBold(true);
    FHeaderLabel->setFont(font);
    QPalette colors = FHeaderLabel->palette();
    colors.setColor(QPalette::WindowText, kHeaderColor);
    FHeaderLabel->setPalette(colors);
    FHeaderLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Across the top, one text line high. A label is drawn on its window's background, under
    // the window's other controls.
    FHeaderLabel->setGeometry(0, 0, client->width(), QFontMetrics(font).height());
    vcl::SetAnchors(FHeaderLabel, vcl::akLeft | vcl::akTop | vcl::akRight);
    FHeaderLabel->lower();
    FHeaderLabel->show();
}

void TSetupSupporter::BuildHelpForm(QWidget* mainWindow) {
    // It grows with the screen that the main window is on, measured as every window is.
    const QScreen* screen = mainWindow->screen();
    // Without a screen both sizes are QSize(), which is -1 by -1: the help window's scale factor
    // then comes out as 1 and its opening size has no screen limit.
    FHelpForm = new THelpForm(mainWindow, screen != nullptr ? screen->geometry().size() : QSize(),
                              screen != nullptr ? screen->availableGeometry().size() : QSize());
    FHelpForm->SetHelpText(HelpText());
}

void TSetupSupporter::BuildTechForm(QWidget* mainWindow) {
    FTechForm = new TTechForm(mainWindow);
    FTechForm->TitleLine = FHeaderLabel;
    FTechForm->TechMemo->setPlainText(TechText());
    connect(FTechForm->CloseButton, &QPushButton::clicked, this,
            [this, button = FTechForm->CloseButton] { CloseButtonClick(button); });
}

// Hides the sender's direct parent, so a button closes its window only if it sits directly on it.
// The window is kept and can be shown again.
void TSetupSupporter::CloseButtonClick(QObject* Sender) {
    auto* control = qobject_cast<QWidget*>(Sender);
    if (control != nullptr && control->parentWidget() != nullptr)
        control->parentWidget()->hide();
}

void TSetupSupporter::StopTimer() {
    if (FTimerId != 0) {
        killTimer(FTimerId);
        // Zero means that no timer runs, so a repeated call does nothing.
        FTimerId = 0;
    }
}

// Stops any running timer first, so each call begins a full new interval. If no timer can be had,
// FTimerId stays 0 and the exception goes to the caller.
void TSetupSupporter::UpdateTimer() {
    StopTimer();
    if (!FHelpPending && !FCalibration->Calibrating())
        return;
    FTimerId = StartTickTimer(TimerInterval);
    if (FTimerId == 0)
        throw vcl::EOutOfResources(tr("Not enough timers available").toLocal8Bit().toStdString());
}

int TSetupSupporter::StartTickTimer(int intervalMs) {
    // A precise timer: the period never ends early.
    return startTimer(intervalMs, Qt::PreciseTimer);
}

void TSetupSupporter::timerEvent(QTimerEvent* event) {
    if (FTimerId == 0 || event->timerId() != FTimerId) {
        QObject::timerEvent(event);
        return;
    }
    // While a report is open its box runs the event loop: ticks wait until it is closed, so
    // reports of a failing pass do not pile up.
    if (FReporting)
        return;
    // Nothing may be thrown through Qt's event dispatch. Besides a calibration handler,
    // UpdateTimer itself can throw during a tick.
    try {
        TimerTick();
    } catch (const std::exception& error) {
        ReportTickException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportTickException(tr("Unknown exception"));
    }
}

void TSetupSupporter::ReportTickException(const QString& text) {
    // The rollback restores the flag even when ShowException throws; left set, it would block
    // every later tick.
    QScopedValueRollback<bool> reporting(FReporting, true);
    vcl::Application::Instance().ShowException(text);
}

void TSetupSupporter::TimerTick() {
    if (FHelpPending) {
        if (FHelpForm != nullptr) {
            FHelpForm->show();
            FHelpForm->raise();
            FHelpForm->activateWindow();
        }
        // Cleared before UpdateTimer, which reads it: the timer then stops, or starts a new
        // interval if calibration is on. The return keeps the first pass for a later tick.
        FHelpPending = false;
        UpdateTimer();
        return;
    }
    if (FCalibration->Calibrating())
        FCalibration->CalibrationPass();
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler) {
    FCalibration->SetOnBeginCalib(std::move(handler));
    // Storing a handler does not switch calibration on; this call only restarts the interval of a
    // timer that is still needed.
    UpdateTimer();
}
