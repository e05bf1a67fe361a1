/*
 * Builds four views that lie on top of each other and stay on the display tree, and the coin bar
 * and buttons that they share; `showView` picks the view that is seen and touched. The order of
 * building matters: later nodes cover earlier ones, the banner is measured against the Terms
 * button, and `showView` needs all of them. The first press of Play makes the game screen, and the
 * banner is closed when the game has loaded; later presses only go back to that screen.
 */
#include "screens/mobile/SelectGamesScreen.h"

#include "Assets.h"
#include "AssetsMobileBase.h"
#include "achieve/AchievementsController.h"
#include "achieve/CurrentLevelMini.h"
#include "filestorage/SaveController.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/HouseAdvert.h"
#include "screens/BuyCredits.h"
#include "screens/Disclaimer.h"
#include "screens/GameMobile.h"
#include "screens/MoreGames.h"
#include "screens/PanelPage.h"
#include "ui/mobile/CreditUpdater.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

using Shell = ScreenHolderForMobileBase;

/// From the Back button's top right corner.
constexpr Point kBadgeGap{2, 0};
constexpr double kPlayDrop = 150;
constexpr double kBandOpacity = 0.7;
/// In pixels.
constexpr double kExitGap = 20;
/// The banner stays to the right of the longest rank name, and to the left of the Terms button.
constexpr double kBannerLeftLimit = 420;
constexpr double kBannerMargin = 10;

/// Takes a node from design units to the screen's pixels.
template <typename T>
Ptr<T> scaled(Ptr<T> node) {
    node->setScale(FlashVarsData::scaleYState);
    return node;
}

} // namespace

void SelectGamesScreen::onAddetToStage() {
    const auto addView = [this](const char* viewName) {
        auto view = add();
        view->name = viewName;
        return view;
    };
    gameStartCont = addView("start_view");
    moneyBuyCont = addView("store_view");
    disclaimerCont = addView("terms_view");
    moreGamesCont = addView("more_games_view");
    GameMobile::initAtlases();

    buildStartView();
    buildCoinBar();
    buyCreditCont = scaled(moneyBuyCont->add<BuyCredits>());
    buildTermsView();

    moreGamesBtn = addButton(make<UIButton>(shellPicture("more_games_touch")), [this] { showMoreGames(); });
    moreGamesBtn->name = "more_games";
    moreGamesBtn->moveTo({FlashVarsData::stagewidth - moreGamesBtn->width(),
                          (FlashVarsData::stageheight - moreGamesBtn->height()) / 2});
    // The band goes in first, so that it lies behind the page.
    PanelPage::addBand(*moreGamesCont, kBandOpacity);
    moreGames = scaled(moreGamesCont->add<MoreGames>());

    buildTopBar();
    startBanner();
    showView(gameStartCont);
}

void SelectGamesScreen::buildStartView() {
    const auto picture = gameStartCont->addAt(FlashVarsData::screen().center());
    // The cast keeps the fraction of the scale even if both heights are whole numbers.
    picture->setScale(static_cast<double>(FlashVarsData::stageheight) / FlashVarsData::scaleWideHeight);
    centered(picture->add<Image>(Assets::getAtlasLoad().getTexture("grottowhelm_launch_icon")));
    // A child of the scaled picture, so the drop of 150 grows and shrinks with the icon.
    testButton = centered(
        picture->addAt<UIButton>({0, kPlayDrop}, shellPicture("play_stand"), shellPicture("play_hover")));
    testButton->name = "play";
    playWatch_ = testButton->triggered.connect(*this, [this] { onGameLoading(); });
}

void SelectGamesScreen::buildCoinBar() {
    const double top = FlashVarsData::stageheight - CreditUpdater::kSize.y * FlashVarsData::scaleYState;
    getBonusComp = scaled(addAt<CreditUpdater>({FlashVarsData::screen().center().x, top}));
    // The pivot is in design units, before scaling; at half the width it centres the bar on the x
    // given above.
    getBonusComp->pivotX = CreditUpdater::kSize.x / 2;
    getBonusComp->buyCoinsHandler = [this] { showBuyCoinsCont(); };
    SaveController::getInstance()->currentMoneyPicker = getBonusComp;
}

void SelectGamesScreen::buildTermsView() {
    // The large layout raises the band but not the page, whose text must not run out below it.
    const auto band = PanelPage::addBand(*disclaimerCont, kBandOpacity);
    disclaimerCont->clipRect = Rect{0, 0, band->size.x, band->y + band->size.y};

    const Point centre = FlashVarsData::screen().center();
    PanelPage::addTitle(*disclaimerCont, "terms_big_title")->x = centre.x;
    scaled(disclaimerCont->addAt<Disclaimer>(centre));
}

void SelectGamesScreen::buildTopBar() {
    backBtn = addButton(UIButton::fromShell("back"), [this] { showLouncher(); });

    // The button's width already includes its scale, while the gap is in design units and has to
    // be multiplied.
    const auto levelMini =
        addAt<CurrentLevelMini>(Point{backBtn->width(), 0} + kBadgeGap * FlashVarsData::scaleYState);
    levelMini->setScale(FlashVarsData::scaleYState);
    AchievementsController::getInstance().currentMiniLevel = levelMini;

    disclaimerBtn = addButton(UIButton::fromShell("terms"), [this] { showTermsCont(); });
    disclaimerBtn->x = FlashVarsData::stagewidth - disclaimerBtn->width();
    // On iOS there is no Exit button: `exitBtn` stays null, and Terms keeps the corner.
    if (FlashVarsData::currentOS == FlashVarsData::OS_IOS)
        return;
    exitBtn = addButton(UIButton::fromShell("exit"), Shell::exitAlertShow);
    exitBtn->x = FlashVarsData::stagewidth - exitBtn->width();
    // On a stage 1000 wide, with Terms 100 and Exit 60 wide, Exit stands at 940 and Terms moves
    // from 900 to 820, which leaves 20 pixels between them.
    disclaimerBtn->x -= exitBtn->width() + kExitGap;
}

Ptr<UIButton> SelectGamesScreen::addButton(Ptr<UIButton> button, Callback pressed) {
    // Connected first, as the next line moves the pointer away.
    button->triggered.connect(*this, std::move(pressed));
    return scaled(addChild(std::move(button)));
}

void SelectGamesScreen::startBanner() {
    // Above the screens, as the banner stays while the game loads. On a narrow screen it shrinks.
    const double left = kBannerLeftLimit * FlashVarsData::scaleYState;
    // With a scale of 1 and the Terms button at 600, the room is 600 - 10 - 420 = 170. A wider
    // banner shrinks to 170, and its centre goes no further left than 420 + 85 = 505. If there is
    // no room at all, the clamp gives 0 rather than a negative width.
    const double room = disclaimerBtn->x - kBannerMargin * FlashVarsData::scaleYState - left;
    const double width = std::clamp(room, 0.0, AdvertClient::kStandardBanner.x * FlashVarsData::scaleYState);
    bannerPlace_ =
        adopt(Shell::mainLayer->addAt({std::max(FlashVarsData::screen().center().x, left + width / 2), 0}));
    bannerPlace_->setScale(width / AdvertClient::kStandardBanner.x);

    advert_ = std::make_unique<HouseAdvert>(bannerPlace_, AtlasShelf::get(HouseAdvert::kAtlas));
    // Without support the client is kept all the same, since `closeBanner` uses it without asking.
    if (!advert_->isSupported())
        return;
    advert_->setUnitId(Runtime::current().settings().advertUnit);
    bannerWatches_.add(advert_->bannerReceived.connect(*this, [] { trace("banner received"); }));
    bannerWatches_.add(advert_->bannerDismissed.connect(*this, [] { trace("banner dismissed"); }));
    advert_->showBanner(AdvertClient::kStandardBanner, AdvertClient::Position::TopCentre);
}

void SelectGamesScreen::closeBanner() {
    // The watches go first, so that hiding the banner is not traced as a dismissal.
    bannerWatches_.cancelAll();
    advert_->hideBanner();
    advert_->dispose();
    advert_.reset();
}

void SelectGamesScreen::showView(const Ptr<Node>& view) {
    // The views not shown are made transparent and untouchable rather than removed, so nothing has
    // to be rebuilt when they return.
    for (const auto& layer : {gameStartCont, moneyBuyCont, disclaimerCont, moreGamesCont}) {
        layer->touchable = layer == view;
        layer->alpha = layer == view ? 1 : 0;
    }
    backBtn->visible = view != gameStartCont;
    moreGamesBtn->visible = view == gameStartCont;
    disclaimerBtn->visible = getBonusComp->visible = view == gameStartCont || view == moneyBuyCont;
    // The title of the terms stands where the banner hangs.
    bannerPlace_->visible = view != disclaimerCont;

    if (view != moneyBuyCont)
        getBonusComp->setBuyBtnEnabled();
    if (view != gameStartCont)
        buyCreditCont->updatePurchasesData();
}

void SelectGamesScreen::showLouncher() {
    showView(gameStartCont);
    // Back leads here from every view, so this also runs when the other games were not opened.
    moreGames->clean();
}

void SelectGamesScreen::showBuyCoinsCont() {
    showView(moneyBuyCont);
}

void SelectGamesScreen::showTermsCont() {
    showView(disclaimerCont);
}

void SelectGamesScreen::showMoreGames() {
    showView(moreGamesCont);
    moreGames->update();
}

void SelectGamesScreen::onGameLoading() {
    // After the first press, Play is tied to `onGameShowAgain`, so the game screen is made and
    // registered once.
    playWatch_.cancel();
    const auto host = make<GameMobile>();
    host->clipRect = FlashVarsData::screen();
    host->actScreenCh = &activeSCH;
    activeSCH.addScreen({host, ScreenBaseVO::ID_GAME_MAIN});
    // Set before the change of screen, so that it is in place however soon the game reports that
    // it has loaded.
    activeSCH.isGameLoaded = guard([this] { closeBanner(); });
    activeSCH.changeScreen(ScreenBaseVO::ID_GAME_MAIN);
    playWatch_ = testButton->triggered.connect(*this, [this] { onGameShowAgain(); });
}

void SelectGamesScreen::onGameShowAgain() {
    activeSCH.changeScreen(ScreenBaseVO::ID_GAME_MAIN, ScreenChanger::ANIM_TO_LEFT);
}

} // namespace gw
