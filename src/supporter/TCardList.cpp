// Switched off: this product's layout assigns no card event, so the card list is never built.
// Kept for products that switch it on; unreachable in this one.

#include "TCardList.h"

#include "LLNUVDRV.h"
#include "TPCIForm.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

TCardList::TCardList(QObject* owner) : QObject(owner), FSender(owner) {}

TPCIForm* TCardList::Form() const {
    return FForm;
}

bool TCardList::Build(QWidget* mainWindow, const QString& cardName, const TPCIEvent& describe) {
    AddDisplayCommand(mainWindow, cardName);
    BuildPCIForm(mainWindow, cardName);
    return ListCards(describe);
}

void TCardList::AddDisplayCommand(QWidget* mainWindow, const QString& cardName) {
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
    auto* command = new QAction(tr("Display %1 Cards Installed").arg(cardName), fileMenu);
    command->setObjectName("DisplayPCI");
    connect(command, &QAction::triggered, this, [this, command] { DisplayPCIClick(command); });
    fileMenu->insertAction(fileMenu->actions().value(0), command);
}

void TCardList::BuildPCIForm(QWidget* mainWindow, const QString& cardName) {
    FForm = new TPCIForm(mainWindow);
    FForm->setWindowTitle(tr("%1 Cards installed").arg(cardName));
    connect(FForm->CloseButton, &QPushButton::clicked, FForm, &QWidget::hide);
    FForm->show();
}

bool TCardList::ListCards(const TPCIEvent& describe) {
    llnuvdrv::LoadDriverLibrary();
    // Only a complete driver is asked: a library that lacks any entry point is not the card
    // maker's driver (or not a version this program knows), so no card counts as found.
    const llnuvdrv::GetNumCardsProc getNumCards =
        llnuvdrv::DriverAvailable() ? llnuvdrv::Driver().GetNumCards : nullptr;
    const std::int32_t count = getNumCards != nullptr ? getNumCards() : 0;
    bool found = false;
    if (count > 0) {
        FForm->PCIMemo->clear();
        // The handler may replace itself while it runs: call a copy.
        const TPCIEvent describeCard = describe;
        for (std::int32_t index = 0; index < std::min(count, MaxListedCards); ++index) {
            const QString line = describeCard(FSender, index);
            if (!line.isEmpty()) {
                FForm->PCIMemo->appendPlainText(line);
                found = true;
            }
        }
    }
    if (!found)
        FForm->PCIMemo->setPlainText(tr("No Card Found"));
    return found;
}

void TCardList::DisplayPCIClick(QObject*) {
    if (FForm == nullptr)
        return;
    FForm->show();
    FForm->raise();
    FForm->activateWindow();
}
