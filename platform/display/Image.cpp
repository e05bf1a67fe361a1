/*
 * Hands the node's current texture and tint to the painter whenever the node is painted.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace gw {

void Image::paint(Painter& painter) const {
    painter.draw(texture, tint);
}

} // namespace gw
