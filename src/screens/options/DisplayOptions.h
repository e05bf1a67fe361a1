#pragma once

#include "screens/options/DisplayPreview.h"
#include "ui/components/tabs/TabBarLayerBase.h"
#include "ui/controls/mobile/ToggleSwitchMobile.h"

namespace gw {

/// The settings page that chooses which buttons the mobile bar shows, and their size. Each change acts on
/// the game screen and is saved at once.
class DisplayOptions : public TabBarLayerBase {
protected:
    void onAddetToStage() override;

private:
    /// Adds a switch under a caption of two lines, all centred on `top`.
    Ptr<ToggleSwitchMobile> addSwitch(Point top, std::string switchName, std::string_view firstLine,
                                      std::string_view secondLine, bool on, std::function<void(bool)> set);

    Ptr<DisplayPreview> mainImg;
};

} // namespace gw
