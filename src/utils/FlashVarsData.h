#pragma once

#include "platform/runtime/Geometry.h"

#include <map>
#include <string>

namespace gw {

struct GameControlChainsVO;

/// The device and the layout chosen for it. Main fills it at start; everyone else reads it.
struct FlashVarsData {
    static constexpr int OS_WEB = 0;
    static constexpr int OS_AIR = 1;
    static constexpr int OS_ANDROID = 2;
    static constexpr int OS_IOS = 3;

    static constexpr int UI_WEB = 0;
    static constexpr int UI_MOBILE = 1;

    static constexpr int scaleWideHeight = 725;
    static constexpr int scale43Height = 768;
    static constexpr double initMoney = 1500;

    /// The start parameters.
    static inline std::map<std::string, std::string> dataObject;
    /// The device's full screen, in pixels.
    static inline int stagewidth = 0;
    static inline int stageheight = 0;
    /// Null until the game screen exists.
    static inline GameControlChainsVO* currentGameKeyChain = nullptr;
    static inline int currentOS = OS_WEB;
    static inline int currentUIType = UI_WEB;
    /// Pixels to the design unit, on both axes.
    static inline double scaleYState = 1;

    static bool isDesktop() { return currentOS == OS_WEB; }
    static bool isMobileUI() { return currentUIType == UI_MOBILE; }
    static Rect screen() { return {0, 0, stagewidth, stageheight}; }
    /// The screen's width in design units.
    static double designWidth() { return stagewidth / scaleYState; }

    static void reset() {
        dataObject.clear();
        stagewidth = stageheight = 0;
        currentGameKeyChain = nullptr;
        currentOS = OS_WEB;
        currentUIType = UI_WEB;
        scaleYState = 1;
    }
};

} // namespace gw
