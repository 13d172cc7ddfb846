#pragma once

// Switched off: this product's layout assigns no card event, so the card list is never built.
// Kept for products that switch it on; unreachable in this one.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class TPCIForm;

// Describes installed card number CardIndex as one line of text.
using TPCIEvent = std::function<QString(QObject* Sender, std::int32_t CardIndex)>;

// The list of installed cards: a File menu command that opens it, and its window, filled once
// from the card driver library and the owner's card event.
class TCardList : public QObject {
    Q_OBJECT
public:
    // The owner is the sender the card event names.
    explicit TCardList(QObject* owner);

    // A driver may report any count: the list asks for at most this many descriptions.
    static constexpr std::int32_t MaxListedCards = 256;

    // Adds the command to the main window's File menu (when it has one), builds the window,
    // shows it and fills it; returns whether any card was described.
    bool Build(QWidget* mainWindow, const QString& cardName, const TPCIEvent& describe);
    // The File menu command: opens the list again without asking the driver.
    void DisplayPCIClick(QObject* Sender);

    // Null until built.
    TPCIForm* Form() const;

private:
    void AddDisplayCommand(QWidget* mainWindow, const QString& cardName);
    void BuildPCIForm(QWidget* mainWindow, const QString& cardName);
    bool ListCards(const TPCIEvent& describe);

    QObject* FSender;
    QPointer<TPCIForm> FForm;
};
