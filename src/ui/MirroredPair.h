#pragma once

#include "platform/display/Image.h"

namespace gw {

/// A picture and its mirror image to the right of it, in one batch. The origin is the top of their seam.
class MirroredPair : public Node {
public:
    explicit MirroredPair(const Texture& leftHalf) {
        addAt<Image>({-leftHalf.width, 0}, leftHalf);
        addAt<Image>({leftHalf.width, 0}, leftHalf)->scaleX = -1;
    }
};

} // namespace gw
