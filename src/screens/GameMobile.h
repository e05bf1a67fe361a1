#pragma once

#include "platform/display/Image.h"
#include "screens/prototype/GameFSBase.h"

namespace gw {

class DragonFly;
class Game;
class ProgressBar;
class RootScreen;
class ScreenChanger;

/// The game host. It shows the loading view, then builds the game screen and the side panel, and from
/// then on leads between them and the launcher.
class GameMobile : public GameFSBase {
public:
    /// The shell's screen changer; set before the host is added to it.
    ScreenChanger* actScreenCh = nullptr;

    /// Builds the background's atlas, and the model, ahead of time.
    static void initAtlases();

    void changeBG(int val) override;
    void animateSomeObject() override;
    void goToHelp() override;
    void goToOptions() override;
    void goToGame() override;
    void goToFirstScreen() override;
    void goToShare() override;
    void goToStats() override;
    bool isGameInFront() const override;

protected:
    void onAddetToStage() override;

private:
    Ptr<Image> addBackground(std::string_view picture);
    void onProgress(double ratio);
    void buildGame();
    /// Closes the menu and brings the host in, if the launcher shows, and then the page.
    Tween openFromMenu(int page);
    Tween slidePanelIn(int page);

    Ptr<Node> backgrounds_;
    Ptr<Image> night_;
    Ptr<Node> loadingView_;
    Ptr<ProgressBar> progress_;
    Ptr<Game> game_;
    Ptr<DragonFly> dragonFly_;
    Ptr<RootScreen> panel_;
    /// The game has faded in.
    bool gameShown_ = false;
    /// The side panel is in, or on its way in.
    bool panelIn_ = false;
};

} // namespace gw
