/*
 * Turns the scores below a folder into bake jobs, plus one job for the index that lists them. The
 * scores are parsed here at once, because the index needs their lengths, while playing, mixing and
 * mastering wait until a job's function runs. All sound jobs share one font.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mixer.h"

namespace gw::bake {
namespace {

// Raise this when a change to the code changes how a score sounds.
constexpr int kVersion = 1;
constexpr const char* kBand = "band.txt";
constexpr const char* kIndex = "sounds/index.xml";

} // namespace

std::vector<Job> soundJobs(const fs::path& folder) {
    const std::vector<fs::path> files = filesBelow(folder, ".score");
    if (files.empty())
        return {};
    const std::string bandText = readFile(folder / kBand);
    Score band;
    blaming((folder / kBand).string(), [&] { band.read(bandText); });

    const auto font = std::make_shared<SoundFont>();
    pugi::xml_document index;
    pugi::xml_node list = index.append_child("sounds");
    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        const std::string path = "sounds" / file.lexically_relative(folder).replace_extension(".ogg");
        const std::string text = readFile(file);
        // Starting from a fresh copy of the band keeps what one score reads out of the next.
        Score score = band;
        blaming(file.string(), [&] {
            score.read(text);
            const pugi::xml_node entry = list.append_child("sound");
            setAttribute(entry, "file", path);
            setAttribute(entry, "seconds", fmt::format("{:.4f}", score.seconds()));
        });
        // The text holds what shapes the sound, so a change to the band alters it for each score.
        jobs.push_back(
            {file.string(),
             fmt::format("sound {} {} {}\n{}\n{}", kVersion, path, SoundFont::fingerprint(), bandText, text),
             [path, score, font] {
                 // The score is held by copy and the font by shared pointer, so the function can
                 // run after soundJobs has returned.
                 return Outputs{{path, master(mix(score, *font), score)}};
             }});
    }
    const std::string listing = toText(index, pugi::format_indent);
    jobs.push_back({kIndex, "sound index " + listing, [listing] { return Outputs{{kIndex, listing}}; }});
    return jobs;
}

} // namespace gw::bake
