#pragma once

#include "screens/PanelPage.h"

namespace gw {

class HelpScreen;
class OptionsScreen;
class ShareScreen;
class StatScreen;

/// The side panel, which slides in over the game with one of its four pages.
class RootScreen : public Node {
public:
    static constexpr int OPT_SCR = 1;
    static constexpr int HELP_SCR = 2;
    static constexpr int SHARE_SCR = 3;
    static constexpr int STATS_SCR = 4;

    RootScreen();

    /// Where the game host parks it: never less than a screen's width away.
    const int fullWidth;

    /// Fades over to a page, which takes touches once it is fully there.
    void loadScreen(int type);

protected:
    void onAddetToStage() override;

private:
    /// Adds a page, transparent and untouchable.
    template <typename Page, typename... Args>
    Ptr<Page> addPage(Args&&... args) {
        auto page = contSprite->add<Page>(std::forward<Args>(args)...);
        page->alpha = 0;
        page->touchable = false;
        return page;
    }
    static void toGameHandler();
    void showNewScreen();
    void getFocusOnScreen();

    Ptr<Node> contSprite;
    Ptr<HelpScreen> hs;
    Ptr<OptionsScreen> os;
    Ptr<ShareScreen> ss;
    Ptr<StatScreen> stat;
    Ptr<PanelPage> activePart;
    int currentType = HELP_SCR;
};

} // namespace gw
