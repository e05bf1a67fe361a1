// The launcher against a real server on loopback.
#include "platform/runtime/CurlHttp.h"
#include "platform/widgets/Alert.h"
#include "screens/Launcher.h"
#include "ui/components/GameInfoViewVO.h"
#include "utils/FlashVarsData.h"

#include <atomic>
#include <httplib.h>
#include <thread>

namespace gw {
namespace {

using httplib::Request;
using httplib::Response;

// An opaque white PNG: every colour and alpha byte is 255, four to a pixel, so 64x40 takes 10240
// bytes before encoding.
std::string picture(int width, int height) {
    return Bitmap{width, height, std::vector<std::uint8_t>(4UL * width * height, 255)}.toPng();
}

/// Each path serves its entry of `bodies`; a path without one is an error, and two bodies stand for faults.
class ContentServerTest : public testing::Test {
protected:
    static constexpr const char* kClock = "/php/gettime.php";
    static constexpr const char* kList = "/xml/gamelist.xml";
    static constexpr const char* kSilence = "(silence)";
    static constexpr const char* kEndless = "(endless)";
    static constexpr Point kIcon{64, 40};

    void SetUp() override {
        // Keeps a proxy set in the environment from catching the requests to loopback.
        setenv("no_proxy", "127.0.0.1", 1);
        server_.Get(".*",
                    [this](const Request& request, Response& response) { serve(request.path, response); });
        // The system picks a free port. Binding comes before the thread starts, so the address is
        // known and connections can already queue.
        address = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
        // Three hours past the start makes the bonus due at each launch that gets this answer.
        put(kClock, std::to_string(VirtualRuntime::kStartTime + 3 * 3'600'000));
        put("/icon.png", picture(kIcon.x, kIcon.y));
    }

    void TearDown() override {
        // The server would wait for the connections that are kept alive.
        network_.reset();
        finished_ = true;
        finished_.notify_all();
        server_.stop();
        listener_.join();
    }

    void put(const std::string& path, std::string body) {
        // The server reads the table on its own threads, so a test may change a body while
        // requests run.
        const std::lock_guard lock(mutex_);
        bodies_[path] = std::move(body);
    }

    void connect(std::chrono::milliseconds limit) {
        // Replaces the client in place and hands out its address, so the app must be pointed at it
        // again each time.
        app->runtime().http().realNetwork = &network_.emplace(limit);
    }

    /// Starts the app and waits for the clock's answer.
    void launch(const std::string& server, std::chrono::milliseconds limit = 60s) {
        app.emplace(HarnessOptions{.contentServer = server});
        // Comes before the first frame, so that the clock's request already goes through the real
        // network.
        connect(limit);
        waitFor([this] { return Alert::anyOpen() || app->canTap("buy_coins"); });
        app->run(1s);
    }

    // The app's time is virtual but the network's is real: each step sleeps a millisecond and
    // polls, or the 1000 virtual seconds could pass before an answer arrives. A failed assertion
    // here ends this helper, not the test that called it.
    void waitFor(const std::function<bool()>& done) {
        ASSERT_TRUE(app->runUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                network_->poll();
                return done();
            },
            1000s));
    }

    /// Opens the list, waits for the spinner to go, and leaves again. The places of the tiles that showed.
    std::vector<Point> visitList(const Callback& meanwhile = [] {}) {
        EXPECT_TRUE(app->tap("more_games"));
        waitFor([this] { return app->canTap("back"); });
        std::vector<Point> places;
        for (const auto& tile : app->findAll<GameInfoViewVO>())
            places.push_back(tile->position());
        // Runs while the list is open, after the places have been taken.
        meanwhile();
        EXPECT_TRUE(app->tap("back"));
        return places;
    }

    static std::string entry(const std::string& id, const std::string& location,
                             const std::string& info = "") {
        // The spaces and line breaks around the location are deliberate, as the reader has to trim
        // them. The texts go in as they are, so a caller must escape an ampersand itself.
        return "<game><id>" + id + "</id><location>\n " + location + " </location><info>" + info +
               "</info></game>";
    }
    // Counts from the last launch, since each launch builds a new Harness.
    std::size_t requests() { return app->runtime().http().requests.size(); }

    std::string address;
    std::optional<Harness> app;

private:
    void serve(const std::string& path, Response& response) {
        std::unique_lock lock(mutex_);
        const std::string body = bodies_[path];
        // The lock is released before the body is used, because a silent answer waits until the
        // test ends and would otherwise hold up put() and every other request. An unknown path
        // yields an empty body and so a 500.
        lock.unlock();
        if (body.empty())
            response.status = 500;
        else if (body == kSilence)
            finished_.wait(false);
        else if (body == kEndless)
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                // Sends 64 KiB at a time and never reports an end; it stops when the client hangs
                // up and the write fails.
                const std::string digits(1 << 16, '1');
                return sink.write(digits.data(), digits.size());
            });
        else
            response.set_content(body, "application/octet-stream");
    }

    httplib::Server server_;
    std::thread listener_;
    std::atomic<bool> finished_ = false;
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::optional<CurlHttp> network_;
};

TEST_F(ContentServerTest, AClockThatFailsRaisesTheAlertAndLeavesOnlyTheTotal) {
    launch(address);
    // The first answer made the bonus due; the request that follows the collection fails. The
    // alert must come, yet the 300 stay paid.
    put(kClock, "");
    ASSERT_TRUE(app->tap("getbonus"));
    waitFor(Alert::anyOpen);
    EXPECT_EQ(savedMoney(), 1800);

    // Nothing listens on the first port.
    const std::pair<std::string, std::string> faults[] = {
        {"http://127.0.0.1:1", ""}, {address, ""}, {address, kEndless}, {address, kSilence}};
    for (const auto& [server, body] : faults) {
        put(kClock, body);
        // Silence can only end by the time limit, so it gets a short one. The other faults keep 60
        // s and have to fail for their own reason.
        launch(server, body == kSilence ? 200ms : 60s);
        EXPECT_TRUE(app->showsText("Connection error")) << body;
        EXPECT_TRUE(app->tap("  OK  "));
        EXPECT_FALSE(app->isShown("buy_coins") || app->isShown("getbonus") || app->isShown("bonus_timer"));
        EXPECT_EQ(coinTotal(*app), "1500");
        EXPECT_TRUE(app->canTap("play"));
    }
}

TEST_F(ContentServerTest, TheOtherGamesLoadOnceAndOnlyWebLinksOpen) {
    const std::string icon = address + "/icon.png";
    // Seven entries with one that carries this game's own id, which must not appear as a tile. The
    // root's name and the stray element must not matter.
    put(kList, "<any><news/>" + entry("a", icon, "https://a.example/?x=1&amp;y=2") +
                   entry(Settings().appId, icon) + entry("b", icon, "file:///bin/sh") + entry("c", icon) +
                   entry("d", icon, "http://d; rm x") + entry("e", icon, "http://e.example") + "</any>");
    launch(address);
    // Three tiles to a row, 266 apart, with rows 240 apart. Five places for a, b, c, d and e also
    // show that leaving out the own game makes no gap.
    const std::vector<Point> places{{0, 0}, {266, 0}, {532, 0}, {0, 240}, {266, 240}};
    EXPECT_EQ(visitList(), places);
    EXPECT_EQ(visitList([this] {
                  for (const auto& tile : app->findAll<GameInfoViewVO>()) {
                      // However small, an icon shows at its own size, in the tile's corner.
                      const Rect shown = visibleArea(*tile);
                      const Point corner = tile->toStage({0, 0});
                      EXPECT_NEAR(shown.x, corner.x, 0.01);
                      EXPECT_NEAR(shown.y, corner.y, 0.01);
                      EXPECT_NEAR(shown.width, kIcon.x * FlashVarsData::scaleYState, 0.01);
                      EXPECT_NEAR(shown.height, kIcon.y * FlashVarsData::scaleYState, 0.01);
                      app->tap(*tile);
                  }
                  // Only a and e carry a link that opens, so only their tiles are buttons; the
                  // taps on b, c and d do nothing.
                  EXPECT_EQ(app->findAll("other_game").size(), 2);
              }),
              places);
    EXPECT_THAT(app->runtime().openedUrls,
                testing::ElementsAre("https://a.example/?x=1&y=2", "http://e.example"));
    // One request for the clock, one for the list and one for each tile's icon; the second visit
    // adds none.
    EXPECT_EQ(requests(), 2 + places.size());
}

TEST_F(ContentServerTest, AListThatFailsTakesTheSpinnerDownAndIsNotAskedForAgain) {
    for (const std::string body : {"", "<games><game><id>a</game>", kEndless, kSilence}) {
        put(kList, body);
        launch(address);
        // The clock has answered under the long limit; the short one is for the silent list alone.
        connect(body == kSilence ? 200ms : 60s);
        EXPECT_THAT(visitList(), testing::IsEmpty()) << body;
        EXPECT_THAT(visitList(), testing::IsEmpty());
        // One error and two requests, clock and list, after two visits: the second opening did not
        // ask again.
        EXPECT_EQ(app->logged("ioErrorHandler: ").size(), 1);
        EXPECT_EQ(requests(), 2);
    }
}

TEST_F(ContentServerTest, AfterAFailedIconLaterOpeningsShowTheTilesBeforeIt) {
    const std::string icon = address + "/icon.png";
    put("/text", "no picture");
    // A valid picture that is refused all the same, for its width.
    put("/huge", picture(5000, 1));
    put("/endless", kEndless);
    for (const std::string& bad : {address + "/absent", address + "/text", address + "/huge",
                                   address + "/endless", std::string("file:///etc/passwd")}) {
        put(kList, "<games>" + entry("a", icon) + entry("b", bad) + entry("c", icon) + "</games>");
        launch(address);
        // Loading stops at the bad icon, and the spinner goes before a tile is shown. The next
        // opening shows a, which loaded before it; c never appears.
        EXPECT_EQ(visitList().size(), 0) << bad;
        EXPECT_EQ(visitList().size(), 1) << bad;
        // The clock, the list, the icon of a and the bad one make 4. An address that is not a web
        // address is never requested, which leaves 3.
        EXPECT_EQ(requests(), isWebAddress(bad) ? 4 : 3) << bad;
    }
}

} // namespace
} // namespace gw
