#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace gw {

/// Runs `cleanUp` when the app ends, last registered first. It is what lets tests and tools start the app
/// again in one process: every static that holds anything registers here.
void atAppEnd(std::function<void()> cleanUp);
void endApp();

/// The one T of the running app, alive until the app ends.
template <typename T>
class Singleton {
public:
    /// Creates it on first use. While it is being constructed it already answers to this.
    static T& getInstance() {
        if constexpr (std::is_default_constructible_v<T>)
            if (!instance_)
                create();
        assert(instance_);
        return static_cast<T&>(*instance_);
    }

    /// For those that need arguments, which their one maker supplies.
    template <typename... Args>
    static T& create(Args&&... args) {
        assert(!instance_);
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *made;
        atAppEnd([made = std::move(made)]() mutable { made.reset(); });
        return result;
    }

    static bool exists() { return instance_ != nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { instance_ = this; }
    ~Singleton() { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};

} // namespace gw
