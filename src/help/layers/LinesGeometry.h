#pragma once

#include "ui/components/tabs/TabBarLayerBase.h"

namespace gw {

/// The help page that draws every payline.
class LinesGeometry : public TabBarLayerBase {
protected:
    void onAddetToStage() override;
};

} // namespace gw
