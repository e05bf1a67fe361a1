#pragma once

#include "platform/widgets/Button.h"

namespace gw {

/// A row of tabs that stands, centred, on the screen's bottom. The first is selected at the start.
class TabBar : public Node {
public:
    /// Each tab has the shell's pictures "<stem>_unactive", "_touch" and "_active", and the name
    /// "tab_<stem>".
    explicit TabBar(const std::vector<std::string>& stems);

    /// Receives the index of a pressed tab.
    std::function<void(int)> tagChangeFunction = [](int) {};

protected:
    /// Neighbouring tabs overlap by this.
    static constexpr int kOverlap = 2;

    /// Centres the row on the screen, `pivot` being its middle, with its top at `top` pixels.
    void standOnBottom(double pivot, double top);

    /// The width of the row.
    int offset = 0;
    /// The height of the row, taken from the first tab.
    int panelHeight = 0;

private:
    struct Tab {
        Ptr<Button> button;
        Texture selected;
    };

    void btnPressed(int index);
    void drawActiveTab(const Tab& tab);

    std::vector<Tab> tabs_;
    Ptr<Image> actTab;
};

} // namespace gw
