#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace gw {

/// Shows a picture with its top-left corner at the node's origin.
class Image : public Node {
public:
    explicit Image(Texture picture = {}) : texture(std::move(picture)) {}

    Texture texture;
    Color tint = kWhite;

protected:
    Rect contentRect() const override { return {0, 0, texture.width, texture.height}; }
    void paint(Painter& painter) const override;
};

} // namespace gw
