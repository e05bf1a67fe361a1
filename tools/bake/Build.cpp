/*
 * Gathers jobs for the atlases, fonts, icon and sounds, takes the outputs of each from the cache
 * or makes them, and then brings the output folder in line. Control runs from listJobs through
 * runJobs to writeOutputs, with one map of paths to bytes handed along. The files that are only
 * copied join that map before writing starts, so an error up to then leaves the folder untouched.
 */
#include "bake/Build.h"

#include "bake/atlas/AtlasJobs.h"
#include "bake/core/BakeError.h"
#include "bake/core/Bytes.h"
#include "bake/core/Parallel.h"
#include "bake/font/FontJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/svg/Drawing.h"

namespace gw::bake {
namespace {

// Lists the baked files for the assembler (see platform/embedded), and changes when any of them does.
constexpr const char* kManifest = "manifest.inc";
constexpr double kIconPixels = 256;

std::vector<Job> iconJobs(const fs::path& file, const Cache& cache) {
    // The icon is optional: without the file there is no job, and so no icon.png among the
    // outputs.
    if (!fs::exists(file))
        return {};
    const Drawing icon = Drawing::load({file}).front();
    // Runs after this function has returned, so it holds its own copy of the drawing. The cache is
    // held by reference and must outlive the job.
    const auto make = [icon, &cache] {
        // The scale makes the width 256 pixels, and the height follows: a drawing 64 units wide is
        // drawn at 4 pixels to the unit.
        return Outputs{{"icon.png", icon.renderWhole(0, kIconPixels / icon.width(), cache).toPng()}};
    };
    return {{"icon.png", fmt::format("icon {} {}", kIconPixels, icon.fingerprint()), make}};
}

std::vector<Job> listJobs(const fs::path& assets, const Cache& cache) {
    std::vector<Job> jobs;
    const auto add = [&](const std::vector<Job>& more) { jobs.insert(jobs.end(), more.begin(), more.end()); };
    add(atlasJobs(assets / "art", cache));
    add(fontJobs(assets / "fonts", cache));
    add(iconJobs(assets / "icon.svg", cache));
    add(soundJobs(assets / "sounds"));
    return jobs;
}

Outputs runJobs(const std::vector<Job>& jobs, const Cache& cache) {
    // One slot for each job. Each thread writes only the slot of its own index, so no lock is
    // needed.
    std::vector<std::optional<std::string>> entries(jobs.size());
    parallelFor(jobs.size(), [&](size_t i) { entries[i] = cache.find(jobs[i].key); });

    // The steps of all the jobs that missed the cache go into one list, so that one job with many
    // steps keeps many threads busy. They must be done before the first `make` below, which uses
    // their results.
    std::vector<std::function<void()>> steps;
    for (size_t i = 0; i < jobs.size(); ++i)
        if (!entries[i])
            steps.insert(steps.end(), jobs[i].steps.begin(), jobs[i].steps.end());
    parallelFor(steps.size(), [&](size_t i) { steps[i](); });

    parallelFor(jobs.size(), [&](size_t i) {
        if (entries[i])
            return;
        const Outputs outputs = blaming(jobs[i].source, jobs[i].make);
        // Path and bytes in turn, as the loop at the end expects them. The views point into
        // `outputs`, which must live until they are bundled.
        std::vector<std::string_view> parts;
        for (const auto& [path, bytes] : outputs)
            parts.insert(parts.end(), {path, bytes});
        entries[i] = bundle(parts);
        cache.store(jobs[i].key, *entries[i]);
    });

    // Cached and new entries are unpacked alike. Two files give four parts, with the paths at 0
    // and 2 and the bytes at 1 and 3. A path that is already taken is an error, not an overwrite.
    Outputs outputs;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const auto parts = unbundle(*entries[i]);
        for (size_t part = 0; part < parts.size(); part += 2)
            if (!outputs.emplace(parts[part], parts.at(part + 1)).second)
                throw BakeError("{}: another source makes {} too", jobs[i].source, parts[part]);
    }
    return outputs;
}

std::vector<std::string> writeOutputs(const Outputs& outputs, const fs::path& folder) {
    // Whatever else is in the folder gets deleted, so a mistyped argument must not get this far.
    if (!fs::exists(folder / kManifest)) {
        if (!filesBelow(folder).empty())
            throw BakeError("{} holds files that were not baked", folder.string());
        // The empty manifest marks the folder as baked before anything else is written, so a run
        // that breaks off midway does not make the next one refuse the folder.
        writeFile(folder / kManifest, "");
    }
    std::vector<std::string> written;
    std::string manifest;
    for (const auto& [path, bytes] : outputs) {
        if (writeFileIfChanged(folder / path, bytes))
            written.push_back(path);
        manifest += fmt::format("embed \"{}\" /* {:016x} */\n", path, std::hash<std::string>()(bytes));
    }
    // Removes what earlier bakes left behind. The manifest is spared by name, as it is not one of
    // the outputs.
    for (const fs::path& file : filesBelow(folder))
        if (const std::string path = file.lexically_relative(folder);
            path != kManifest && !outputs.contains(path))
            fs::remove(file);
    writeFileIfChanged(folder / kManifest, manifest);
    return written;
}

} // namespace

std::vector<std::string> bakeAssets(const fs::path& assets, const fs::path& output, const Cache& cache) {
    Outputs outputs = runJobs(listJobs(assets, cache), cache);
    for (const char* copied : {"data", "particles"}) {
        for (const fs::path& file : filesBelow(assets / copied)) {
            // The parsed document is dropped. Loading it only makes a file that fails to load stop
            // the bake here, with its path in the error; the bytes are copied unchanged.
            if (file.extension() == ".xml")
                blaming(file.string(), [&] { loadXml(file); });
            outputs[file.lexically_relative(assets)] = readFile(file);
        }
    }
    return writeOutputs(outputs, output);
}

} // namespace gw::bake
