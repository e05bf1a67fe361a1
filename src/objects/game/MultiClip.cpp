/*
 * Keeps all clips as children but lets only one be seen and play, and rolls in every frame whether
 * to pick again.
 */
#include "objects/game/MultiClip.h"

#include "platform/runtime/Runtime.h"

#include <cmath>

namespace gw {
namespace {
/// A roll of the first above the second picks a clip anew.
constexpr int kRollRange = 600;
constexpr int kSwitchAbove = 570;
} // namespace

MultiClip::MultiClip(std::vector<Ptr<Clip>> listMC) : movieList(std::move(listMC)) {
    for (const auto& clip : movieList)
        addChild(clip);
    // Needs at least one clip in the list.
    show(movieList.front());

    everyFrame([this](double) {
        Random& random = Runtime::current().cosmetic();
        // At most 29 of 600 rolls pass, 571 to 599. The pick may be the clip already showing.
        if (random.below(kRollRange) > kSwitchAbove)
            show(movieList[std::lround(random.between(0, static_cast<double>(movieList.size() - 1)))]);
    });
}

void MultiClip::show(const Ptr<Clip>& clip) {
    for (const auto& other : movieList) {
        other->visible = other == clip;
        if (other->visible)
            other->play();
        else
            other->pause();
    }
}

} // namespace gw
