#pragma once

#include "platform/display/AssetQueue.h"
#include "utils/Singleton.h"

namespace gw {

/// Where the catalogues keep their atlases: each is built on its first request, unless it was loaded ahead.
class AtlasShelf : public Singleton<AtlasShelf> {
public:
    static const Atlas& get(std::string_view name) {
        if (const Atlas* queued = getInstance().queue.atlas(name))
            return *queued;
        auto& atlases = getInstance().atlases_;
        if (const auto found = atlases.find(name); found != atlases.end())
            return found->second;
        // Whole at once, whether it was on its way or not.
        if (std::optional<Atlas> ahead = getInstance().ahead_.take(name))
            return atlases.try_emplace(std::string(name), std::move(*ahead)).first->second;
        return atlases.try_emplace(std::string(name), name).first->second;
    }

    /// Has it decoded on another thread and uploaded a part a frame, so that it is there before it is asked
    /// for; asked for sooner, it comes up at once all the same.
    static void loadAhead(const std::string& name) {
        if (!getInstance().atlases_.contains(name))
            getInstance().ahead_.loadAhead(name);
    }

    /// Builds it ahead of its first request, without holding up the frames in between.
    static void prepare(const std::string& name) {
        getInstance().atlases_.try_emplace(name, name, Upload::Later);
    }

    /// The next request builds it again. Pictures that still show keep its texture until they go.
    static void drop(const std::string& name) {
        getInstance().atlases_.erase(name);
        getInstance().ahead_.drop(name);
    }

    /// Has the queue build it, unless it is there already.
    static void enqueue(const std::string& name) {
        if (!getInstance().atlases_.contains(name))
            getInstance().queue.enqueue(name);
    }

    /// For what the loading view waits for.
    AssetQueue queue;

private:
    /// An eighth of the loading view's share a frame: what it loads has time to spare, and frames that play
    /// meanwhile should not feel it.
    static constexpr std::size_t kBytesAheadAFrame = AssetQueue::kBytesAFrame / 8;

    std::map<std::string, Atlas, std::less<>> atlases_;
    AssetQueue ahead_{kBytesAheadAFrame};
};

} // namespace gw
