// An outcome ordered from the debug menu. It only chooses among the real stops of the strips; the window
// is then evaluated and paid like any other.
#pragma once

#include "slotmath/LineEvaluator.h"
#include "slotmath/LoveBonus.h"

namespace gw::slotmath {

/// One of the stops whose column passes `test`, each as likely; any stop when none does.
template <class Test>
int drawStopWhere(const Strip& strip, Random& random, Test test) {
    int chosen = 0;
    int passed = 0;
    for (int stop = 0; stop < strip.size(); ++stop)
        if (test(strip.columns()[stop]) && random.below(++passed) == 0)
            chosen = stop;
    return passed > 0 ? chosen : random.below(strip.size());
}

class ForcedOutcome {
public:
    /// Nothing for an id that is not in use.
    static std::optional<ForcedOutcome> fromPrizeId(int id);

    /// Stops the reels on the outcome and evaluates the window.
    void land(Spin& spin, const StartData& data, const LineEvaluator& evaluator, Bet bet,
              Random& random) const;
    void deal(LoveBonus& love, const StartData& data, Credits totalBet, Random& random) const;
    bool fillsWindow() const { return fillsWindow_; }

private:
    enum class Lines { Any, None, Some, Several, WithWild, OnlyRun };
    enum class LoveEnd { Any, FirstLevelPrize, SecondLevelPrize, Mystery };

    ReelSet drawVolcanoReels(Random& random) const;
    bool linesMatch(const Spin& spin) const;
    bool loveMatches(const LoveBonus& love) const;

    Lines lines_ = Lines::None;
    int runSymbol_ = 0;
    int runLength_ = 0;
    int volcanoes_ = 0;
    bool fillsWindow_ = false;
    std::optional<LoveEnd> love_;
};

} // namespace gw::slotmath
