#pragma once

#include "soak/Journal.h"
#include "soak/Ledger.h"

namespace gw::soak {

/// Follows one game screen's play from spin to spin: it tells the ledger what happened, and sees to it that
/// things happen in their order and that no bonus is skipped.
class Referee {
public:
    Referee(Ledger& ledger, Journal& journal);

    /// After every step and every input; `pressed` names the control that the input was released on.
    void observe(std::string_view pressed);
    /// Rises with every spin, stop, prize and change of scene.
    std::int64_t events() const { return events_; }

private:
    enum class Love { None, Won, Credited, Playing };

    void spinStarted(std::string_view pressed);
    void noteOutcome(std::string_view pressed);
    void noteVolcanoEnding();
    void followLoveBonus();
    void followDoubleUp(std::string_view pressed);
    void followReels();
    void followScene();

    Module module_;
    Ledger& ledger_;
    Journal& journal_;
    std::int64_t events_ = 0;

    int symbolsToCome_ = 0;
    bool reelsMoving_ = false;
    Love love_ = Love::None;
    int freeSpinsLeft_ = 0;
    int mode_ = Model::NORMAL_MODE;
    bool atRest_ = true;
};

} // namespace gw::soak
