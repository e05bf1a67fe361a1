#pragma once

#include "platform/runtime/Http.h"
#include "platform/runtime/Time.h"

#include <map>
#include <vector>

namespace gw {

/// A network that answers as it is told, in virtual time. An address that it was told nothing of is refused.
class ScriptedHttp : public Http {
public:
    /// Each rule covers the addresses that begin with its prefix; the longest prefix wins.
    void answer(const std::string& prefix, std::string body, Seconds delay = {});
    void fail(const std::string& prefix, Seconds delay = {});

    /// When set, it gets every request in place of the script.
    Http* realNetwork = nullptr;
    /// Every address asked for, in order.
    std::vector<std::string> requests;

    void get(const std::string& url, Handler done) override;
    /// Delivers the answers that fall due.
    void pass(Seconds time);

private:
    struct Reply {
        HttpResult result;
        Seconds delay{};
    };
    struct Waiting {
        Reply reply;
        Handler done;
    };

    std::map<std::string, Reply> rules_;
    std::vector<Waiting> waiting_;
};

} // namespace gw
