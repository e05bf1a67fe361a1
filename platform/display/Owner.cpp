/*
 * Ties scheduled work to the life of its owner. Tasks go to a clock with a copy of the owner's
 * alive flag, and clearing that flag ends them all at once without a search. Jobs refer to tasks
 * weakly, so a handle keeps nothing alive.
 */
#include "platform/display/Owner.h"

#include "platform/display/Clock.h"

#include <algorithm>

namespace gw {
namespace {

struct DelayedCall : TimedTask {
    explicit DelayedCall(Callback callback) : call(std::move(callback)) {}
    void run() override {
        // Set before the call, so that the job no longer counts as pending inside its own
        // callback.
        over = true;
        if (call)
            call();
    }
    Callback call;
};

struct FrameCall : TimedTask {
    explicit FrameCall(std::function<void(double)> callback) : call(std::move(callback)) {}
    void run() override { call(kStep.count()); }
    std::function<void(double)> call;
};

} // namespace

bool Job::pending() const {
    const auto task = task_.lock();
    return task && task->live();
}

void Job::cancel() {
    if (const auto task = task_.lock())
        task->drop();
}

void JobList::add(Job job) {
    // Looks for finished jobs only when the list would otherwise have to grow.
    if (jobs_.size() == jobs_.capacity())
        std::erase_if(jobs_, [](const Job& old) { return !old.pending(); });
    jobs_.push_back(std::move(job));
}

bool JobList::any(const std::function<bool(const Task&)>& test) const {
    return std::ranges::any_of(jobs_, [&test](const Job& job) {
        const auto task = job.task_.lock();
        return task && task->live() && test(*task);
    });
}

void JobList::cancelAll() {
    for (Job& job : std::exchange(jobs_, {}))
        job.cancel();
}

Owner::Owner() : alive_(std::make_shared<bool>(true)) {}

Owner::~Owner() {
    endLife();
}

Job Owner::after(Seconds delay, Callback call) {
    return Clock::display().add(std::make_shared<DelayedCall>(std::move(call)), *this, Clock::steps(delay));
}

Job Owner::afterRealTime(Seconds delay, Callback call) {
    return Clock::realTime().add(std::make_shared<DelayedCall>(std::move(call)), *this,
                                 Clock::nanoseconds(delay));
}

Job Owner::everyFrame(std::function<void(double)> call) {
    // With no wait the task is due at once, and `due` never moves, so each later advance runs it.
    return Clock::display().add(std::make_shared<FrameCall>(std::move(call)), *this, 0);
}

void Owner::cancelAll() {
    const bool wasAlive = std::exchange(*alive_, false);
    // Old tasks and guards keep the cleared flag, while later ones get a new one. An owner whose
    // life has ended gets false again, so this cannot revive it.
    alive_ = std::make_shared<bool>(wasAlive);
    listening_.cancelAll();
}

void Owner::endLife() {
    *alive_ = false;
    listening_.cancelAll();
}

} // namespace gw
