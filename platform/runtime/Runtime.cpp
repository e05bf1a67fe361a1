/*
 * Registers the one runtime for `current`, splits the run's seed into two streams and defines how
 * the app is closed.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/Input.h"

#include <cassert>

namespace gw {
namespace {

Runtime* currentRuntime = nullptr;

/// The seeds of the separate streams are the first numbers that the run's seed gives.
std::uint64_t streamSeed(std::uint64_t seed, int stream) {
    // Stream 0 is seeded with the first number and stream 1 with the second, so cosmetic rolls
    // leave the outcome seed alone.
    Random seeds(seed);
    for (int skipped = 0; skipped < stream; ++skipped)
        seeds.next();
    return seeds.next();
}

} // namespace

Runtime::Runtime(Settings settings)
    : settings_(std::move(settings)), outcomeSeed_(streamSeed(settings_.seed, 0)),
      cosmetic_(streamSeed(settings_.seed, 1)) {
    assert(!currentRuntime && "one runtime at a time");
    currentRuntime = this;
}

Runtime::~Runtime() {
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    assert(currentRuntime && "no runtime exists");
    return *currentRuntime;
}

void Runtime::close(RuntimeClient& client) {
    // Virtual, so the desktop's version can skip a client that is already put away.
    setActive(client, false);
    exit();
}

void Runtime::setActive(RuntimeClient& client, bool active) {
    client.setActive(active);
}

} // namespace gw
