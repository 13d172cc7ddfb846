/*
 * Captures Qt's accessibility events in one list, which tests then query by object. Constructing a
 * log activates accessibility, empties the list and installs the handler; destroying it removes
 * the handler. The list and the handler are shared by the whole process, so logs must not overlap:
 * a second one would wipe the first one's events.
 */
#include "AccessibilitySupport.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace testsupport {

namespace {

std::vector<Announcement>& Events() {
    static std::vector<Announcement> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    QAccessible::State changed;
    // Just this event type carries changed states and may be cast; other types are stored with an
    // empty state.
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    Events().push_back({event->object(), event->type(), changed});
}

} // namespace

void ActivateAccessibility() {
    // The integration is null until the application object exists, in which case nothing happens.
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* accessibility = integration->accessibility())
            accessibility->setActive(true);
}

AnnouncementLog::AnnouncementLog() {
    ActivateAccessibility();
    Events().clear();
    QAccessible::installUpdateHandler(&Record);
}

AnnouncementLog::~AnnouncementLog() {
    QAccessible::installUpdateHandler(nullptr);
    Events().clear();
}

std::vector<Announcement> AnnouncementLog::Of(const QObject* object) const {
    std::vector<Announcement> found;
    // Pointers are compared without being followed, so events of a deleted object do no harm here.
    for (const Announcement& a : Events())
        if (a.object == object)
            found.push_back(a);
    return found;
}

bool AnnouncementLog::Has(const QObject* object, QAccessible::Event type) const {
    for (const Announcement& a : Of(object))
        if (a.type == type)
            return true;
    return false;
}

// Compares expanded, collapsed and checked alone. Asking for expanded matches an event that
// changed expanded and checked, and other flags in the request are ignored.
bool AnnouncementLog::HasStateChange(const QObject* object, QAccessible::State states) const {
    for (const Announcement& a : Of(object)) {
        QAccessible::State both = a.changed;
        both.expanded &= states.expanded;
        both.collapsed &= states.collapsed;
        both.checked &= states.checked;
        if (a.type == QAccessible::StateChanged && both.expanded == states.expanded &&
            both.collapsed == states.collapsed && both.checked == states.checked)
            return true;
    }
    return false;
}

void AnnouncementLog::Clear() {
    Events().clear();
}

} // namespace testsupport
