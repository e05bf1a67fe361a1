#include "platform/display/AssetQueue.h"

#include <algorithm>

namespace gw {
namespace {

/// Never nothing, so that progress rises with every atlas.
double weight(std::string_view atlasName) {
    return static_cast<double>(std::max<std::size_t>(1, Atlas::packedSize(atlasName)));
}

} // namespace

void AssetQueue::enqueue(std::string atlasName) {
    waiting_.push_back(std::move(atlasName));
}

void AssetQueue::load(std::function<void(double)> progress) {
    loading_.cancel();
    bytesLoaded_ = 0;
    loading_ = everyFrame([this, progress = std::move(progress)](double) {
        const double share = loadNext();
        if (waiting_.empty())
            loading_.cancel();
        if (progress)
            progress(share);
    });
}

double AssetQueue::loadNext() {
    if (waiting_.empty())
        return 1;
    const std::string name = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    loaded_.try_emplace(name, name);
    bytesLoaded_ += weight(name);

    double total = bytesLoaded_;
    for (const std::string& other : waiting_)
        total += weight(other);
    return bytesLoaded_ / total;
}

const Atlas* AssetQueue::atlas(std::string_view name) const {
    const auto found = loaded_.find(name);
    return found == loaded_.end() ? nullptr : &found->second;
}

Texture AssetQueue::getTexture(std::string_view picture) const {
    for (const auto& [name, atlas] : loaded_)
        if (atlas.has(picture))
            return atlas.getTexture(picture);
    return Atlas::missingPicture(picture);
}

Frames AssetQueue::getTextures(std::string_view prefix) const {
    for (const auto& [name, atlas] : loaded_)
        if (atlas.hasAny(prefix))
            return atlas.getTextures(prefix);
    Atlas::missingPicture(prefix);
    return {};
}

} // namespace gw
