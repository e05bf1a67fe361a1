#pragma once

#include "ui/components/tabs/TabBarLayerBase.h"

namespace gw {

/// The help page that lists what each symbol pays.
class PayTable : public TabBarLayerBase {
protected:
    void onAddetToStage() override;
};

} // namespace gw
