/*
 * Builds a tiled strip with a row of menu buttons when it reaches the stage. The buttons start
 * untouchable and without actions: reinitControllersOnButtons ties them to the current game's
 * wrapper, and setEnabled lets touches in. buttons_ keeps the order of kEntries, which is how each
 * button finds its action.
 */
#include "ui/mobile/BottomNavigator.h"

#include "AssetsMobileBase.h"
#include "screens/prototype/GameFSBase.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/UIControllerBase.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

constexpr int kTileWidth = 20;
constexpr int kRowY = 12;
// Three steps of 183 put the last button at 549, leaving it 123 of this width.
constexpr int kRowWidth = 672;
constexpr int kButtonStep = 183;

struct Entry {
    const char* picture;
    void (GameFSBase::*action)();
};
constexpr std::array<Entry, 4> kEntries{{{"home", &GameFSBase::goToFirstScreen},
                                         {"settings", &GameFSBase::goToOptions},
                                         {"info", &GameFSBase::goToHelp},
                                         {"statistics", &GameFSBase::goToStats}}};

} // namespace

void BottomNavigator::onAddetToStage() {
    const int mWidth = static_cast<int>(FlashVarsData::designWidth());

    const auto background = add();
    const Texture tile = shellPicture("tiled_menu_bg");
    // The extra tile covers a remainder: a width of 1010 gives 51 tiles, which reach 1020.
    for (int i = 0; i <= mWidth / kTileWidth; ++i)
        background->addAt<Image>({i * kTileWidth, 0}, tile);
    background->flatten();

    const auto row = addAt({(mWidth - kRowWidth) / 2, kRowY});
    for (const Entry& entry : kEntries) {
        const auto button = row->addChild(UIButton::fromShell(entry.picture));
        // fromShell has named the button after its stem, so "home" becomes "menu_home".
        button->name = "menu_" + button->name;
        button->x = static_cast<double>(buttons_.size()) * kButtonStep;
        buttons_.push_back(button);
    }
    setEnabled(false);
}

void BottomNavigator::reinitControllersOnButtons() {
    GameFSBase* host = FlashVarsData::currentGameKeyChain->uiController->topLevelWrapper;
    // Requires a navigator that has been on the stage, since its buttons do not exist earlier.
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        ScreenHolderForMobileBase::navigator->buttons_[i]->triggered.connect(
            *host, [host, action = kEntries[i].action] { (host->*action)(); });
}

void BottomNavigator::setEnabled(bool flg) {
    // Unlike UIButton::setEnabled, this leaves the buttons' look unchanged.
    for (const auto& button : buttons_)
        button->touchable = flg;
}

} // namespace gw
