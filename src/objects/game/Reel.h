#pragma once

#include "objects/game/Symbol.h"
#include "objects/vo/DovorotVO.h"

#include <array>

namespace gw {

/// One reel: a strip of five cells that winds up, is fed symbol by symbol, brakes with an overshoot and
/// carries out nudges. It decides motion and sound only; what lands is what the feeder hands out.
class Reel : public Node {
public:
    /// One hidden cell above the window, three in it, one below.
    static constexpr int ALL_REEL_SYMBOLS = 5;
    enum Mode { MODE_WAIT, MODE_ACCELERATE, MODE_ROTATE, MODE_PREPARE_STOP, MODE_BOUNCE, MODE_DOVOROT };

    Reel(int id, const std::array<int, ALL_REEL_SYMBOLS>& initArr);

    /// From the rest position, downwards, in whole design units.
    int offset = 0;
    std::array<Ptr<Symbol>, ALL_REEL_SYMBOLS> symbols;

    int reelId() const { return _reelId; }
    Mode mode() const { return mode_; }

    void update(double dt);
    void startRotate();
    /// Asks for a long spin; before startRotate.
    void goDopSpeen() { thisReelDopSpeedet = true; }
    void dovorotGo(const DovorotVO& dwObject);
    /// Puts a volcano into a cell of the strip (0 to 4).
    void swapSymbolsForVolcan(int sNum);

private:
    void modeAccelerate(double dt);
    void modeRotate(double dt);
    void modePrepareStop(double dt);
    void modeBounce(double dt);
    void modeDovorot(double dt);

    void move(double distance);
    /// Moves the cells on by one, in the direction of a nudge order, taking a symbol from the feeder.
    void pull(int direction);
    void reCreateReel();
    int remaining() const;
    void playStopSound() const;
    void showArrow(double volume);

    int _reelId;
    Mode mode_ = MODE_WAIT;
    /// Design units a second, downwards.
    double speed = 0;
    bool thisReelDopSpeedet = false;
    DovorotVO currentDovorot;
};

} // namespace gw
