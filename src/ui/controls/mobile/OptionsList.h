#pragma once

#include "objects/vo/ListItemObjectVO.h"
#include "platform/display/TextField.h"
#include "platform/widgets/List.h"

namespace gw {

/// A value picker that looks like a small reel, with the chosen value in a label above it.
class OptionsList : public Node {
public:
    static constexpr double kWidth = 145;

    explicit OptionsList(const std::vector<ListItemObjectVO>& dp, std::string_view text = "");

    Ptr<TextField> selectedLbl;
    /// Runs after each selection, the player's or one made by code.
    Callback onChangeFunction = [] {};

    /// Clears the selection and sets the label.
    void setTopText(std::string_view str);
    /// Selects the entry with the same text, if there is one.
    void changeSelectedItem(const ListItemObjectVO& si);

protected:
    void onAddetToStage() override;

private:
    void onSelection();

    Ptr<List> list;
};

} // namespace gw
