#pragma once

#include "platform/services/AdvertClient.h"
#include "ui/controls/UIButton.h"
#include "ui/mobile/ScreenChanger.h"

namespace gw {

class BuyCredits;
class CreditUpdater;
class MoreGames;

/// The launcher: the first screen, and the one that "home" leads back to. It switches in place between the
/// start view, the coin store, the terms and the maker's other games.
class SelectGamesScreen : public Node {
public:
    explicit SelectGamesScreen(ScreenChanger& screenChanger) : activeSCH(screenChanger) {}

protected:
    void onAddetToStage() override;

private:
    void buildStartView();
    void buildCoinBar();
    void buildTermsView();
    void buildTopBar();
    Ptr<UIButton> addButton(Ptr<UIButton> button, Callback pressed);

    void startBanner();
    void closeBanner();

    void showView(const Ptr<Node>& view);
    void showLouncher();
    void showBuyCoinsCont();
    void showTermsCont();
    void showMoreGames();

    void onGameLoading();
    void onGameShowAgain();

    ScreenChanger& activeSCH;
    Ptr<Node> gameStartCont, moneyBuyCont, disclaimerCont, moreGamesCont;
    Ptr<UIButton> testButton, backBtn, disclaimerBtn, moreGamesBtn, exitBtn;
    Ptr<CreditUpdater> getBonusComp;
    Ptr<BuyCredits> buyCreditCont;
    Ptr<MoreGames> moreGames;
    Job playWatch_;

    std::unique_ptr<AdvertClient> advert_;
    Ptr<Node> bannerPlace_;
    JobList bannerWatches_;
};

} // namespace gw
