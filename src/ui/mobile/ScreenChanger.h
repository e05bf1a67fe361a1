#pragma once

#include "ui/mobile/ScreenBaseVO.h"

namespace gw {

/// Holds the full-screen screens and changes between them with a cross-fade or a slide.
class ScreenChanger : public Node {
public:
    static constexpr int ANIM_CROSSFADE = 0;
    /// The new screen comes in from the right.
    static constexpr int ANIM_TO_LEFT = 1;
    static constexpr int ANIM_TO_RIGHT = 2;
    static constexpr Seconds animTime = 0.2s;

    /// Called once by the game host, when the game has been built.
    Callback isGameLoaded;

    void addScreen(const ScreenBaseVO& scrn);
    /// A change that is still under way is completed first, so the later of two wins.
    void changeScreen(int levelID, int animation = ANIM_CROSSFADE);
    /// The screen is the current one, and no change is under way.
    bool isShowing(int levelID) const { return current_ == levelID && target_ == kNone; }

private:
    static constexpr int kNone = -1;

    Node* find(int levelID) const;
    void completeChange();

    std::vector<ScreenBaseVO> screens_;
    int current_ = kNone;
    int target_ = kNone;
};

} // namespace gw
