/*
 * Fills the tile once it is added to the stage: without a link the icon is a plain picture that
 * takes no touches, otherwise a button.
 */
#include "ui/components/GameInfoViewVO.h"

#include "platform/runtime/Runtime.h"
#include "ui/controls/UIButton.h"

namespace gw {

void GameInfoViewVO::onAddetToStage() {
    if (game_.info.empty()) {
        add<Image>(icon_);
        touchable = false;
        return;
    }
    const auto button = add<UIButton>(icon_);
    button->name = "other_game";
    button->triggered.connect(*this, [this] { onBtnPress(); });
}

void GameInfoViewVO::onBtnPress() const {
    Runtime::current().openUrl(game_.info);
}

} // namespace gw
