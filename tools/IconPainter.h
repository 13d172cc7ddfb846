#pragma once

#include <QImage>

// Draws the application icon: a green card with gold edge fingers, a chip and a jumper block
// whose shunt is ringed like the program's highlight circles.
class IconPainter {
public:
    // Full colour with alpha, antialiased, at any size.
    static QImage Paint(int size);

    // The classic 32 x 32 icon in 16 colours: a transparent entry and fifteen colours of the
    // standard 16-colour palette, drawn on the pixel grid without antialiasing.
    static QImage PaintIndexed32();

private:
    struct Colours;
    static void DrawMotif(class QPainter& painter, const Colours& colours, bool smooth);
};
