#pragma once

#include "screens/prototype/ScreenHolderForMobileBase.h"

namespace gw {

/// One of the side panel's pages. It is laid out in screen coordinates.
class PanelPage : public ScreenHolderForMobileBase {
protected:
    /// Puts one of the shell's pictures at the top of the screen, centred.
    Ptr<Node> addTitle(std::string_view picture);
};

} // namespace gw
