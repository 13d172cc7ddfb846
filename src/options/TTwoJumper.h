#pragma once

#include "TJumperBase.h"

// A two-pin jumper header seen from above: a grey body with two pins, or the shunt over the whole
// block. A click puts the shunt on or takes it off; on a radio panel with RadioEnabled the
// panel's two-pin jumpers act as a radio group.
class TTwoJumper : public TJumperBase {
    Q_OBJECT
public:
    explicit TTwoJumper(QWidget* parent = nullptr);

    bool Closed() const { return FClosed; }
    void SetClosed(bool closed);

    QString ShuntText() const override;
    bool ShuntOn() const override { return FClosed; }
    bool Toggles() const override { return true; }

protected:
    void DrawBody(vcl::Canvas& canvas, int w, int h) const override;
    void Click() override;

private:
    bool FClosed = false;
};
