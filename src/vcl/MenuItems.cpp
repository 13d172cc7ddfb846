#include "MenuItems.h"

#include <QAction>

namespace vcl {
namespace {

const char* const kBindingName = "platformMenuItemOnClick";

// Holds the handler as a child of its item, so it lives and dies with the item.
class MenuItemBinding : public QObject {
public:
    explicit MenuItemBinding(QAction* item) : QObject(item) {
        setObjectName(kBindingName);
        connect(item, &QAction::triggered, this, [this, item](bool checked) {
            // The class library's items keep their check mark when chosen.
            if (item->isCheckable())
                item->setChecked(!checked);
            if (FHandler)
                FHandler(item);
        });
    }

    static MenuItemBinding* Find(const QAction* item) {
        // The binding has no meta-object of its own, so it is found by name.
        return dynamic_cast<MenuItemBinding*>(
            item->findChild<QObject*>(kBindingName, Qt::FindDirectChildrenOnly));
    }

    TNotifyEvent FHandler;
};

} // namespace

void SetMenuItemOnClick(QAction* item, TNotifyEvent handler) {
    MenuItemBinding* binding = MenuItemBinding::Find(item);
    if (binding == nullptr)
        binding = new MenuItemBinding(item);
    binding->FHandler = std::move(handler);
}

bool CallMenuItemOnClick(QAction* item, QObject* sender) {
    const MenuItemBinding* binding = MenuItemBinding::Find(item);
    if (binding == nullptr || !binding->FHandler)
        return false;
    // A copy: the handler may replace the item's handler while it runs.
    const TNotifyEvent handler = binding->FHandler;
    handler(sender);
    return true;
}

} // namespace vcl
