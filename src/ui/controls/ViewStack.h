#pragma once

#include "ui/components/tabs/TabBarLayerBase.h"

namespace gw {

/// Pages of which one shows at a time, with a short fade between them.
class ViewStack : public Node {
public:
    Ptr<TabBarLayerBase> activeLayer;

    void addStack(const Ptr<TabBarLayerBase>& obj);
    /// A number without a page shows page 0.
    void showLayer(int layerNum);

private:
    void showNext();

    std::vector<Ptr<TabBarLayerBase>> layerList;
    int nextLayerNum = 0;
};

} // namespace gw
