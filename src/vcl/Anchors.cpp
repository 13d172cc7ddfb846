#include "Anchors.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

namespace vcl {
namespace {

const char* const kAnchorsProperty = "platformAnchors";
const char* const kTrackerName = "platformAnchorTracker";

// The control's place and its parent's size when the control was last placed by hand, and
// where the control was last seen or put.
struct AnchorRule {
    QRect geometry;
    QSize parentSize;
    QRect known;
};

// Watches one parent's resizes and its anchored children's own moves.
class AnchorTracker : public QObject {
public:
    explicit AnchorTracker(QWidget* parent) : QObject(parent), FParent(parent) {
        setObjectName(kTrackerName);
        parent->installEventFilter(this);
    }

    static AnchorTracker* For(QWidget* parent) {
        // The tracker has no meta-object of its own, so it is found by name.
        QObject* found = parent->findChild<QObject*>(kTrackerName, Qt::FindDirectChildrenOnly);
        auto* tracker = dynamic_cast<AnchorTracker*>(found);
        return tracker != nullptr ? tracker : new AnchorTracker(parent);
    }

    void Track(QWidget* control) {
        if (!FRules.contains(control)) {
            control->installEventFilter(this);
            connect(control, &QObject::destroyed, this,
                    [this](QObject* gone) { FRules.remove(static_cast<QWidget*>(gone)); });
        }
        Remember(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (FApplying)
            return false;
        if (watched == FParent && event->type() == QEvent::Resize) {
            ApplyAll(static_cast<QResizeEvent*>(event)->oldSize());
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            auto* control = static_cast<QWidget*>(watched);
            if (control->parentWidget() == FParent)
                Remember(control);
        } else if (event->type() == QEvent::ParentChange) {
            FRules.remove(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    void Remember(QWidget* control) {
        FRules[control] = {control->geometry(), FParent->size(), control->geometry()};
    }

    static void Adjust(int& start, int& length, int oldSpace, int newSpace, bool nearEdge,
                       bool farEdge) {
        const int delta = newSpace - oldSpace;
        if (nearEdge && farEdge) {
            length += delta;
        } else if (farEdge) {
            start += delta;
        } else if (!nearEdge && oldSpace > 0) {
            // Neither edge: the centre keeps its proportion of the parent's size.
            const double centre = start + length / 2.0;
            start = static_cast<int>(centre * newSpace / oldSpace - length / 2.0);
        }
    }

    void ApplyAll(QSize oldSize) {
        FApplying = true;
        const QSize size = FParent->size();
        for (auto it = FRules.begin(); it != FRules.end(); ++it) {
            QWidget* control = it.key();
            // A hidden control gets no move or resize events: a place that differs from the
            // known one was given by hand, at the parent's size before this resize.
            if (control->geometry() != it->known) {
                it->geometry = control->geometry();
                if (oldSize.isValid())
                    it->parentSize = oldSize;
            }
            const TAnchors anchors = GetAnchors(control);
            int left = it->geometry.x(), width = it->geometry.width();
            int top = it->geometry.y(), height = it->geometry.height();
            Adjust(left, width, it->parentSize.width(), size.width(), anchors & akLeft,
                   anchors & akRight);
            Adjust(top, height, it->parentSize.height(), size.height(), anchors & akTop,
                   anchors & akBottom);
            control->setGeometry(left, top, qMax(0, width), qMax(0, height));
            it->known = control->geometry();
        }
        FApplying = false;
    }

    QWidget* FParent;
    QHash<QWidget*, AnchorRule> FRules;
    bool FApplying = false;
};

} // namespace

void SetAnchors(QWidget* control, TAnchors anchors) {
    control->setProperty(kAnchorsProperty, static_cast<int>(anchors));
    if (QWidget* parent = control->parentWidget())
        AnchorTracker::For(parent)->Track(control);
}

TAnchors GetAnchors(const QWidget* control) {
    const QVariant value = control->property(kAnchorsProperty);
    return value.isValid() ? TAnchors(value.toInt()) : kDefaultAnchors;
}

} // namespace vcl
