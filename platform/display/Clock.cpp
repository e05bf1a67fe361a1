#include "platform/display/Clock.h"

#include <algorithm>
#include <cmath>

namespace gw {

Clock& Clock::display() {
    static Clock clock;
    return clock;
}

Clock& Clock::realTime() {
    static Clock clock;
    return clock;
}

std::int64_t Clock::steps(Seconds time) {
    // A sixtieth is no binary fraction: without the slack, some exact multiples would take a step more.
    constexpr double kSlack = 1e-6;
    return static_cast<std::int64_t>(std::max(0.0, std::ceil(time / kStep - kSlack)));
}

std::int64_t Clock::nanoseconds(Seconds time) {
    return std::chrono::round<std::chrono::nanoseconds>(time).count();
}

Job Clock::add(std::shared_ptr<TimedTask> task, const Owner& owner, std::int64_t wait) {
    task->owner = owner.lifetime();
    task->due = now_ + wait;
    return Job(tasks_.emplace_back(std::move(task)));
}

void Clock::advance(std::int64_t ticks) {
    now_ += ticks;
    // By index, and only as far as the list went before: a task may add others.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        TimedTask& task = *tasks_[i];
        if (task.due <= now_ && task.live())
            task.run();
    }
    sweep();
}

void Clock::sweep() {
    std::size_t kept = 0;
    for (auto& task : tasks_) {
        if (task->live())
            tasks_[kept++].swap(task);
        else
            swept_.push_back(std::move(task));
    }
    tasks_.resize(kept);
    // Only now, with the list in order: freeing what a task captured may schedule something.
    swept_.clear();
}

void Clock::clear() {
    while (!tasks_.empty()) {
        for (const auto& task : tasks_)
            task->over = true;
        sweep();
    }
}

std::size_t Clock::pending() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->live(); }));
}

} // namespace gw
