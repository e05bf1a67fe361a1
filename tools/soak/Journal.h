#pragma once

#include "harness/Harness.h"
#include "soak/Tally.h"

#include <fmt/core.h>

namespace gw::soak {

/// Counts what a run reaches. When a violation is replayed, it also tells the run's story as it happens.
class Journal {
public:
    Journal(const Harness& app, Tally& tally, bool telling) : app_(app), tally_(tally), telling_(telling) {}

    std::int64_t spins() const { return tally_.spins; }
    void countSpin() { tell("paid spin {}", ++tally_.spins); }

    void reach(const std::string& what) {
        tally_.reach(what);
        tell("{}", what);
    }

    template <typename... Args>
    void tell(fmt::format_string<Args...> text, Args&&... args) const {
        if (telling_)
            fmt::print(stderr, "{:10.2f}  {}\n", app_.elapsed().count(),
                       fmt::format(text, std::forward<Args>(args)...));
    }

private:
    const Harness& app_;
    Tally& tally_;
    bool telling_;
};

} // namespace gw::soak
