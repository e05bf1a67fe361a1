#include "ui/components/GameInfoViewVO.h"

#include "platform/runtime/Runtime.h"
#include "ui/controls/UIButton.h"

#include <algorithm>

namespace gw {

void GameInfoViewVO::onAddetToStage() {
    Ptr<Node> face;
    if (game_.info.empty()) {
        face = add<Image>(icon_);
        touchable = false;
    } else {
        const auto button = add<UIButton>(icon_);
        button->name = "other_game";
        button->triggered.connect(*this, [this] { onBtnPress(); });
        face = button;
    }
    const double fit = std::min(kSize.x / icon_.width, kSize.y / icon_.height);
    face->setScale(fit);
    face->moveTo((kSize - Point{icon_.width, icon_.height} * fit) * 0.5);
}

void GameInfoViewVO::onBtnPress() const {
    Runtime::current().openUrl(game_.info);
}

} // namespace gw
