#pragma once

#include "objects/game/Symbol.h"
#include "objects/vo/DovorotVO.h"

#include <array>

namespace gw {

/// A strip of five cells, as the reel set and the bonus games see it. How it moves is up to Reel.
class ReelBase : public Node {
public:
    /// The hidden cell above the window, those in it, and the hidden one below.
    static constexpr int HISTORY_SYMBOLS = 1, REEL_SYMBOLS = 3, FUTURE_SYMBOLS = 1;
    static constexpr int ALL_REEL_SYMBOLS = HISTORY_SYMBOLS + REEL_SYMBOLS + FUTURE_SYMBOLS;
    enum Mode { MODE_WAIT, MODE_ACCELERATE, MODE_ROTATE, MODE_PREPARE_STOP, MODE_BOUNCE, MODE_DOVOROT };

    ReelBase(int id, const std::array<int, ALL_REEL_SYMBOLS>& initArr);

    /// From the rest position, downwards, in whole design units.
    int offset = 0;
    std::array<Ptr<Symbol>, ALL_REEL_SYMBOLS> symbols;

    int reelId() const { return _reelId; }
    Mode mode() const { return mode_; }

    virtual void update(double dt) = 0;
    virtual void startRotate() = 0;
    virtual void dovorotGo(const DovorotVO& dwObject) = 0;
    /// Asks for a long spin; before startRotate.
    void goDopSpeen() { thisReelDopSpeedet = true; }
    /// Puts a volcano into a cell of the strip (0 to 4).
    void swapSymbolsForVolcan(int sNum);

protected:
    void replaceSymbol(int cell, int symbolId);

    const int _reelId;
    Mode mode_ = MODE_WAIT;
    bool thisReelDopSpeedet = false;

private:
    void reCreateReel();
};

} // namespace gw
