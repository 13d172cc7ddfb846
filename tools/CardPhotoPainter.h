#pragma once

#include <QImage>
#include <QPainterPath>
#include <cstdint>

// Draws the card photograph: a top view of the NX-SER-1 card, component side up, on a white
// background, 600 x 542 pixels. The four jumper blocks lie under the main window's highlight
// circles (output termination, protocol, input termination, clock, left to right).
class CardPhotoPainter {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 542;

    // Drawing happens at `supersampling` times the final size and is reduced at the end,
    // which gives the soft edges of a photograph.
    explicit CardPhotoPainter(int supersampling = 3, std::uint32_t seed = 0x5e71);

    // The photograph at `outputScale` times its size (2 for screens of double density); the
    // drawing is the same at every scale, only finer.
    QImage Paint(int outputScale = 1) const;

private:
    QImage NewLayer() const;
    void Begin(QPainter& painter, QImage& layer) const;

    void PaintBoard(QPainter& painter) const;
    void PaintCopper(QPainter& painter) const;
    void PaintFingers(QPainter& painter) const;
    void PaintPads(QPainter& painter) const;
    void PaintSilkscreen(QPainter& painter) const;
    void PaintBoardLighting(QPainter& painter) const;
    void PaintLowParts(QPainter& painter) const;
    void PaintTallParts(QPainter& painter) const;
    void PaintBracket(QPainter& painter) const;

    QPainterPath BoardOutline() const;

    int FSupersampling;
    std::uint32_t FSeed;
};
