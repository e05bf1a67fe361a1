#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gw {

struct HttpResult {
    bool ok = false;
    std::string body;
    /// Why the request failed, for the log.
    std::string error;
};

/// GET requests that never block a frame. Only http and https addresses are loaded or followed.
class Http {
public:
    using Handler = std::function<void(const HttpResult&)>;
    virtual ~Http() = default;

    /// `done` runs exactly once, later, on the game's thread; wrap it in Owner::guard. Refusal, an error
    /// status, silence and an oversized body are all failures.
    virtual void get(const std::string& url, Handler done) = 0;
};

/// Whether the address is an http or https one.
bool isWebAddress(std::string_view url);

} // namespace gw
