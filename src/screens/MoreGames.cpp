/*
 * Loads a list of games and then their icons, one at a time, and lays them out as tiles in two
 * rows. The first update() asks the server, and loadImages and imgIsLoaded then take turns until
 * each game has its icon and createItems can build the tiles. Later calls build from what is
 * already held. Loading ends in createItems or ioErrorHandler, and both take the spinner away.
 */
#include "screens/MoreGames.h"

#include "platform/display/OffThread.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/components/GameInfoViewVO.h"
#include "utils/Constants.h"
#include "utils/ContentServer.h"
#include "utils/FlashVarsData.h"
#include "utils/GameList.h"

namespace gw {
namespace {

using Shell = ScreenHolderForMobileBase;

constexpr double kTop = 130;
constexpr double kGap = 10;
constexpr Point kTileStep = GameInfoViewVO::kSize + Point{kGap, kGap};
/// All further games go into the second row.
constexpr std::size_t kFirstRow = 3;

void ioErrorHandler(const std::string& error) {
    trace("ioErrorHandler: " + error);
    Shell::showSpinner(false);
}

} // namespace

void MoreGames::onAddetToStage() {
    // Three steps include a gap after the last tile, which is taken off so that the visible row is
    // centred.
    imgsCont = addAt({(FlashVarsData::designWidth() - (kFirstRow * kTileStep.x - kGap)) / 2, kTop});
}

void MoreGames::update() {
    Shell::showSpinner(true);
    // The flag is set before any answer is there. After a failed load, this shows the tiles whose
    // icons did arrive, possibly none.
    if (std::exchange(asked_, true))
        return createItems();
    ContentServer::get(*this, ContentServer::kGameListPath,
                       [this](const HttpResult& answer) { completeHandler(answer); });
}

void MoreGames::clean() {
    imgsCont->releaseChildren();
}

void MoreGames::completeHandler(const HttpResult& answer) {
    if (!answer.ok)
        return ioErrorHandler(answer.error);
    auto games = readGameList(answer.body, Constants::APP_ID);
    if (!games)
        return ioErrorHandler("the list of games is malformed");
    gamesList = std::move(*games);
    loadImages();
}

void MoreGames::loadImages() {
    // The count of icons is also the index of the next game, so icons must be appended in list
    // order, one request at a time. An empty list is complete at once.
    if (gamesIcons.size() == gamesList.size())
        return createItems();
    const std::string& address = gamesList[gamesIcons.size()].imgLocationURL;
    if (address.empty())
        return ioErrorHandler("an icon has no web address");
    Runtime::current().http().get(address, guard([this](const HttpResult& answer) { imgIsLoaded(answer); }));
}

void MoreGames::imgIsLoaded(const HttpResult& answer) {
    if (!answer.ok)
        return ioErrorHandler(answer.error);
    // Decoding takes milliseconds that a frame cannot spare.
    offThread<std::optional<Bitmap>>(
        *this, [bytes = answer.body] { return Bitmap::decode(bytes); },
        [this](std::optional<Bitmap> icon) {
            if (!icon)
                return ioErrorHandler("an icon is no picture, or too large");
            gamesIcons.push_back(Texture::fromBitmap(std::move(*icon)));
            loadImages();
        });
}

void MoreGames::createItems() {
    for (std::size_t i = 0; i < gamesIcons.size(); ++i) {
        // Game 4, for example, goes to column 4 - 3 = 1 of the second row.
        const Point cell = i < kFirstRow ? Point{i, 0} : Point{i - kFirstRow, 1};
        imgsCont->addAt<GameInfoViewVO>({cell.x * kTileStep.x, cell.y * kTileStep.y}, gamesList[i],
                                        gamesIcons[i]);
    }
    Shell::showSpinner(false);
}

} // namespace gw
