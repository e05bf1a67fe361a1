#pragma once

#include "ui/UIControllerBase.h"
#include "utils/Singleton.h"

namespace gw {

class DemoMenu;
class TopLogo;

/// A plain layer of the volcano games.
using VulkanHolds = Node;

/// Builds the game screen layer by layer, and answers its bet controls.
class UIController : public UIControllerBase, public Singleton<UIController> {
public:
    UIController();

    // All at the game area's origin.
    /// Held volcanoes and the love bonus's intro figures; above that, highlights, selectors and arrows.
    Ptr<VulkanHolds> vulkanHolder, vulkanFirsts;
    Ptr<Node> girlAndManContainer;
    Ptr<Node> lianamanContainer;
    /// The bonus games' plates and prize texts.
    Ptr<Node> bigWinContainer;
    Ptr<Node> particicleSprite;

    Ptr<TopLogo> topLogo;

    void drawUI(Node& mainGameScreen);

    void setSpinButtonEnabled(bool flg = true) override;
    void setStopButtonVisible(bool flg = true) override;

    void linesPlusHandler();
    void linesMinusHandler();
    void maxBetSet();
    void LineBetPlusHandler();
    void LineBetMinusHandler();
    void denomPlusHandler();
    void denomMinusHandler();
    /// What follows every change of the line count on the game screen.
    void linesChanged(bool mute = false);

    void autoplayPressed();
    void showHelp();

private:
    void betChanged();

    Ptr<DemoMenu> dmMenu;
};

} // namespace gw
