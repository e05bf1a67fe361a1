#pragma once

#include "ui/controls/UIButton.h"

#include <array>

namespace gw {

/// The bottom menu: home, settings, help and statistics.
class BottomNavigator : public Node {
public:
    /// In design units.
    static constexpr int mHeight = 123;

    /// Wires the buttons to the game host; until then they do nothing.
    static void reinitControllersOnButtons();
    void setEnabled(bool flg);

protected:
    void onAddetToStage() override;

private:
    std::vector<Ptr<UIButton>> buttons_;
};

} // namespace gw
