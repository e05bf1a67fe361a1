#pragma once

#include "platform/display/Node.h"

namespace gw {

class TabBarLayerBase;

/// The game's four help pages. The game screen makes them; the help screen arranges them.
struct GameUniversalAddons {
    Ptr<TabBarLayerBase> helpRules;
    Ptr<TabBarLayerBase> helpFeatures;
    Ptr<TabBarLayerBase> linesGeometry;
    Ptr<TabBarLayerBase> payTables;
};

} // namespace gw
