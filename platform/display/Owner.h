#pragma once

#include "platform/runtime/Time.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gw {

using Callback = std::function<void()>;

/// Tells whether an owner is still there; safe to keep for ever.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}
    bool alive() const { return alive_ && *alive_; }

private:
    std::shared_ptr<const bool> alive_;
};

/// Anything that waits on an owner's behalf: a delayed call, a tween, a listener.
struct Task {
    virtual ~Task() = default;
    bool live() const { return !over && owner.alive(); }
    /// Ends the task for good.
    virtual void drop() { over = true; }

    Lifetime owner;
    bool over = false;
};

/// A handle to a task. It may outlive the task, and letting go of it cancels nothing.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool pending() const;
    void cancel();

protected:
    friend class JobList;
    std::weak_ptr<Task> task_;
};

/// Jobs that may have to be cancelled together. It forgets the finished ones as it grows.
class JobList {
public:
    void add(Job job);
    void cancelAll();
    /// Whether the test holds for one of those that have not ended.
    bool any(const std::function<bool(const Task&)>& test) const;

private:
    std::vector<Job> jobs_;
};

/// Whatever is scheduled belongs to an owner, and is dropped when the owner is released or destroyed.
///
/// What is scheduled during a step first runs in the next; things due together run in the order in
/// which they were scheduled.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// On the display clock, which stands still while the app is inactive.
    Job after(Seconds delay, Callback call);
    /// On the wall clock, between frames.
    Job afterRealTime(Seconds delay, Callback call);
    /// Every step until cancelled, with the step's length in seconds.
    Job everyFrame(std::function<void(double)> call);

    /// Wraps a callback that is handed to someone else, so that it does nothing once this owner is gone.
    template <typename F>
    auto guard(F call) const {
        return [life = lifetime(), call = std::move(call)](auto&&... args) {
            if (life.alive())
                call(std::forward<decltype(args)>(args)...);
        };
    }

    /// Drops everything owned so far, listeners and guards included. The owner stays usable.
    void cancelAll();

    Lifetime lifetime() const { return Lifetime(alive_); }

protected:
    /// Drops everything, now and from now on.
    void endLife();

private:
    template <typename...>
    friend class Signal;

    std::shared_ptr<bool> alive_;
    /// No clock sweeps these, and what they captured may be the very thing that holds their signal.
    mutable JobList listening_;
};

} // namespace gw
