/*
 * Takes five counts at each quiet moment, and keeps the lowest of each round of three samples. The
 * first round sets a measure's record, and each later round that beats it uses up one of the rises
 * allowed.
 */
#include "soak/Growth.h"

#include "Model.h"
#include "platform/render/TexturePage.h"
#include "soak/Violation.h"
#include "sounds/SoundController.h"

namespace gw::soak {
namespace {

constexpr int kSamplesInRound = 3;

std::size_t nodesIn(Node& root) {
    std::size_t count = 0;
    forEachNode(root, [&count](const Node& /*node*/) { ++count; });
    return count;
}

} // namespace

void Growth::sample(Stage& stage) {
    const auto& loops = SoundController::getInstance().loops();
    for (const LoopPtr& loop : loops)
        require(loop->loopMuted, "{} still loops in a quiet game, and does not fade", loop->sound.path);

    // Live nodes outside the shell include those off the stage. With 650 alive, 500 on the stage
    // and 300 of these in the game screen, the shell has 200 and the rest is 450.
    const std::size_t shell = nodesIn(stage.root()) - nodesIn(*Model::getInstance().mainGameScreen);
    // In the order of measures_, which is matched by index.
    const std::array counts{Stage::liveNodes() - shell, shell, stage.pendingTasks(), TexturePage::liveCount(),
                            loops.size()};
    journal_.tell("quiet: {} + {} nodes, {} calls, {} textures", counts[0], shell, counts[2], counts[3]);

    const bool roundOver = ++samples_ % kSamplesInRound == 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Measure& measure = measures_[i];
        measure.lowest = std::min(measure.lowest, counts[i]);
        if (!roundOver)
            continue;
        const std::size_t lowest = std::exchange(measure.lowest, SIZE_MAX);
        const std::size_t record = measure.record.value_or(lowest);
        measure.record = std::max(record, lowest);
        // Allowed rises are not refilled: with three, the fourth new record fails.
        if (lowest > record)
            require(--measure.risesLeft >= 0, "{} keep growing, now to {}", measure.name, lowest);
    }
}

} // namespace gw::soak
