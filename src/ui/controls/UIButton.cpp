/*
 * Extends the hover button with a dimmed, grey disabled look, shrinking under a press, and an icon
 * that follows the enabled state.
 */
#include "ui/controls/UIButton.h"

#include "AssetsMobileBase.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {
constexpr double kDisabledAlpha = 0.7;
constexpr double kPressedScale = 0.95;
} // namespace

UIButton::UIButton(Texture up, Texture down, Texture over)
    : HoverButton(std::move(up), std::move(down), std::move(over)) {
    // Replaces the 1 that HoverButton's constructor has just set.
    alphaWhenDisabled = kDisabledAlpha;
    scaleWhenDown = kPressedScale;
}

Ptr<UIButton> UIButton::fromShell(const std::string& stem) {
    auto button = make<UIButton>(shellPicture(stem + "_unactive"), shellPicture(stem + "_touch"));
    button->name = stem;
    return button;
}

void UIButton::setEnabled(bool on) {
    HoverButton::setEnabled(on);
    if (animatedIcon) {
        animatedIcon->visible = on;
        // Each call with true restarts the icon, even if the button was enabled already.
        if (on)
            animatedIcon->restart();
        else
            animatedIcon->pause();
    }
    greyed = !on;
    touchable = on;
}

void UIButton::setIconPosition(Point pt) {
    iconPoint = pt;
    if (animatedIcon)
        animatedIcon->moveTo(pt);
}

void UIButton::setAnimateIcon(Frames textures) {
    discard(animatedIcon);
    // The icon takes the remembered point, so setIconPosition may come before or after this call.
    // It stands still until the next setEnabled(true).
    animatedIcon = centered(face().addAt<Clip>(iconPoint, std::move(textures), Play::Still));
}

} // namespace gw
