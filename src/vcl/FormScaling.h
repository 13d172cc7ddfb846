#pragma once

#include <QFont>

namespace vcl {

// How a window laid out for 96 pixels per inch and a given text height of its font fits the
// display: the font is scaled by the display's resolution, and where its text height then
// differs from the design's, positions, sizes and the objects' own fonts scale by the ratio
// of the two heights. A control that inherits the window's font is not scaled again.
class FormScaling {
public:
    // The design font carries its pixel size at 96 pixels per inch.
    FormScaling(const QFont& designFont, int designTextHeight, double dotsPerInch);

    // The window's font on this display.
    const QFont& Font() const { return FFont; }
    // The factor for positions, sizes and fonts of the objects' own; 1 at the design height.
    double Factor() const { return FFactor; }
    // A length of the layout on this display.
    int Scaled(int designPixels) const;

private:
    QFont FFont;
    double FFactor = 1.0;
};

} // namespace vcl
