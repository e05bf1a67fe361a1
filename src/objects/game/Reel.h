#pragma once

#include "objects/game/ReelBase.h"

namespace gw {

/// One reel: a strip of five cells that winds up, is fed symbol by symbol, brakes with an overshoot and
/// carries out nudges. It decides motion and sound only; what lands is what the feeder hands out.
class Reel : public ReelBase {
public:
    using ReelBase::ReelBase;

    void update(double dt) override;
    void startRotate() override;
    void dovorotGo(const DovorotVO& dwObject) override;

private:
    void modeAccelerate(double dt);
    void modeRotate(double dt);
    void modePrepareStop(double dt);
    void modeBounce(double dt);
    void modeDovorot(double dt);

    void move(double distance);
    /// Moves the cells on by one, in the direction of a nudge order, taking a symbol from the feeder.
    void pull(int direction);
    int remaining() const;
    void playStopSound() const;
    void showArrow(double volume);

    /// Design units a second, downwards.
    double speed = 0;
    DovorotVO currentDovorot;
};

} // namespace gw
