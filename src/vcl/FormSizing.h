#pragma once

class QAbstractScrollArea;
class QFont;
class QSize;
class QWidget;

namespace vcl {

// Sizes a window's client area to the bounding box of its child controls and moves the
// children so that the box starts at the client origin, as a form that sizes itself does.
void FitClientToChildren(QWidget* window);

// Gives a window a new client size. Anchored children follow at once, also while the window is
// still hidden (Qt would otherwise hold the resize back until the window is first shown).
void ResizeClient(QWidget* window, const QSize& size);

// The outer size of a scrolling text box (a plain or rich text edit) that shows the given number
// of whole lines of text in the font, each as wide as that many average characters, beside its
// vertical scroll bar.
QSize TextBoxSize(const QAbstractScrollArea* box, const QFont& font, int lines, int columns);

} // namespace vcl
