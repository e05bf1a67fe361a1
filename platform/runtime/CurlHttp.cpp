/*
 * Runs GET requests side by side on one curl multi handle. `get` stores a request in `requests_`
 * and hands it to curl; `poll` moves the transfers on, marks those that have finished as ended,
 * and then calls their handlers. A request that is refused in `get` is only marked as ended, so
 * its handler too waits for the next `poll`.
 */
#include "platform/runtime/CurlHttp.h"

#include <curl/curl.h>

namespace gw {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

// Curl calls this for each piece of a body. Returning fewer bytes than it was given makes curl
// stop with CURLE_WRITE_ERROR, which `failureOf` reports as too large. With 4,194,300 bytes held,
// a piece of 4 still fits and one of 5 does not.
std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > CurlHttp::kLargestBody)
        return 0;
    body.append(data, size);
    return size;
}

/// Empty if all went well.
std::string failureOf(CURL* transfer, CURLcode code) {
    if (code == CURLE_WRITE_ERROR)
        return "the answer is too large";
    if (code != CURLE_OK)
        return curl_easy_strerror(code);
    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    // Integer division leaves the first digit of the status: 204 gives 2 and passes, 404 gives 4
    // and fails.
    return status / 100 == 2 ? "" : "status " + std::to_string(status);
}

} // namespace

struct CurlHttp::Request {
    void end(std::string failure) {
        ended = true;
        result.ok = failure.empty();
        result.error = std::move(failure);
        if (!result.ok)
            result.body.clear();
    }

    Handler done;
    HttpResult result;
    bool ended = false;
    /// Cleaning it up also takes it out of the multi handle.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
};

CurlHttp::CurlHttp(std::chrono::milliseconds limit)
    : limit_(limit), multi_(nullptr, [](void* multi) {
          // `requests_` is declared after `multi_` and so is destroyed first: the easy handles go
          // before the multi handle, and that before curl's global state.
          curl_multi_cleanup(multi);
          curl_global_cleanup();
      }) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
}

CurlHttp::~CurlHttp() = default;

void CurlHttp::get(const std::string& url, Handler done) {
    // A list keeps a request at one address while others come and go; curl holds a pointer to its
    // body until the transfer ends.
    Request& request = requests_.emplace_back();
    request.done = std::move(done);
    if (!isWebAddress(url))
        return request.end("not a web address");

    CURL* transfer = request.transfer.get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limit_.count()));
    // Or giving up on a name server would wait for its answer.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request.result.body);
    if (const CURLMcode code = curl_multi_add_handle(multi_.get(), transfer); code != CURLM_OK)
        request.end(curl_multi_strerror(code));
}

void CurlHttp::poll() {
    if (requests_.empty())
        return;
    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining))
        for (Request& request : requests_)
            if (message->msg == CURLMSG_DONE && request.transfer.get() == message->easy_handle)
                request.end(failureOf(message->easy_handle, message->data.result));

    // Set apart first: a handler may ask for more.
    std::list<Request> ended;
    // `next` steps on before the splice, which moves the node into the other list and would take
    // the loop along with it.
    for (auto next = requests_.begin(); next != requests_.end();)
        if (const auto request = next++; request->ended)
            ended.splice(ended.end(), requests_, request);
    for (const Request& request : ended)
        request.done(request.result);
}

} // namespace gw
