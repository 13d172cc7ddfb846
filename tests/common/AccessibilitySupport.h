#pragma once

#include <QAccessible>
#include <vector>

// Screen-reader side of the widget suites.
namespace testsupport {

// Switches Qt's accessibility on as an assistive technology would, so that announced events
// are delivered (the offscreen platform has no screen reader to ask for it).
void ActivateAccessibility();

// What one announced event said.
struct Announcement {
    QObject* object;
    QAccessible::Event type;
    QAccessible::State changed;
};

// Records every event announced while it lives.
class AnnouncementLog {
public:
    AnnouncementLog();
    ~AnnouncementLog();

    // The events of one object, in order.
    std::vector<Announcement> Of(const QObject* object) const;
    bool Has(const QObject* object, QAccessible::Event type) const;
    // Some StateChanged event of the object changed all of the given states.
    bool HasStateChange(const QObject* object, QAccessible::State states) const;
    void Clear();
};

} // namespace testsupport
