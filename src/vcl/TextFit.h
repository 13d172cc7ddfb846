#pragma once

#include <QSize>

class QComboBox;
class QPushButton;

namespace vcl {

// The size a push button needs so that its caption shows whole in its font and style: its
// present size where the caption fits, wider where it does not, and the style's own height where
// its frame leaves the caption too little. A button whose caption fits keeps its layout size.
QSize ButtonSizeForText(const QPushButton* button);

// The same for a drop-down list: wide enough for its longest choice beside the arrow, as high
// as the style needs to draw its frame and arrow.
QSize ComboSizeForItems(const QComboBox* box);

} // namespace vcl
