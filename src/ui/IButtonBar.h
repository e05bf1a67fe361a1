#pragma once

#include "ui/controls/UIButton.h"

namespace gw {

/// A control bar. It puts its controls into the UI controller's slots and holds no game logic.
class IButtonBar : public Node {
public:
    /// Rebuilds the buttons that the display options configure.
    virtual void redrawConfiguredButtons() {}
    /// Shows spin or one of the autoplay buttons, by the state of autoplay.
    void autoPlayIsOn();
    /// Sets the visibility of both autoplay buttons.
    void autoplayIsHide(bool flg);
    /// Hides the buttons for a screenshot, or shows them again.
    virtual void setUIhide(bool /*flg*/) {}

protected:
    /// Connects the buttons that both bars have, and gives them their first states.
    void wireMainButtons(const Rect& roundsBox);
    void refreshMetersSoon();

    template <typename Target>
    void onPress(Button& button, void (Target::*action)(), Target& target) {
        button.triggered.connect(*this, [action, &target] { (target.*action)(); });
    }
};

} // namespace gw
