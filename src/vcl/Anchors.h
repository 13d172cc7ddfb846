#pragma once

#include <QFlags>

class QWidget;

namespace vcl {

// Which edges of its parent a control keeps its distance to when the parent is resized.
enum Anchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(TAnchors)

inline constexpr TAnchors kDefaultAnchors = TAnchors(akLeft | akTop);

// Gives a control anchors. From then on, when its parent's size changes, the control keeps
// its distance to each anchored edge; an axis with neither edge anchored keeps the control's
// centre at the same proportion of the parent's size. Moving or resizing the control by hand
// takes its new place as the new reference.
void SetAnchors(QWidget* control, TAnchors anchors);
TAnchors GetAnchors(const QWidget* control);

} // namespace vcl
