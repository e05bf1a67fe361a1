#include "screens/mobile/SelectGamesScreen.h"

#include "Assets.h"
#include "AssetsMobileBase.h"
#include "screens/GameMobile.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {
constexpr double kPlayDrop = 150;
}

void SelectGamesScreen::onAddetToStage() {
    gameStartCont = add();
    GameMobile::initAtlases();

    const auto picture = gameStartCont->addAt(FlashVarsData::screen().center());
    picture->setScale(static_cast<double>(FlashVarsData::stageheight) / FlashVarsData::scaleWideHeight);
    centered(picture->add<Image>(Assets::getAtlasLoad().getTexture("grottowhelm_launch_icon")));
    testButton = centered(
        picture->addAt<UIButton>({0, kPlayDrop}, shellPicture("play_stand"), shellPicture("play_hover")));
    testButton->name = "play";
    playWatch_ = testButton->triggered.connect(*this, [this] { onGameLoading(); });
}

void SelectGamesScreen::onGameLoading() {
    playWatch_.cancel();
    const auto host = make<GameMobile>();
    host->clipRect = FlashVarsData::screen();
    host->actScreenCh = &activeSCH;
    activeSCH.addScreen({host, ScreenBaseVO::ID_GAME_MAIN});
    activeSCH.changeScreen(ScreenBaseVO::ID_GAME_MAIN);
    playWatch_ = testButton->triggered.connect(*this, [this] { onGameShowAgain(); });
}

void SelectGamesScreen::onGameShowAgain() {
    activeSCH.changeScreen(ScreenBaseVO::ID_GAME_MAIN, ScreenChanger::ANIM_TO_LEFT);
}

} // namespace gw
