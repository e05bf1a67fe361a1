#pragma once

#include "platform/widgets/ScrollContainer.h"

namespace gw {

/// A scrolling column of centred texts, one of which may be selected. Each row is named by its text.
class List : public ScrollContainer {
public:
    List(double viewWidth, double viewHeight, std::vector<std::string> items);

    /// The selection has changed, by the player or by code.
    Signal<> changed;

    static constexpr int kNone = -1;
    const std::vector<std::string>& items() const { return items_; }
    int selectedIndex() const { return selected_; }
    /// Also scrolls the row into view.
    void select(int index);

private:
    Ptr<Node> highlight_;
    std::vector<std::string> items_;
    int selected_ = kNone;
};

} // namespace gw
