/*
 * Makes a job for each SVG in the folder, with one step per character that draws, renders and
 * encodes its glyph. The steps fill a shared list of tiles, from which the style then assembles
 * its outputs.
 */
#include "bake/font/FontJobs.h"

#include "bake/atlas/TexturePage.h"
#include "bake/core/BakeError.h"
#include "bake/font/FontStyle.h"

namespace gw::bake {

std::vector<Job> fontJobs(const fs::path& folder, const Cache& cache) {
    std::vector<Job> jobs;
    for (const fs::path& file : filesBelow(folder, ".svg")) {
        const auto style = blaming(file.string(), [&] { return std::make_shared<const FontStyle>(file); });
        // Sized beforehand, so that each step writes its own element and the list never moves. The
        // lambdas share ownership of it and of the style, as they outlive this loop.
        const auto tiles = std::make_shared<std::vector<Tile>>(style->characters().size());
        Job job{file.string(),
                fmt::format("font {} {} {}", TexturePage::kVersion, Tile::kVersion, style->fingerprint()),
                [=] { return style->assemble(*tiles); }};
        for (size_t i = 0; i < tiles->size(); ++i) {
            job.steps.emplace_back([=, &cache] {
                const Drawing glyph =
                    blaming(file.string(), [&] { return style->draw(style->characters()[i]); });
                (*tiles)[i] = Tile::encode(glyph.render(0, glyph.density(), cache), cache);
            });
        }
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace gw::bake
