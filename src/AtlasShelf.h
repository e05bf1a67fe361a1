#pragma once

#include "platform/display/AssetQueue.h"
#include "utils/Singleton.h"

namespace gw {

/// Where the catalogues keep their atlases: each is built on its first request.
class AtlasShelf : public Singleton<AtlasShelf> {
public:
    static const Atlas& get(std::string_view name) {
        if (const Atlas* queued = getInstance().queue.atlas(name))
            return *queued;
        auto& atlases = getInstance().atlases_;
        const auto found = atlases.find(name);
        return found != atlases.end() ? found->second
                                      : atlases.try_emplace(std::string(name), name).first->second;
    }

    /// Builds it ahead of its first request, without holding up the frames in between.
    static void prepare(const std::string& name) {
        getInstance().atlases_.try_emplace(name, name, Upload::Later);
    }

    /// The next request builds it again. Pictures that still show keep its texture until they go.
    static void drop(const std::string& name) { getInstance().atlases_.erase(name); }

    /// Has the queue build it, unless it is there already.
    static void enqueue(const std::string& name) {
        if (!getInstance().atlases_.contains(name))
            getInstance().queue.enqueue(name);
    }

    /// For what the loading view waits for.
    AssetQueue queue;

private:
    std::map<std::string, Atlas, std::less<>> atlases_;
};

} // namespace gw
