/*
 * Prints the benchmark's results to standard output, either as aligned tables for reading or as
 * one line of JSON. The offscreen run and the window run each have their own pair of overloads,
 * chosen by the argument's type.
 */
#include "bench/Figures.h"

#include "bench/OnScreen.h"

#include <fmt/core.h>

namespace gw::bench {

void printTable(const Figures& figures) {
    // The widths here and in the row format below must stay equal, column by column, or the
    // headings drift from their figures.
    fmt::print("{:<16}{:>7}{:>10}{:>9}{:>12}{:>12}{:>12}{:>13}{:>10}\n", "scene", "frames", "frame ms",
               "x floor", "cpu ms p99", "cpu ms max", "draw calls", "allocations", "overdraw");
    // "x floor" relates a scene to the cheapest full-screen work on the same machine: 6 ms over a
    // floor of 4 ms shows as 1.50.
    for (const SceneFigures& scene : figures.scenes)
        fmt::print("{:<16}{:>7}{:>10.2f}{:>9.2f}{:>12.3f}{:>12.3f}{:>12}{:>13}{:>10.2f}\n", scene.name,
                   scene.frames, scene.frameMs, scene.frameMs / figures.floorMs, scene.cpuMsP99,
                   scene.cpuMsMax, scene.drawCalls, scene.allocations, scene.overdraw);
    fmt::print("\nfloor at {}x{}: {:.2f} ms\n", kWidth, kHeight, figures.floorMs);
    fmt::print("textures of the base game: {:.1f} MB\n", figures.textureMb);
    fmt::print("start to the launcher, less the splash: {:.0f} ms\n", figures.startMs);
    const MemoryFigures& memory = figures.memory;
    // The minutes are a double, so half of 5 prints as 2.5.
    fmt::print("peak memory: {:.1f} MB after {} minutes of play, {:.1f} MB after {}; anonymous {:.1f} MB\n",
               memory.halfwayPeakMb, memory.minutes / 2, memory.peakMb, memory.minutes,
               memory.anonymousPeakMb);
}

void printJson(const Figures& figures) {
    std::string scenes;
    // The comma goes before every entry but the first, so no scenes at all give an empty object.
    // Names are written between the quotes unescaped and must therefore contain no quote or
    // backslash.
    for (const SceneFigures& scene : figures.scenes)
        scenes +=
            fmt::format(R"({}"{}": {{"frames": {}, "frame_ms": {:.3f}, "cpu_ms_p99": {:.4f}, )"
                        R"("cpu_ms_max": {:.4f}, "draw_calls": {}, "allocations": {}, "overdraw": {:.2f}}})",
                        scenes.empty() ? "" : ", ", scene.name, scene.frames, scene.frameMs, scene.cpuMsP99,
                        scene.cpuMsMax, scene.drawCalls, scene.allocations, scene.overdraw);
    // Doubled braces print as single ones. The newline is a separate, ordinary literal because a
    // raw string would print the backslash and the n.
    fmt::print(
        R"({{"floor_ms": {:.3f}, "texture_mb": {:.2f}, "start_ms": {:.0f}, "play_minutes": {}, )"
        R"("halfway_peak_memory_mb": {:.1f}, "peak_memory_mb": {:.1f}, "peak_anonymous_memory_mb": {:.1f}, )"
        R"("scenes": {{{}}}}})"
        "\n",
        figures.floorMs, figures.textureMb, figures.startMs, figures.memory.minutes,
        figures.memory.halfwayPeakMb, figures.memory.peakMb, figures.memory.anonymousPeakMb, scenes);
}

void printTable(const std::vector<WindowSceneFigures>& scenes) {
    fmt::print("{:<16}{:>7}{:>11}{:>10}{:>12}{:>12}{:>13}\n", "scene", "frames", "median ms", "p99 ms",
               "longest ms", "x median", "longest at s");
    // The ratio shows how far the worst frame stands out: 40 ms against a median of 16 ms gives
    // 2.50.
    for (const WindowSceneFigures& scene : scenes)
        fmt::print("{:<16}{:>7}{:>11.2f}{:>10.2f}{:>12.2f}{:>12.2f}{:>13.2f}\n", scene.name, scene.frames,
                   scene.medianMs, scene.p99Ms, scene.longestMs, scene.longestMs / scene.medianMs,
                   scene.longestAtS);
}

// The ratio to the median is left out, as a reader can derive it from the two times.
void printJson(const std::vector<WindowSceneFigures>& scenes) {
    std::string list;
    for (const WindowSceneFigures& scene : scenes)
        list += fmt::format(R"({}"{}": {{"frames": {}, "median_ms": {:.3f}, "p99_ms": {:.3f}, )"
                            R"("longest_ms": {:.3f}, "longest_at_s": {:.2f}}})",
                            list.empty() ? "" : ", ", scene.name, scene.frames, scene.medianMs, scene.p99Ms,
                            scene.longestMs, scene.longestAtS);
    fmt::print(R"({{"window": "{}x{}", "scenes": {{{}}}}})"
               "\n",
               kWindowWidth, kWindowHeight, list);
}

} // namespace gw::bench
