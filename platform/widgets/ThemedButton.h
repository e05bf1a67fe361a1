#pragma once

#include "platform/display/NineSlice.h"
#include "platform/widgets/Button.h"

namespace gw {

/// A button in the theme's look, as wide as its label needs, and named by it. Where the theme shows hover,
/// the plate swells a little under the pointer.
class ThemedButton : public Button {
public:
    explicit ThemedButton(const std::string& label);

    bool hovered() const { return hovered_; }
    void setEnabled(bool on) override;

protected:
    void showPressed(bool down) override;
    void reactTo(const Touch& touch) override;

private:
    Texture raised_, sunken_;
    Ptr<NineSlice> plate_;
    bool showsHover_;
    bool down_ = false;
    bool hovered_ = false;
};

} // namespace gw
