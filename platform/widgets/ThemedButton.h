#pragma once

#include "platform/display/NineSlice.h"
#include "platform/widgets/Button.h"

namespace gw {

/// A button in the theme's look, as wide as its label needs, and named by it.
class ThemedButton : public Button {
public:
    explicit ThemedButton(const std::string& label);

protected:
    void showPressed(bool down) override;

private:
    Texture raised_, sunken_;
    Ptr<NineSlice> plate_;
};

} // namespace gw
