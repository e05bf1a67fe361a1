#pragma once

#include "ui/components/tabs/ScrollingTextPage.h"

namespace gw {

/// The help page on the controls and on how wins are paid.
class RulesGlobal : public ScrollingTextPage {
protected:
    void onAddetToStage() override;
};

} // namespace gw
