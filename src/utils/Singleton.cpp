/*
 * Keeps clean-ups on a stack that endApp empties, removing each before its call so that it may
 * register more.
 */
#include "utils/Singleton.h"

#include <vector>

namespace gw {
namespace {
std::vector<std::function<void()>> cleanUps;
}

void atAppEnd(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void endApp() {
    while (!cleanUps.empty()) {
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

} // namespace gw
