// The circle's entry in the main menu and the Previous/Next walk through its kind's entries.
#include "TBoardHighlight.h"

#include "ClassName.h"
#include "ComponentNames.h"
#include "MenuItems.h"
#include "TBoardImage.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

struct KindMenu {
    QString stem;
    // The new top-level menu goes before the first of these.
    QStringList before;
};

// The main menu's captions, in the one context that every part that names a menu shares.
QString MenuText(const char* caption) {
    return QCoreApplication::translate("MainMenu", caption);
}

KindMenu KindMenuOf(THighlightType kind) {
    const QString help = MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Help"));
    switch (kind) {
    case htOptions:
        return {"Options", {help}};
    case htCalibration:
        return {"Calibration", {TBoardHighlight::MenuCaption(htOptions), help}};
    case htSettings:
        break;
    }
    return {"Settings",
            {TBoardHighlight::MenuCaption(htCalibration), TBoardHighlight::MenuCaption(htOptions),
             help}};
}

} // namespace

QString TBoardHighlight::MenuCaption(THighlightType kind) {
    switch (kind) {
    case htOptions:
        return MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Options"));
    case htCalibration:
        return MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Calibration"));
    case htSettings:
        break;
    }
    return MenuText(QT_TRANSLATE_NOOP("MainMenu", "&Settings"));
}

void TBoardHighlight::FirstPaintSetup() {
    if (TBoardImage* board = Board()) {
        FMainMenu = board->Menu();
        RegisterMenuItem();
    } else {
        FMainMenu = nullptr;
    }
    FImagesBuilt = true;
}

QList<QMenu*> TBoardHighlight::KindMenus() const {
    QList<QMenu*> menus;
    if (!FMainMenu)
        return menus;
    const QString caption = MenuCaption(FHighlightType);
    for (const QAction* item : FMainMenu->actions())
        if (item->text() == caption && item->menu() != nullptr)
            menus.append(item->menu());
    return menus;
}

QAction* TBoardHighlight::CreateEntry(QObject* owner) {
    auto* entry = new QAction(FTitle, owner);
    entry->setObjectName(vcl::UniqueName(owner, FIdentName));
    entry->setCheckable(true);
    vcl::SetMenuItemOnClick(entry, [circle = QPointer<TBoardHighlight>(this)](QObject* s) {
        if (circle)
            circle->MenuItemClick(s);
    });
    return entry;
}

void TBoardHighlight::RegisterMenuItem() {
    if (!FMainMenu)
        return;
    // Top-level menus and entries belong to the main menu's owner, the main window.
    QWidget* owner =
        FMainMenu->parentWidget() != nullptr ? FMainMenu->parentWidget() : FMainMenu.data();
    const QString caption = MenuCaption(FHighlightType);
    for (const QAction* item : FMainMenu->actions()) {
        if (item->text() != caption)
            continue;
        QMenu* menu = item->menu();
        if (menu == nullptr)
            return;
        const QList<QAction*> entries = menu->actions();
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const QAction* entry) {
            return entry->text() == FTitle;
        });
        if (!listed && !FTitle.isEmpty())
            menu->addAction(CreateEntry(owner));
        return;
    }

    const KindMenu kind = KindMenuOf(FHighlightType);
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(vcl::UniqueName(owner, kind.stem));
    QAction* before = nullptr;
    for (QAction* item : FMainMenu->actions()) {
        if (kind.before.contains(item->text())) {
            before = item;
            break;
        }
    }
    if (before != nullptr)
        FMainMenu->insertMenu(before, menu);
    else
        FMainMenu->addMenu(menu);
    if (!FTitle.isEmpty())
        menu->addAction(CreateEntry(owner));
}

void TBoardHighlight::SetEntryChecked(bool value) {
    for (QMenu* menu : KindMenus()) {
        for (QAction* entry : menu->actions()) {
            if (entry->text() == FTitle) {
                entry->setChecked(value);
                return;
            }
        }
    }
}

void TBoardHighlight::MenuItemClick(QObject* Sender) {
    // Menu entries are plain QActions: any other Sender is no menu item.
    const QAction* item = vcl::ExactClass<QAction>(Sender);
    if (item != nullptr && item->isChecked()) {
        // The entry is checked, so the popup is pinned: choosing it closes the popup.
        if (FPopup) {
            FPopup->RunOnCloseAndHide();
            return;
        }
        if (!OnBoardImage())
            return;
        for (const QPointer<TBoardHighlight>& circle : LinkedCircles())
            if (circle && circle->Popup() != nullptr)
                circle->MenuItemClick(Sender);
        return;
    }
    CMMouseEnter(0);
    PinPopup();
    CMMouseLeave(0);
    if (FPopup)
        FPopup->FocusFirstControl();
}

void TBoardHighlight::NextClick(QObject*) {
    Navigate(+1);
}

void TBoardHighlight::PreviousClick(QObject*) {
    Navigate(-1);
}

void TBoardHighlight::Navigate(int step) {
    for (QMenu* menu : KindMenus()) {
        const QList<QAction*> entries = menu->actions();
        const qsizetype count = entries.size();
        for (qsizetype j = 0; j < count; ++j) {
            if (entries[j]->text() != FTitle)
                continue;
            QAction* target = entries[(j + step + count) % count];
            // The popup that opens next takes the focus; this circle does not take it back.
            if (FPopup) {
                FNavigating = true;
                FPopup->RunOnCloseAndHide();
                FNavigating = false;
            }
            // Not a menu item as Sender: the target's circle always opens and pins its popup.
            vcl::CallMenuItemOnClick(target, this);
            return;
        }
    }
}
