#pragma once

#include "platform/widgets/Button.h"

namespace gw {

/// A button with a look for the pointer being over it. Disabled, it looks no different.
class HoverButton : public Button {
public:
    explicit HoverButton(Texture up, Texture down = {}, Texture over = {});

    static constexpr const char* EVENT_CLICK = "hoverButtonClick";
    /// A touch that began on the button has ended, wherever.
    Signal<> hoverButtonClick;

    const Texture& overState() const { return mOverState; }
    void setOverState(Texture look) { mOverState = std::move(look); }
    void setUpState(Texture look) override;
    void setEnabled(bool on) override;

private:
    void onTouch(const Touch& touch);

    Texture mUpState;
    Texture mOverState;
};

} // namespace gw
