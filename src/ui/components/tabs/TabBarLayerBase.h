#pragma once

#include "platform/display/Node.h"

namespace gw {

/// A 1024 x 560 page. Placed at the screen's centre and scaled like everything else, it spans the
/// screen's width, with `baseCont` as the centred box.
class TabBarLayerBase : public Node {
public:
    TabBarLayerBase();

    static constexpr int layerWith = 1024;
    static constexpr int layerHeight = 560;

    const Ptr<Node> baseCont = add();

    /// Runs when the page becomes the visible one.
    virtual void reinitWhenSelect() {}
};

} // namespace gw
