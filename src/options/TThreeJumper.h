#pragma once

#include "TJumperBase.h"

// A three-pin jumper header seen from above: a grey body with three pins and the shunt over the
// left pair, the right pair or nowhere. A click moves the shunt to the next position.
class TThreeJumper : public TJumperBase {
    Q_OBJECT
public:
    explicit TThreeJumper(QWidget* parent = nullptr);

    // jsOpen is refused while AllowOpen is off.
    TJumperState JumperState() const { return FJumperState; }
    void SetJumperState(TJumperState state);
    // Turning it off while the shunt is open puts the shunt on the left pair.
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool allow);

    QString ShuntText() const override;
    bool ShuntOn() const override { return FJumperState != jsOpen; }

protected:
    void DrawBody(vcl::Canvas& canvas, int w, int h) const override;
    void Click() override;

private:
    TJumperState FJumperState = jsOpen;
    bool FAllowOpen = true;
};
