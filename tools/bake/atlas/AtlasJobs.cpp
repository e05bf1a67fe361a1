/*
 * Groups the frames of all drawings by atlas and makes one job for each group. The steps of a job
 * render and encode one frame each into a shared list of tiles, and its `make` then packs the
 * tiles and writes the description. Frames and tiles are matched by position alone, in the sorted
 * order of the frame names, so every loop over them has to keep that order.
 */
#include "bake/atlas/AtlasJobs.h"

#include "bake/atlas/TexturePage.h"
#include "bake/core/BakeError.h"

namespace gw::bake {
namespace {

constexpr int kDescriptionVersion = 3; // part of the cache keys
constexpr std::string_view kSharedFolder = "common";

// Holds a copy of the drawing, because the jobs run after the list it was loaded into is gone.
struct Frame {
    Drawing drawing;
    int index;
};
using FramesByName = std::map<std::string, Frame>;

Outputs assemble(const std::string& atlas, const FramesByName& frames, const std::vector<Tile>& tiles) {
    const TexturePage page(tiles);
    const std::string texture = atlas + ".astc.zst";
    pugi::xml_document description;
    pugi::xml_node root = description.append_child("atlas");
    page.describe(root, texture);
    size_t i = 0;
    for (const auto& [name, frame] : frames) {
        const Drawing& drawing = frame.drawing;
        const pugi::xml_node picture = root.append_child("picture");
        setAttribute(picture, "name", name);
        page.describeTile(picture, i);
        // Offsets and frame size are in design units, so a tile that starts 30 pixels in at
        // density 2 gets 15. The place on the page and the inside rectangle stay in pixels.
        setAttribute(picture, "offsetX", tiles[i].rect.x / drawing.density());
        setAttribute(picture, "offsetY", tiles[i].rect.y / drawing.density());
        setAttribute(picture, "frameWidth", drawing.width());
        setAttribute(picture, "frameHeight", drawing.height());
        setAttribute(picture, "density", drawing.density());
        setAttribute(picture, "opaque", tiles[i].opaque ? "true" : "false");
        // A picture without such a rectangle gets none of the four attributes.
        if (const PixelRect& inside = tiles[i].opaqueInside; inside.width > 0) {
            setAttribute(picture, "insideX", inside.x);
            setAttribute(picture, "insideY", inside.y);
            setAttribute(picture, "insideWidth", inside.width);
            setAttribute(picture, "insideHeight", inside.height);
        }
        ++i;
    }
    return {{texture, page.file()}, {atlas + ".xml", toText(description, pugi::format_indent)}};
}

Job atlasJob(const std::string& atlas, const FramesByName& frames, const Cache& cache) {
    // Shared by the steps and `make`, which outlive this call. It has its full size from the
    // start, so the steps can fill their own slots at once without the list moving.
    const auto tiles = std::make_shared<std::vector<Tile>>(frames.size());
    Job job{
        "atlas " + atlas,
        fmt::format("atlas {} {} {} {}", kDescriptionVersion, TexturePage::kVersion, Tile::kVersion, atlas),
        [=] { return assemble(atlas, frames, *tiles); }};
    for (const auto& named : frames) {
        job.key += named.second.drawing.fingerprint();
        // The index is read before the step is added, so the first frame gets 0, the next 1, just
        // as assemble counts them.
        job.steps.emplace_back([tiles, &cache, frame = named.second, i = job.steps.size()] {
            (*tiles)[i] =
                Tile::encode(frame.drawing.render(frame.index, frame.drawing.density(), cache), cache);
        });
    }
    return job;
}

} // namespace

std::vector<Job> atlasJobs(const fs::path& folder, const Cache& cache) {
    std::vector<fs::path> files = filesBelow(folder, ".svg");
    // Looks only at the first folder of the path: common/a.svg is left out, but menu/common/a.svg
    // stays.
    std::erase_if(files, [&](const fs::path& file) {
        return *file.lexically_relative(folder).begin() == kSharedFolder;
    });

    std::map<std::string, FramesByName> atlases;
    for (const Drawing& drawing : Drawing::load(files)) {
        for (int index = 0; index < drawing.frameCount(); ++index) {
            // A name may occur once in an atlas, but again in another. When it is taken, `entry`
            // is the earlier frame, so the error can name both files.
            const auto [entry, isNew] =
                atlases[drawing.atlas()].emplace(drawing.frameName(index), Frame{drawing, index});
            if (!isNew)
                throw BakeError("{}: the atlas {} already has \"{}\", from {}", drawing.file().string(),
                                drawing.atlas(), entry->first, entry->second.drawing.file().string());
        }
    }
    std::vector<Job> jobs;
    jobs.reserve(atlases.size());
    for (const auto& [atlas, frames] : atlases)
        jobs.push_back(atlasJob(atlas, frames, cache));
    return jobs;
}

} // namespace gw::bake
