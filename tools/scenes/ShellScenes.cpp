// From the splash to the loading view.
#include "scenes/Scenes.h"
#include "utils/ContentServer.h"
#include "utils/ProgressBar.h"

#include <cmath>

namespace gw::scenes {
namespace {

constexpr int kOtherGames = 5;
/// The room that the list gives each icon, which shows at its own size.
constexpr int kIconWidth = 256, kIconHeight = 230;

/// Rings of a colour that differs from game to game.
std::string iconOf(int game) {
    Bitmap icon{kIconWidth, kIconHeight, {}};
    for (int y = 0; y < kIconHeight; ++y) {
        for (int x = 0; x < kIconWidth; ++x) {
            // Distance from the icon's centre in units of 24 pixels. The cosine below repeats
            // every 2π/3 of these units, so the rings lie about 50 pixels apart.
            const double ring = std::hypot(x - kIconWidth / 2, y - kIconHeight / 2) / 24;
            // The two waves move a channel by at most 80 + 40 around 128, so it stays within 8 to
            // 248 and fits the byte it is cast to.
            for (int channel = 0; channel < 3; ++channel)
                icon.rgba.push_back(static_cast<std::uint8_t>(128 + 80 * std::sin(game * 1.3 + channel * 2) +
                                                              40 * std::cos(ring * 3)));
            icon.rgba.push_back(255);
        }
    }
    return icon.toPng();
}

void splash(Director& d) {
    d.onAction();
    d.shot("early", 0.45s);
    d.shot("late", 0.6s);
    // Checked after the second shot, so a splash that goes too soon fails the scene instead of
    // leaving a picture of something else.
    Director::require(d.app.isShown("splash"), "the splash");
}

void launcher(Director& d) {
    d.openLauncher();
    d.shot("start", 3s);
    d.setServerClock({});
    d.press("getbonus");
    d.shot("bonus_taken", 0.5s);
    d.shot("bonus_countdown", 5s);
}

void prompts(Director& d) {
    d.openLauncher();
    d.press("terms");
    d.shootScrolling("terms");
    d.press("back");
    d.press("exit");
    d.waitForText("Exit game");
    d.shot("exit");
    d.press("No");
    // Has to be in place before the press below, because the bonus needs the server's clock and it
    // is that request which must fail.
    d.app.runtime().http().fail(Director::kServer + std::string(ContentServer::kClockPath));
    d.press("getbonus");
    d.waitForText("Connection error");
    d.shot("connection_error", 4s);
}

void store(Director& d) {
    d.openLauncher();
    d.press("buy_coins", 0.4s);
    d.shot("swipe_tip");
    d.app.run(2s);
    d.press("coin.pack_2", {});
    d.waitForText("Sandbox store");
    d.shot("dialog", 0.5s);
    d.press("Buy");
    d.shot("bought", 1s);
    d.app.run(4s);
    d.shootScrolling("packs");
}

void moreGames(Director& d) {
    ScriptedHttp& http = d.app.runtime().http();
    std::string list;
    for (int game = 0; game < kOtherGames; ++game) {
        // One address is both the location and the info of a game, and answers with its icon. The
        // answers are set before the launcher opens, so no request can come too early.
        const std::string address = Director::kServer + ("/game" + std::to_string(game));
        list += "<game><id>other</id><location>" + address + "</location><info>" + address + "</info></game>";
        http.answer(address, iconOf(game));
    }
    // The list takes a second to arrive, which leaves time to shoot the waiting view.
    http.answer(Director::kServer + std::string(ContentServer::kGameListPath), "<games>" + list + "</games>",
                1s);

    d.openLauncher();
    d.press("more_games");
    d.shot("waiting");
    d.waitToSee("other_game");
    d.shot("list", 1s);
}

void loading(Director& d) {
    d.openLauncher();
    d.press("play", {});
    // Just after the press there may be no bar to find, and that counts as not yet half filled.
    d.waitFor("a half-filled bar", [&d] {
        const auto bar = d.app.find<ProgressBar>();
        return bar && bar->ratio() >= 0.5;
    });
    d.shot("view");
    d.waitToSee("spin");
    d.shot("fade_in", 0.1s);
}

} // namespace

std::vector<Scene> shellScenes() {
    return {{"splash", splash}, {"launcher", launcher},    {"prompts", prompts},
            {"store", store},   {"more_games", moreGames}, {"loading", loading}};
}

} // namespace gw::scenes
