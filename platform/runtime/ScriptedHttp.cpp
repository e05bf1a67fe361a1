/*
 * Plays back canned HTTP replies. Unless realNetwork is set, get() picks the reply at the moment
 * of the request and queues it with its handler, and pass() counts down the delay and calls the
 * handler.
 */
#include "platform/runtime/ScriptedHttp.h"

#include <utility>

namespace gw {

void ScriptedHttp::answer(const std::string& prefix, std::string body, Seconds delay) {
    rules_[prefix] = {{true, std::move(body), ""}, delay};
}

void ScriptedHttp::fail(const std::string& prefix, Seconds delay) {
    rules_[prefix] = {{false, "", "the request failed"}, delay};
}

void ScriptedHttp::get(const std::string& url, Handler done) {
    requests.push_back(url);
    if (realNetwork)
        return realNetwork->get(url, std::move(done));
    Reply reply{{false, "", "refused"}};
    // In name order, a longer prefix of the address comes after a shorter one.
    for (const auto& [prefix, rule] : rules_)
        if (isWebAddress(url) && url.starts_with(prefix))
            reply = rule;
    waiting_.push_back({std::move(reply), std::move(done)});
}

void ScriptedHttp::pass(Seconds time) {
    // The queue is emptied first, so a handler may call get() again; that request waits for the
    // next pass, even without a delay.
    for (Waiting& request : std::exchange(waiting_, {})) {
        request.reply.delay -= time;
        if (request.reply.delay > Seconds::zero())
            waiting_.push_back(std::move(request));
        else
            request.done(request.reply.result);
    }
}

} // namespace gw
