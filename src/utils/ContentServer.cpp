/*
 * Fetches a path from the configured server, or answers from the device itself when none is set.
 * Both ways hand the caller the same kind of result.
 */
#include "utils/ContentServer.h"

#include "platform/runtime/Runtime.h"
#include "utils/PlainText.h"

namespace gw {
namespace {

/// The years 2000 and 2200 begin.
constexpr double kEarliest = 946'684'800'000;
constexpr double kLatest = 7'258'118'400'000;

HttpResult defaultAnswer(std::string_view path) {
    const bool clock = path == ContentServer::kClockPath;
    // The time is given as text, so it goes through readClock() like a server's answer.
    return {true, clock ? std::to_string(Runtime::current().now()) : "<games/>", ""};
}

} // namespace

void ContentServer::get(Owner& asker, std::string_view path, Http::Handler done) {
    Runtime& runtime = Runtime::current();
    const std::string& server = runtime.settings().contentServer;
    // The default answer is put off too, so `done` never runs inside this call. The path is copied
    // because the view may not last that long.
    if (server.empty())
        asker.after(0s, [path = std::string(path), done = std::move(done)] { done(defaultAnswer(path)); });
    else
        runtime.http().get(server + std::string(path), asker.guard(std::move(done)));
}

std::optional<UnixMillis> ContentServer::readClock(std::string_view body) {
    // The bounds are in milliseconds, so a time in seconds such as 1,700,000,000 is refused.
    if (const auto time = numberWithin(trimmed(body), kEarliest, kLatest))
        return static_cast<UnixMillis>(*time);
    return std::nullopt;
}

} // namespace gw
