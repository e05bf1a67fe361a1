#pragma once

#include "platform/runtime/Http.h"
#include "platform/runtime/Time.h"

#include <list>
#include <memory>

namespace gw {

/// Real requests, through libcurl's multi interface. They move on only while `poll` is being called.
class CurlHttp : public Http {
public:
    static constexpr std::size_t kLargestBody = 4 << 20;

    /// The limit is for the whole of a request, so it ends silence and an endless trickle alike.
    explicit CurlHttp(std::chrono::milliseconds limit = 10s);
    /// Requests still under way are dropped unanswered.
    ~CurlHttp() override;

    void get(const std::string& url, Handler done) override;
    /// Does what can be done without waiting, and answers the requests that have ended.
    void poll();

private:
    struct Request;

    std::chrono::milliseconds limit_;
    std::unique_ptr<void, void (*)(void*)> multi_;
    std::list<Request> requests_;
};

} // namespace gw
