#pragma once

#include "AtlasShelf.h"
#include "objects/vo/UIOptionsVO.h"

namespace gw {

/// The pictures and texts of the machine itself: control bars, win meter, double-up.
struct AssetsBase {
    static constexpr const char* TTL_WIN = "TOTAL WIN:    ";
    static constexpr const char* INS_COIN = "START NEW GAME";
    static constexpr const char* GME_BRIP = "BONUS REELS IN PLAY";

    static const Atlas& getAtlasUIButton() { return AtlasShelf::get("buttons"); }
    static const Atlas& getAtlasUIButtonMobile() { return AtlasShelf::get("buttons_mobile"); }
    static const Atlas& getAtlasUIButtonMobileSmall() { return AtlasShelf::get("buttons_mobile_small"); }
    static const Atlas& getAtlasBigWin() { return AtlasShelf::get("bigwin"); }
    static const Atlas& getAtlasRisk() { return AtlasShelf::get("risk"); }

    /// The mobile buttons in the size that the player has chosen.
    static const Atlas& chosenMobileButtons() { return AtlasShelf::get(chosenMobileButtonsName()); }
    static const char* chosenMobileButtonsName() {
        return UIOptionsVO::currentType == UIOptionsVO::LITTLE_MOBILE_UI ? "buttons_mobile_small"
                                                                         : "buttons_mobile";
    }
};

} // namespace gw
