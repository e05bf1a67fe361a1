#pragma once

#include "platform/display/Clip.h"
#include "ui/controls/HoverButton.h"

namespace gw {

/// The game's button: grey and untouchable while disabled, with an optional icon that plays once each
/// time it is enabled.
class UIButton : public HoverButton {
public:
    explicit UIButton(Texture up, Texture down = {}, Texture over = {});

    /// The shell's button "<stem>_unactive", pressed "<stem>_touch"; it is named after the stem.
    static Ptr<UIButton> fromShell(const std::string& stem);

    void setEnabled(bool on) override;
    /// Where the icon's centre sits.
    void setIconPosition(Point pt);
    void setAnimateIcon(Frames textures);

private:
    Ptr<Clip> animatedIcon;
    Point iconPoint;
};

} // namespace gw
