#pragma once

#include "platform/display/Quad.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"

namespace gw {

/// One of the side panel's pages. It is laid out in screen coordinates. The launcher's views borrow its
/// title and its band.
class PanelPage : public ScreenHolderForMobileBase {
public:
    /// Puts one of the shell's pictures at the top of the screen, centred.
    static Ptr<Node> addTitle(Node& parent, std::string_view picture);
    /// Puts the dark band on which pages lie across the screen.
    static Ptr<Quad> addBand(Node& parent, double opacity);
    /// How far above the screen's middle the band stands, in pixels.
    static double bandRise();
};

} // namespace gw
