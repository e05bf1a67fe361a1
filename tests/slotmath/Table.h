// The module behind its wrappers, and a player who follows each game as the presentation does: it pulls
// every symbol through its own reels and holds everything it is told against the referee.
#pragma once

#include "Referee.h"
#include "math/wrappers/CBetManager.h"
#include "math/wrappers/CBonus.h"
#include "math/wrappers/CCreditManager.h"
#include "math/wrappers/CExtended.h"
#include "math/wrappers/CFeeder.h"
#include "math/wrappers/CReels.h"
#include "math/wrappers/CRevolver.h"
#include "math/wrappers/CRisk.h"
#include "math/wrappers/CVolcano.h"

#include <optional>

namespace gw {

/// What the player saw of one paid spin and its bonuses.
struct SeenGame {
    ExtendedMatrix matrix{};
    std::vector<SWinLine> lines;
    int loveLevels = 0;
    std::optional<SBonusPrize> lovePrize;
    int offeredSpins = 0;
    int freeSpins = 0;
    int freeSpinNudges = 0;
    int heldAtClose = 0;
    Credits mystery = 0;
    /// The win meter: the sum of all that the presentation would count up.
    Credits meter = 0;
};

class Table {
public:
    static constexpr Hundredths kBankroll = 1'000'000'007;

    explicit Table(std::uint64_t seed = 1);

    /// Plays a paid spin and its bonuses, and leaves the win pending.
    SeenGame playGame();
    /// Starts a paid spin with an ordered outcome.
    void force(int prizeId);

    CGameMath math;
    CReels reels{math};
    CFeeder feeder{math};
    CRevolver revolver{math};
    CBonus bonus{math};
    CVolcano volcano{math};
    CRisk risk{math};
    CCreditManager credit{math};
    CBetManager bets{math};
    CExtended extended{math};

private:
    std::vector<SWinLine> watchSpin(bool paid);
    void checkLongSpins(bool paid);
    void runReels();
    void runNudges(const std::vector<SWinLine>& lines);
    void playLove(SeenGame& game);
    void playVolcanoGames(SeenGame& game);
    void checkClosing(SeenGame& game, const std::vector<SWinLine>& lines);

    ExtendedMatrix shown_{};
};

} // namespace gw
