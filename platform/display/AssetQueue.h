#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Owner.h"

namespace gw {

/// Loads atlases over the coming frames, one to a frame, and keeps them.
class AssetQueue : public Owner {
public:
    void enqueue(std::string atlasName);
    /// Reports the share of the queued bytes loaded so far; exactly 1 is reported once, at the end.
    void load(std::function<void(double)> progress);

    /// Null until it has been loaded.
    const Atlas* atlas(std::string_view name) const;
    /// From whichever loaded atlas holds it.
    Texture getTexture(std::string_view picture) const;
    Frames getTextures(std::string_view prefix) const;

private:
    /// The share loaded after it.
    double loadNext();

    Job loading_;
    double bytesLoaded_ = 0;
    std::vector<std::string> waiting_;
    std::map<std::string, Atlas, std::less<>> loaded_;
};

} // namespace gw
