/*
 * Runs the HTTP client against a real server on a background thread of the same process. The
 * client makes progress only while the test calls poll, and handlers run from there, never from
 * within get. The server's routes cover redirects, an unbounded body and a request that gets no
 * answer until the fixture is torn down.
 */
#include "platform/runtime/CurlHttp.h"

#include <atomic>
#include <gmock/gmock.h>
#include <httplib.h>
#include <optional>
#include <thread>

namespace gw {
namespace {

using httplib::Request;
using httplib::Response;

class CurlHttpTest : public testing::Test {
protected:
    void SetUp() override {
        // libcurl reads this variable, so a proxy set in the environment cannot intercept the
        // requests to the local server.
        setenv("no_proxy", "127.0.0.1", 1);
        const auto redirect = [this](const char* path, const char* to) {
            server.Get(path, [to](const Request&, Response& response) { response.set_redirect(to); });
        };
        redirect("/moved", "/clock");
        redirect("/circle", "/circle");
        redirect("/to-file", "file:///etc/passwd");
        redirect("/to-ftp", "ftp://127.0.0.1/x");
        // The explicit length of 4 carries the zero byte through. The literal is split because
        // "\03" would be read as a single octal escape.
        server.Get("/clock", [](const Request&, Response& response) {
            response.set_content("12\0"
                                 "3",
                                 4, "text/plain");
        });
        // The provider never signals an end, so the body grows in 64 KiB pieces until the client
        // hangs up.
        server.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string piece(1 << 16, 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        // Blocks a server worker until TearDown sets the flag.
        server.Get("/silent", [this](const Request&, Response&) { finished.wait(false); });

        // Binding comes before the thread starts, so the port is known and the address complete
        // before any test uses them.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits for the listener to run, because a stop sent earlier could be missed and leave
        // TearDown stuck in join.
        while (!server.is_running())
            std::this_thread::yield();
    }

    void TearDown() override {
        // The flag must be set before the join: the listener waits for its workers, and one of
        // them may still be blocked in /silent.
        finished = true;
        finished.notify_all();
        server.stop();
        listener.join();
    }

    // Turns the asynchronous get into a blocking call by polling until the handler has stored a
    // result. The handler refers to local variables, which is sound because the loop does not end
    // before the handler has run.
    static HttpResult fetch(const std::string& url, std::chrono::milliseconds limit = 60s) {
        CurlHttp http(limit);
        std::optional<HttpResult> answer;
        http.get(url, [&](const HttpResult& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered before get returned";
        for (; !answer; std::this_thread::sleep_for(1ms))
            http.poll();
        return *answer;
    }

    httplib::Server server;
    std::thread listener;
    std::string address;
    std::atomic<bool> finished = false;
};

TEST_F(CurlHttpTest, LoadsABodyWholeAlsoThroughARedirect) {
    for (const char* path : {"/clock", "/moved"}) {
        const HttpResult result = fetch(address + path);
        EXPECT_TRUE(result.ok) << result.error;
        EXPECT_EQ(result.body, std::string("12\0"
                                           "3",
                                           4));
    }
}

// Redirect targets are checked as well as the first address. A file address given directly fails
// as "not a web address", but one reached by redirect fails on its protocol. The endless body has
// delivered data by the time it is refused, yet the result must hold none of it.
TEST_F(CurlHttpTest, EveryFailureIsReportedWithItsReasonAndNoBody) {
    const std::pair<std::string, const char*> cases[] = {
        {address + "/absent", "404"},       {address + "/endless", "too large"},
        {address + "/circle", "redirects"}, {address + "/to-file", "protocol"},
        {address + "/to-ftp", "protocol"},  {"file:///etc/passwd", "not a web address"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpResult result = fetch(url);
        EXPECT_FALSE(result.ok) << url;
        EXPECT_EQ(result.body, "") << url;
        EXPECT_THAT(result.error, testing::HasSubstr(reason)) << url;
    }
    EXPECT_THAT(fetch(address + "/silent", 50ms).error, testing::HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, ASilentRequestHoldsUpNoOtherAndAHandlerMayAskAgain) {
    CurlHttp http(60s);
    bool done = false;
    // This request is still pending when the client is destroyed at the end of the test, so
    // destruction must not call the handler either.
    http.get(address + "/silent", [](const HttpResult&) { ADD_FAILURE() << "silence was answered"; });
    http.get(address + "/clock", [&](const HttpResult&) {
        // Asks again from inside a handler, that is, while poll is running. Only this inner answer
        // ends the loop.
        http.get(address + "/clock", [&](const HttpResult&) { done = true; });
    });
    for (; !done; std::this_thread::sleep_for(1ms))
        http.poll();
}

TEST(WebAddress, IsHttpOrHttpsWithAHostAndNoBlanks) {
    for (const char* url : {"http://a", "HTTPS://a.example/x?y=1"})
        EXPECT_TRUE(isWebAddress(url)) << url;
    // The scheme must stand at the very start, so a web address buried in other text does not
    // count. A leading space, an inner space and a newline are each refused.
    for (const char* url : {"", "a.example", "http://", "http:///etc", "file:///etc",
                            "javascript:x//http://a", " http://a", "http://a --flag", "http://a\nb"})
        EXPECT_FALSE(isWebAddress(url)) << url;
}

} // namespace
} // namespace gw
