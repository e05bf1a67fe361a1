#include "soak/Growth.h"

#include "platform/render/TexturePage.h"
#include "soak/Violation.h"
#include "sounds/SoundController.h"

namespace gw::soak {
namespace {
constexpr int kSamplesInRound = 3;
constexpr int kMostRises = 7;
} // namespace

void Growth::sample(const Stage& stage) {
    const auto& loops = SoundController::getInstance().loops();
    for (const LoopPtr& loop : loops)
        require(loop->loopMuted, "{} still loops in a quiet game, and does not fade", loop->sound.path);

    const std::array counts{Stage::liveNodes(), stage.pendingTasks(), TexturePage::liveCount(), loops.size()};
    journal_.tell("quiet: {} nodes, {} calls, {} textures", counts[0], counts[1], counts[2]);
    const bool roundOver = ++samples_ % kSamplesInRound == 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Measure& measure = measures_[i];
        measure.lowest = std::min(measure.lowest, counts[i]);
        if (!roundOver)
            continue;
        if (const std::size_t lowest = std::exchange(measure.lowest, SIZE_MAX); lowest > measure.record) {
            measure.record = lowest;
 journal_.tell("rise {} of {}", measure.rises + 1, measure.name);
            require(++measure.rises <= kMostRises, "{} keep growing, now to {}", measure.name, lowest);
        }
    }
}

} // namespace gw::soak
