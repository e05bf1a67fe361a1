#pragma once

#include "platform/display/Node.h"
#include "platform/display/Texture.h"

namespace gw {

/// A picture stretched to any size with its corners left as they are.
class NineSlice : public Node {
public:
    NineSlice(Texture picture, double cornerSize, Point stretchedSize)
        : texture(std::move(picture)), size(stretchedSize), corner_(cornerSize) {}

    Texture texture;
    Point size;

protected:
    Rect contentRect() const override { return {0, 0, size.x, size.y}; }
    void paint(Painter& painter) const override;

private:
    double corner_;
};

} // namespace gw
