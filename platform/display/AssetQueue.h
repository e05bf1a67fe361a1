#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Owner.h"

#include <deque>
#include <optional>

namespace gw {

/// Loads atlases and fonts over the coming frames and keeps them. Their textures are decoded on other
/// threads, and each frame copies a part of one to the GPU, so that no frame is held up and the progress
/// moves on every one.
class AssetQueue : public Owner {
public:
    /// `bytesAFrame`: what a frame copies to the GPU.
    explicit AssetQueue(std::size_t bytesAFrame = kBytesAFrame) : bytesAFrame_(bytesAFrame) {}

    void enqueue(std::string atlasName);
    /// Registered with the stage once loaded.
    void enqueueFont(std::string style);
    /// Starts on all that is queued. Reports the share of the queued bytes loaded, every step until the end;
    /// exactly 1 is reported once, at the end.
    void load(std::function<void(double)> progress);

    /// Starts on it at once, after what is loading already, unless it is there or on its way. No progress is
    /// reported for it.
    void loadAhead(std::string atlasName);
    /// Hands it over and forgets it, loaded or not: what has not come up yet is uploaded at once. Empty if it
    /// was never started.
    std::optional<Atlas> take(std::string_view name);
    /// Forgets it, loaded or not. Pictures that show keep its texture.
    void drop(std::string_view name);

    /// Null until it has been loaded.
    const Atlas* atlas(std::string_view name) const;
    /// From whichever loaded atlas holds it.
    Texture getTexture(std::string_view picture) const;
    Frames getTextures(std::string_view prefix) const;

    /// What a frame copies to the GPU: a little less than the decoding thread makes in that time.
    static constexpr std::size_t kBytesAFrame = std::size_t{1} << 20;

private:
    struct Waiting {
        std::string name;
        /// One or the other.
        std::optional<Atlas> atlas;
        std::shared_ptr<const BitmapFont> font;
        double weight = 0;
    };

    /// The share loaded after it.
    double loadSome();

    void keepLoading(std::function<void(double)> progress);

    std::size_t bytesAFrame_;
    Job loading_;
    double bytesLoaded_ = 0;
    std::vector<std::pair<std::string, bool>> queued_;
    /// Being decoded and uploaded, in the order queued.
    std::deque<Waiting> waiting_;
    std::map<std::string, Atlas, std::less<>> loaded_;
};

} // namespace gw
