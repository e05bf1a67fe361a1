#pragma once

#include "platform/display/AssetQueue.h"
#include "utils/Singleton.h"

#include <optional>

namespace gw {

/// The pictures of the love bonus. They are large, so each bonus loads them and they are released after it.
class AssetsLove : public Singleton<AssetsLove> {
public:
    /// Loads the atlases over the coming frames, then calls `alg`; wrap it in Owner::guard.
    static void initAssets(Callback alg);
    static void cleanLoveAtlases() { getInstance().queue_.reset(); }
    static bool isLoaded() { return getInstance().queue_.has_value(); }

    // Only between those two.
    static Texture getTexture(std::string_view name) { return queue().getTexture(name); }
    static Frames getTextures(std::string_view prefix) { return queue().getTextures(prefix); }

private:
    static const AssetQueue& queue() { return getInstance().queue_.value(); }

    std::optional<AssetQueue> queue_;
};

} // namespace gw
