#pragma once

#include "platform/display/Owner.h"

#include <cstdint>
#include <vector>

namespace gw {

/// A task that a clock runs whenever it advances to or past `due`, until the task is over.
struct TimedTask : Task {
    virtual void run() = 0;
    std::int64_t due = 0;
};

/// Runs timed tasks in the order in which they were added. Time is whole ticks, so no error adds up.
///
/// The two clocks belong to the process, as owners may come before the stage and stay after it. The stage
/// drives them, and empties them when it goes.
class Clock {
public:
    /// A tick is a step.
    static Clock& display();
    /// A tick is a nanosecond.
    static Clock& realTime();
    /// How many steps it takes for the time to have passed.
    static std::int64_t steps(Seconds time);
    static std::int64_t nanoseconds(Seconds time);

    std::int64_t now() const { return now_; }
    /// The task never runs within the advance that adds it.
    Job add(std::shared_ptr<TimedTask> task, const Owner& owner, std::int64_t wait);
    void advance(std::int64_t ticks);
    void clear();
    std::size_t pending() const;

private:
    void sweep();

    std::int64_t now_ = 0;
    std::vector<std::shared_ptr<TimedTask>> tasks_;
    std::vector<std::shared_ptr<TimedTask>> swept_;
};

} // namespace gw
