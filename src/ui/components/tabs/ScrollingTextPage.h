#pragma once

#include "platform/widgets/ScrollContainer.h"
#include "ui/components/tabs/TabBarLayerBase.h"

#include <initializer_list>

namespace gw {

/// A page that is one scrolling column of headings, lines and pictures. Each item is put at the running
/// height, which then grows by the item's `step`; a short or negative step lets lines start beside a picture.
class ScrollingTextPage : public TabBarLayerBase {
public:
    ScrollingTextPage();

    /// Reaches from the page's left edge to the screen's right edge.
    const Ptr<ScrollContainer> _container;

protected:
    void addHeading(std::string_view text);
    /// Lines that were broken by hand. `step` follows the last of them.
    void addLines(std::initializer_list<std::string_view> lines, int step, int indent = 0);
    void addPicture(const Texture& picture, double scale, int step, int indent = 0);
    void addToCont(const Ptr<Node>& item, int step, int indent = 0);

    /// The column; flatten it once it is complete.
    const Ptr<Node> imgCont;

private:
    /// Unseen; it lets the last line scroll clear of the page's edge.
    Ptr<Node> bottomMargin_;
    int yOffset = 10;
};

} // namespace gw
