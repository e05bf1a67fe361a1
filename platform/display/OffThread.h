#pragma once

#include "platform/display/Owner.h"
#include "platform/runtime/Runtime.h"

#include <future>

namespace gw {

/// Runs `work` on a thread of its own, for what is too slow for a frame, and hands its result to `done` on
/// the game's thread: in the first step after it is ready, or with a steady pace in the very next step,
/// which waits for it. The owner's job, it is dropped with the owner; dropping it waits for the work to end.
template <typename T>
Job offThread(Owner& owner, std::function<T()> work, std::function<void(T)> done) {
    auto result = std::make_shared<std::future<T>>(std::async(std::launch::async, std::move(work)));
    auto self = std::make_shared<Job>();
    *self = owner.everyFrame([result, self, done = std::move(done)](double) {
        using namespace std::chrono_literals;
        if (!Runtime::current().steadyPace && result->wait_for(0s) != std::future_status::ready)
            return;
        self->cancel();
        done(result->get());
    });
    return *self;
}

} // namespace gw
