#pragma once

#include "platform/display/Owner.h"
#include "platform/runtime/Http.h"

#include <optional>

namespace gw {

/// The maker's server, which has the clock and the list of other games. Where none is set, an embedded
/// default answers with the device's clock and an empty list.
struct ContentServer {
    static constexpr std::string_view kClockPath = "/php/gettime.php";
    static constexpr std::string_view kGameListPath = "/xml/gamelist.xml";

    /// `done` runs later, unless `asker` has gone by then.
    static void get(Owner& asker, std::string_view path, Http::Handler done);

    /// The time in an answer of the clock; nothing if it is no number, or no time that a clock could show.
    static std::optional<UnixMillis> readClock(std::string_view body);
};

} // namespace gw
