#pragma once

#include "platform/render/TexturePage.h"
#include "platform/runtime/Geometry.h"

#include <vector>

namespace gw {

/// A picture: a rectangle of a texture page, which it keeps alive. An empty one draws nothing.
struct Texture {
    std::shared_ptr<const TexturePage> page;
    /// The texels, with the transparent margins trimmed away.
    Rect region;
    /// Where those texels lie in the whole picture, in design units.
    Rect placed;
    /// The whole picture, in design units.
    double width = 0;
    double height = 0;
    bool opaque = false;
    /// A large rectangle of its page's texels that are all opaque, or nothing: what it hides when it is not.
    Rect opaqueInside;

    explicit operator bool() const { return page != nullptr; }
    friend bool operator==(const Texture&, const Texture&) = default;

    /// One design unit to a pixel.
    static Texture fromBitmap(Bitmap bitmap);
    /// The same, keeping the pixels rather than a copy of them. Empty if they are.
    static Texture fromBitmap(std::shared_ptr<const Bitmap> pixels);
    /// A picture of `density` pixels to the design unit whose pixels are only made if it is ever drawn.
    static Texture deferred(double width, double height, double density,
                            std::function<Bitmap(int pixelWidth, int pixelHeight)> pixels);
};

/// When a baked texture goes to the GPU: as it is loaded; when it is first drawn, having been decoded in the
/// background meanwhile; or a little in each frame, as the background decodes it (see Atlas::uploadSome).
enum class Upload { Now, Later, InSteps };

using Frames = std::vector<Texture>;

} // namespace gw
