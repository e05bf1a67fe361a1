/*
 * Brings atlases and fonts up over many frames and reports how far it has come. Names gather in
 * queued_ until load turns them all into waiting_ entries; loadAhead adds an entry directly. One
 * job per frame calls loadSome, which works on the front entry alone and, when that is complete,
 * moves an atlas to loaded_ or hands a font to the stage. Lookups search loaded_ only, while take
 * can also finish an entry that is still waiting.
 */
#include "platform/display/AssetQueue.h"

#include "platform/display/Stage.h"
#include "platform/runtime/EmbeddedFiles.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gw {
namespace {

/// Never nothing, so that progress rises with every one.
double weight(const std::string& file) {
    return static_cast<double>(std::max<std::size_t>(1, embeddedFile(file).size()));
}

} // namespace

void AssetQueue::enqueue(std::string atlasName) {
    queued_.emplace_back(std::move(atlasName), false);
}

void AssetQueue::enqueueFont(std::string style) {
    queued_.emplace_back(std::move(style), true);
}

void AssetQueue::load(std::function<void(double)> progress) {
    loading_.cancel();
    bytesLoaded_ = 0;
    // All at once, so that the threads can decode ahead of the frames.
    for (auto& [name, isFont] : queued_) {
        Waiting& next = waiting_.emplace_back();
        if (isFont) {
            next.font = std::make_shared<const BitmapFont>(name, Upload::InSteps);
            next.weight = weight("fonts/" + name + ".astc.zst");
        } else {
            next.atlas.emplace(name, Upload::InSteps);
            next.weight = weight(name + ".astc.zst");
        }
        // Moved last, because making the atlas or font and finding the weight both need the name.
        next.name = std::move(name);
    }
    queued_.clear();
    keepLoading(std::move(progress));
}

void AssetQueue::keepLoading(std::function<void(double)> progress) {
    loading_ = everyFrame([this, progress = std::move(progress)](double) {
        const double share = loadSome();
        // Cancelled before progress is called, so that a callback which calls load again keeps the
        // job it has just started.
        if (waiting_.empty())
            loading_.cancel();
        if (progress)
            progress(share);
    });
}

void AssetQueue::loadAhead(std::string atlasName) {
    if (loaded_.contains(atlasName) ||
        std::ranges::find(waiting_, atlasName, &Waiting::name) != waiting_.end())
        return;
    Waiting& next = waiting_.emplace_back();
    next.atlas.emplace(atlasName, Upload::InSteps);
    next.weight = weight(atlasName + ".astc.zst");
    next.name = std::move(atlasName);
    // A job that is still running reaches the new entry by itself; starting another would replace
    // it and lose its progress callback.
    if (!loading_.pending())
        keepLoading(nullptr);
}

std::optional<Atlas> AssetQueue::take(std::string_view name) {
    std::optional<Atlas> taken;
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        taken.emplace(std::move(found->second));
        loaded_.erase(found);
        return taken;
    }
    const auto found = std::ranges::find(waiting_, name, &Waiting::name);
    if (found == waiting_.end() || !found->atlas)
        return taken;
    // No limit, and waiting for the decoder: the atlas must be complete when it is handed over.
    std::size_t everything = SIZE_MAX;
    found->atlas->uploadSome(everything, true);
    taken = std::move(found->atlas);
    // Counted as loaded, so that the total stays the same and the share does not fall when the
    // entry leaves waiting_.
    bytesLoaded_ += found->weight;
    waiting_.erase(found);
    return taken;
}

void AssetQueue::drop(std::string_view name) {
    if (const auto found = loaded_.find(name); found != loaded_.end())
        loaded_.erase(found);
    std::erase_if(waiting_, [name](const Waiting& waiting) { return waiting.name == name; });
}

double AssetQueue::loadSome() {
    // Also reached when take or drop has emptied the queue between frames; the job then reports 1
    // and ends.
    if (waiting_.empty())
        return 1;
    std::size_t budget = bytesAFrame_;
    const bool wait = Runtime::current().steadyPace;
    Waiting& front = waiting_.front();
    const double uploaded =
        front.atlas ? front.atlas->uploadSome(budget, wait) : front.font->uploadSome(budget, wait);
    double part = 0;
    // One ends in a step at most, so that the progress shows every one.
    if (uploaded == 1) {
        // Everything needed from front is used before pop_front, which destroys the entry.
        bytesLoaded_ += front.weight;
        if (front.atlas)
            loaded_.try_emplace(std::move(front.name), std::move(*front.atlas));
        else
            Stage::current().registerFont(front.name, std::move(front.font));
        waiting_.pop_front();
    } else {
        part = uploaded * front.weight;
    }

    double total = bytesLoaded_;
    for (const Waiting& other : waiting_)
        total += other.weight;
    // With weights 30 and 70, the first loaded and the second half uploaded, this is (30 + 35) /
    // 100 = 0.65.
    const double share = (bytesLoaded_ + part) / total;
    // Rounding could otherwise give 1 while something still waits, and 1 is kept for the end.
    return waiting_.empty() ? 1 : std::min(share, std::nextafter(1.0, 0.0));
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
    // Frames come from a single atlas, the first by name that has the prefix; they are not
    // gathered across several.
    for (const auto& [name, atlas] : loaded_)
        if (atlas.hasAny(prefix))
            return atlas.getTextures(prefix);
    Atlas::missingPicture(prefix);
    return {};
}

} // namespace gw
