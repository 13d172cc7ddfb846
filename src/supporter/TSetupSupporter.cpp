#include "TSetupSupporter.h"

#include "Anchors.h"
#include "Application.h"
#include "EOutOfResources.h"
#include "LLNUVDRV.h"
#include "ProductFonts.h"
#include "ProductTexts.h"
#include "RtfReader.h"
#include "THelpForm.h"
#include "TPCIForm.h"
#include "TTechForm.h"
#include "Typeface.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextEdit>
#include <QTimerEvent>
#include <algorithm>
#include <stdexcept>

namespace {

const QColor kHeaderColor(Qt::black);

} // namespace

TSetupSupporter::TSetupSupporter(QObject* owner) : QObject(owner) {}

TSetupSupporter::~TSetupSupporter() {
    FCalibrating = false;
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

TPCIForm* TSetupSupporter::PCIForm() const {
    return FPCIForm;
}

QString TSetupSupporter::CardName() const {
    return FUseCardNameB ? FCardNameB : FCardNameA;
}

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
    BuildHeaderLabel(mainWindow);
    BuildHelpForm(mainWindow);
    BuildTechForm(mainWindow);
    bool cardsFound = true;
    if (FOnGetCardString) {
        AddDisplayCommand(mainWindow);
        BuildPCIForm(mainWindow);
        cardsFound = ListCards();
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

void TSetupSupporter::AddDisplayCommand(QWidget* mainWindow) {
    auto* window = qobject_cast<QMainWindow*>(mainWindow);
    // menuBar() would make a menu where there is none: ask for the one the window has.
    auto* menuBar = window != nullptr ? qobject_cast<QMenuBar*>(window->menuWidget()) : nullptr;
    if (menuBar == nullptr)
        return;
    QMenu* fileMenu = nullptr;
    for (QAction* item : menuBar->actions()) {
        if (item->text() == QCoreApplication::translate("MainMenu", "&File")) {
            fileMenu = item->menu();
            break;
        }
    }
    if (fileMenu == nullptr)
        return;
    auto* command = new QAction(tr("Display %1 Cards Installed").arg(CardName()), fileMenu);
    command->setObjectName("DisplayPCI");
    connect(command, &QAction::triggered, this, [this, command] { DisplayPCIClick(command); });
    fileMenu->insertAction(fileMenu->actions().value(0), command);
}

void TSetupSupporter::BuildPCIForm(QWidget* mainWindow) {
    FPCIForm = new TPCIForm(mainWindow);
    FPCIForm->setWindowTitle(tr("%1 Cards installed").arg(CardName()));
    connect(FPCIForm->CloseButton, &QPushButton::clicked, this,
            [this, button = FPCIForm->CloseButton] { CloseButtonClick(button); });
    FPCIForm->show();
}

bool TSetupSupporter::ListCards() {
    llnuvdrv::LoadDriverLibrary();
    // Only a complete driver is asked: a library that lacks any entry point is not the card
    // maker's driver (or not a version this program knows), so no card counts as found.
    const llnuvdrv::GetNumCardsProc getNumCards =
        llnuvdrv::DriverAvailable() ? llnuvdrv::Driver().GetNumCards : nullptr;
    const std::int32_t count = getNumCards != nullptr ? getNumCards() : 0;
    bool found = false;
    if (count > 0) {
        FPCIForm->PCIMemo->clear();
        const TPCIEvent describe = FOnGetCardString;
        for (std::int32_t index = 0; index < std::min(count, MaxListedCards); ++index) {
            const QString line = describe(this, index);
            if (!line.isEmpty()) {
                FPCIForm->PCIMemo->appendPlainText(line);
                found = true;
            }
        }
    }
    if (!found)
        FPCIForm->PCIMemo->setPlainText(tr("No Card Found"));
    return found;
}

void TSetupSupporter::CloseButtonClick(QObject* Sender) {
    auto* control = qobject_cast<QWidget*>(Sender);
    if (control != nullptr && control->parentWidget() != nullptr)
        control->parentWidget()->hide();
}

void TSetupSupporter::DisplayPCIClick(QObject*) {
    if (FPCIForm == nullptr)
        return;
    FPCIForm->show();
    FPCIForm->raise();
    FPCIForm->activateWindow();
}

void TSetupSupporter::StopTimer() {
    if (FTimerId != 0) {
        killTimer(FTimerId);
        FTimerId = 0;
    }
}

void TSetupSupporter::UpdateTimer() {
    StopTimer();
    if (!FHelpPending && !FCalibrating)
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
    try {
        TimerTick();
    } catch (const std::exception& error) {
        ReportTickException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportTickException(tr("Unknown exception"));
    }
}

void TSetupSupporter::ReportTickException(const QString& text) {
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
        FHelpPending = false;
        UpdateTimer();
        return;
    }
    if (FCalibrating)
        CalibrationPass();
}

void TSetupSupporter::SetCalibrating(bool value) {
    if (value == FCalibrating)
        return;
    FCalibrating = value;
    UpdateTimer();
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler) {
    FOnBeginCalib = std::move(handler);
    UpdateTimer();
}

bool TSetupSupporter::AddCalibDisplay(const TCalibDisplay& display) {
    if (static_cast<int>(FCalibDisplays.size()) >= MaxCalibDisplays)
        return false;
    FCalibDisplays.push_back(display);
    return true;
}

void TSetupSupporter::CalibrationPass() {
    // Handlers may replace themselves while they run: call copies.
    if (const TNotifyEvent beginCalib = FOnBeginCalib)
        beginCalib(this);

    const QPointer<TSetupSupporter> alive(this);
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
            StopCalibration(this);
        return;
    }

    for (const TCalibDisplay& display : FCalibDisplays)
        if (display.HiddenControl != nullptr && *display.HiddenControl != nullptr)
            (*display.HiddenControl)->hide();

    bool itsAllBad = true;
    for (int channel = 0; channel < FChannels; ++channel) {
        const auto number = static_cast<std::uint8_t>(channel);
        ShowChannelLine(number, getCalibString(this, number, itsAllBad));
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
        StopCalibration(this);
}

void TSetupSupporter::ShowChannelLine(std::uint8_t Channel, const QString& Text) {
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

void TSetupSupporter::StopCalibration(QObject*) {
    if (FChangeButtons)
        for (const TCalibDisplay& display : FCalibDisplays)
            if (display.RunButton != nullptr && *display.RunButton != nullptr)
                ResetRunButton(*display.RunButton);
    SetCalibrating(false);
}

void TSetupSupporter::ResetRunButton(QPushButton* button) {
    // The button's click handler becomes OnStartButtonClick as it is now, replacing the one
    // the supporter gave it before.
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
