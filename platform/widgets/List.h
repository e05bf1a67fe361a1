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

    /// The row under the pointer, where the theme shows hover.
    int hoveredIndex() const { return hovered_; }

protected:
    void reactTo(const Touch& touch) override;

private:
    void hover(int index);

    Ptr<Node> highlight_;
    /// Null where the theme shows no hover.
    Ptr<Node> hoverBar_;
    int hovered_ = kNone;
    std::vector<std::string> items_;
    int selected_ = kNone;
};

} // namespace gw
