#pragma once

#include "platform/display/Owner.h"

#include <vector>

namespace gw {

/// An event with owned listeners. A listener may connect, cancel or release anything while it runs.
template <typename... Args>
class Signal {
public:
    Job connect(const Owner& owner, std::function<void(Args...)> call) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->live(); });
        auto listener = std::make_shared<Listener>();
        listener->owner = owner.lifetime();
        listener->call = std::make_shared<Call>(std::move(call));
        listeners_.push_back(listener);
        owner.listening_.add(Job(listener));
        return Job(listener);
    }

    void operator()(Args... args) const {
        // The copy keeps the round going whatever happens to this signal meanwhile.
        for (const auto& listener : std::vector(listeners_))
            if (const auto call = listener->call; listener->live())
                (*call)(args...);
    }

private:
    using Call = std::function<void(Args...)>;
    struct Listener : Task {
        void drop() override {
            Task::drop();
            call.reset();
        }
        /// Shared, so that it survives being dropped while it runs.
        std::shared_ptr<Call> call;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace gw
