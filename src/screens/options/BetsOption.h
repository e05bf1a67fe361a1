#pragma once

#include "ui/components/tabs/TabBarLayerBase.h"
#include "ui/controls/mobile/OptionsList.h"

namespace gw {

/// The settings page that chooses the lines, the bet per line and the denomination, and shows what they
/// come to. Each choice goes to the slot maths at once.
class BetsOption : public TabBarLayerBase {
public:
    void reinitWhenSelect() override;

protected:
    void onAddetToStage() override;

private:
    /// `apply` gets the picker's label whenever the bet may change.
    Ptr<OptionsList> addPicker(int column, std::string pickerName,
                               const std::vector<ListItemObjectVO>& entries, std::string_view first,
                               void (*apply)(const std::string&));
    void addMeters();
    void refreshTexts();

    Ptr<OptionsList> linesBar, betsBar, denomBar;
    Ptr<TextField> selectedBetTotal, selectedBetMoney, selectedCredit, selectedCash;
};

} // namespace gw
