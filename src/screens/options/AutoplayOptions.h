#pragma once

#include "ui/components/tabs/TabBarLayerBase.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/mobile/OptionsList.h"
#include "ui/controls/mobile/TextInputMobile.h"
#include "ui/controls/mobile/ToggleSwitchMobile.h"

namespace gw {

/// The settings page that switches autoplay on and off, and edits its stop rules and its rounds.
class AutoplayOptions : public TabBarLayerBase {
public:
    void reinitWhenSelect() override;

protected:
    void onAddetToStage() override;

private:
    Ptr<UIButton> addSwitchFace(const std::string& stem);
    void addRuleCaption(int row, std::string_view caption);
    Ptr<ToggleSwitchMobile> addSwitchRule(int row, std::string_view caption, std::string ruleName,
                                          bool& rule);
    Ptr<TextInputMobile> addNumberRule(int row, std::string_view caption, std::string ruleName);
    void readNumbers();

    /// The switch's faces: autoplay is on, and it is off.
    Ptr<UIButton> onOffBtn, onOffBtnOff;
    /// Holds all the rest; grey and untouchable while autoplay is off.
    Ptr<Node> disabledSprite;
    Ptr<ToggleSwitchMobile> anyWinOnOff, freesOnOff;
    Ptr<TextInputMobile> winExcseed, creditDecreased, creditIncreased;
    Ptr<OptionsList> autoRoundsBar;
};

} // namespace gw
