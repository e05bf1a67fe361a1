/*
 * Steps the game one frame at a time and watches the reels through their modes, from winding up
 * and rotating to stopping and bouncing back. Each check compares a reel's state before a frame
 * with its state after it, so a change is tied to the frame in which it happened. Besides the
 * motion, the tests cover the stop sounds and lights of volcano reels, the nudge of a single reel
 * with its arrow, and the drawing of a strip that ran too far.
 */
#include "BaseGame.h"
#include "objects/game/Reels.h"
#include "platform/display/Clip.h"
#include "sounds/SoundController.h"
#include "ui/components/VolcanoBlink.h"

#include <algorithm>
#include <set>

namespace gw {
namespace {

using ReelTest = BaseGame;

constexpr int S = MainGameObject::S_HEIGHT;

std::string soundName(const RecordingAudio::Played& played) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is used. The
    // name ends before the last dot.
    const std::size_t slash = played.path.rfind('/') + 1;
    return played.path.substr(slash, played.path.rfind('.') - slash);
}

bool landsVolcano(int reel) {
    const auto column = MathController::getInstance().getExtendedMatrix()[reel];
    // Only cells 1 to 3 of the column count; a volcano in cell 0 or after cell 3 is ignored.
    return std::count(column.begin() + 1, column.begin() + 4, kVolcanoId) > 0;
}

struct StopHeard {
    std::string sound;
    std::size_t blinks = 0;
};

/// Plays the reels of a spin frame by frame, and notes what each reel sounds and lights as it begins
/// to stop; and, as the reels see it, how many volcano reels each landed on.
std::array<StopHeard, 5> playReels(Harness& app, std::array<int, 5>& volcanoReels) {
    std::array<StopHeard, 5> heard;
    auto& reels = UIController::getInstance().reelsHolder->reels;
    std::array<Reel::Mode, 5> modes{};
    int counted = 0;
    while (Model::getInstance().isReelsSpined) {
        // Taken before the frame, so that only what this frame adds is put down to a reel that
        // begins to stop in it.
        const std::size_t soundsBefore = app.sounds().played().size();
        const std::size_t blinksBefore = app.findAll<VolcanoBlink>().size();
        app.step();
        for (const auto& reel : reels) {
            const int r = reel->reelId();
            // Each reel that enters rotation starts the count over. The numbers therefore hold
            // only if all reels are rotating before the first of them stops.
            if (modes[r] != Reel::MODE_ROTATE && reel->mode() == Reel::MODE_ROTATE)
                counted = 0;
            if (modes[r] == Reel::MODE_ROTATE && reel->mode() == Reel::MODE_PREPARE_STOP) {
                for (std::size_t i = soundsBefore; i < app.sounds().played().size(); ++i)
                    if (const std::string name = soundName(app.sounds().played()[i]);
                        name.starts_with("reel_stop") || name.starts_with("bonus_symbol"))
                        heard[r].sound = name;
                heard[r].blinks = app.findAll<VolcanoBlink>().size() - blinksBefore;
                // Volcanoes on reels 0, 2 and 3 give {1, 0, 2, 3, 0}: a reel's place among the
                // volcano reels so far, or 0 if it has none.
                volcanoReels[r] = landsVolcano(r) ? ++counted : 0;
            }
            modes[r] = reel->mode();
        }
    }
    return heard;
}

TEST_F(ReelTest, ReelsTakeTheirFirstSymbolsWindingUpAndBrakePastTheRestToBounceBackAtHalfSpeed) {
    enter(mobileLayout());
    ASSERT_TRUE(spinFor(app(), "NO PRIZE"));
    auto& reels = ui().reelsHolder->reels;
    std::array<int, 5> pulledWindingUp{}, furthest{};
    std::array<std::set<int>, 5> bounceSteps;
    std::array<const Symbol*, 5> top{};
    std::array<int, 5> lastOffset{};
    std::array<Reel::Mode, 5> lastMode{};
    while (Model::getInstance().isReelsSpined) {
        for (const auto& reel : reels) {
            // The symbol's address is kept rather than its sid, because a new symbol of the same
            // kind would otherwise go unnoticed.
            top[reel->reelId()] = reel->symbols[0].get();
            lastOffset[reel->reelId()] = reel->offset;
            lastMode[reel->reelId()] = reel->mode();
        }
        app().step();
        for (const auto& reel : reels) {
            const int r = reel->reelId();
            // The mode before the frame decides, so a symbol pulled in the very frame that ends
            // the winding up still counts.
            if (lastMode[r] == Reel::MODE_ACCELERATE && reel->symbols[0].get() != top[r])
                ++pulledWindingUp[r];
            if (reel->mode() == Reel::MODE_PREPARE_STOP)
                furthest[r] = std::max(furthest[r], reel->offset);
            // Both ends of the frame must lie in the bounce; the frames that enter or leave it may
            // move by another distance.
            if (lastMode[r] == Reel::MODE_BOUNCE && reel->mode() == Reel::MODE_BOUNCE)
                bounceSteps[r].insert(lastOffset[r] - reel->offset);
        }
    }
    // The first reel pulls one symbol more than the others while it winds up.
    EXPECT_EQ(pulledWindingUp, (std::array{5, 4, 4, 4, 4}));
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        // The last symbol waits until the strip has run 0.3 of a cell past its rest: 40 units a frame at
        // cruise, 20 on the way back.
        EXPECT_GE(furthest[r], S);
        EXPECT_LT(furthest[r], 1.3 * S);
        EXPECT_EQ(bounceSteps[r], std::set<int>{20});
    }
}

TEST_F(ReelTest, TheStopSoundRisesWithEachVolcanoReelThatCanStillMakeABonusButNotInFreeSpins) {
    enter(mobileLayout());
    bool rose = false;
    for (int spin = 0; spin < 4; ++spin) {
        ASSERT_TRUE(spinFor(app(), "VOLCANO BONUS"));
        std::array<int, 5> volcanoReels{};
        const auto heard = playReels(app(), volcanoReels);
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE("spin " + std::to_string(spin) + ", reel " + std::to_string(r));
            const int n = volcanoReels[r];
            // A lone volcano on one of the last two reels cannot be followed by two more.
            const bool plain = n == 0 || (n == 1 && r >= 3) || (n == 2 && r == 4);
            EXPECT_EQ(heard[r].sound, plain ? "reel_stop_mono" : "bonus_symbol_reel_" + std::to_string(n));
            // The last reel lights nothing, even when its sound rises.
            const bool pulses = !plain && r < 4;
            EXPECT_EQ(heard[r].blinks > 0, pulses);
            rose = rose || n >= 2;
        }
        // The free spins that follow stop plainly.
        app().sounds().clear();
        ASSERT_TRUE(playToRest(app()));
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(app().sounds().count("bonus_symbol_reel_" + std::to_string(n)), 0);
    }
    // Without this the test could pass on spins in which no sound ever rose past the first step.
    EXPECT_TRUE(rose) << "some spin landed two volcano reels";
}

TEST_F(ReelTest, ANudgeWarnsWithItsArrowAndOnlyTheMainOrderIsHeardUntilItStops) {
    struct Case {
        int direction, cells;
        bool main;
        Point arrowAt;
        bool turned;
    };
    // In these cases the direction sets the side and the turn of the arrow, and the main flag sets
    // its height: S for the main order, 0 for another.
    const Case cases[] = {
        {DovorotVO::FORWARD, 1, true, {0, S}, false},
        {DovorotVO::FORWARD, 2, false, {0, 0}, false},
        {DovorotVO::BACKWARD, 1, false, {MainGameObject::S_WIDTH, 0}, true},
        {DovorotVO::BACKWARD, 3, true, {MainGameObject::S_WIDTH, S}, true},
    };
    enter(mobileLayout());
    play("NO PRIZE");
    const auto& reel = ui().reelsHolder->reels[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction * c.cells));
        // The feeder of reel 1 has to be empty, or the strip would move and the symbols compared
        // below would differ.
        ASSERT_EQ(math().getSymbolRemain(1), 0);
        std::array<int, 5> shownBefore{};
        for (int row = 0; row < 5; ++row)
            shownBefore[row] = reel->symbols[row]->sid;
        int results = 0;
        app().sounds().clear();
        ui().reelsHolder->dovorotGo({.reelId = 1,
                                     .symCount = c.cells,
                                     .direction = c.direction,
                                     .resultFunction = [&] { ++results; },
                                     .mainObject = c.main});

        app().run(1s + kStep);
        const auto arrow =
            std::find_if(reel->children().begin(), reel->children().end(),
                         [](const Ptr<Node>& child) { return dynamic_cast<Clip*>(child.get()); });
        ASSERT_NE(arrow, reel->children().end());
        EXPECT_EQ((*arrow)->position(), c.arrowAt);
        EXPECT_EQ((*arrow)->rotation != 0, c.turned);
        // An empty feeder ends the nudge on its first frame: the strip does not move.
        ASSERT_TRUE(app().runUntil([&] { return results > 0; }, 5s));
        // One frame more, so that a second report of the result would be caught.
        app().step();
        EXPECT_EQ(results, 1);
        EXPECT_EQ(reel->mode(), Reel::MODE_WAIT);
        EXPECT_EQ(reel->offset, 0);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(reel->symbols[row]->sid, shownBefore[row]);

        // The sounds of an order that is not the main one are still played and recorded, but at
        // volume 0.
        const double volume = c.main ? SoundController::currentVolume : 0;
        std::vector<std::pair<std::string, double>> heard;
        for (const auto& played : app().sounds().played())
            heard.emplace_back(soundName(played), played.volume);
        // The stop's volume is copied from what was heard, so this comparison checks only its name
        // and place; the check after it demands that it is audible.
        const std::vector<std::pair<std::string, double>> expected{{"arrow_bang", volume},
                                                                   {"arrow", volume},
                                                                   {"arrow_trrr", volume},
                                                                   {"arrow_stop", heard.back().second}};
        EXPECT_EQ(heard, expected);
        EXPECT_GT(heard.back().second, 0) << "the stop is heard for every order";
    }
}

TEST_F(ReelTest, AStripThatRanTooFarIsDrawnAtRest) {
    enter(mobileLayout());
    const auto& reel = ui().reelsHolder->reels[0];
    // A strip is drawn at S + offset, so 291 gives 483 with a cell of 192. At 292 it is drawn at
    // S, as if at rest, while a small negative offset is still followed.
    for (const auto& [offset, y] : {std::pair{291, 483}, {292, S}, {-32, S - 32}}) {
        reel->offset = offset;
        ui().reelsHolder->update(0);
        EXPECT_EQ(reel->y, y) << offset;
    }
    // Puts the strip back to rest, since the offset was set by hand and no spin will clear it.
    reel->offset = 0;
}

} // namespace
} // namespace gw
