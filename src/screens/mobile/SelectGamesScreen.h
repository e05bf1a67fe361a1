#pragma once

#include "ui/controls/UIButton.h"
#include "ui/mobile/ScreenChanger.h"

namespace gw {

/// The launcher: the first screen, and the one that "home" leads back to.
class SelectGamesScreen : public Node {
public:
    explicit SelectGamesScreen(ScreenChanger& screenChanger) : activeSCH(screenChanger) {}

protected:
    void onAddetToStage() override;

private:
    void onGameLoading();
    void onGameShowAgain();

    ScreenChanger& activeSCH;
    Ptr<Node> gameStartCont;
    Ptr<UIButton> testButton;
    Job playWatch_;
};

} // namespace gw
