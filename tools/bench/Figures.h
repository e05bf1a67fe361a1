// What the benchmark measures, all of it offscreen at one size. Times are in milliseconds, and a megabyte
// is a million bytes.
#pragma once

#include <string>
#include <vector>

namespace gw::bench {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

struct SceneFigures {
    std::string name;
    std::size_t frames = 0;
    /// The median, from the start of the update until the driver has finished drawing.
    double frameMs = 0;
    /// Update and batching, without the driver.
    double cpuMsP99 = 0;
    /// The longest frame of that.
    double cpuMsMax = 0;
    /// The most in a frame.
    int drawCalls = 0;
    /// The median for a frame.
    int allocations = 0;
    /// How many times the screen's area is painted in the median frame. Unlike a time, it does not depend on
    /// the machine or on what else that is doing.
    double overdraw = 0;
};

/// Wall-clock frames in a real window, each from one buffer swap to the next.
struct WindowSceneFigures {
    std::string name;
    std::size_t frames = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double longestMs = 0;
    /// When the longest came, in seconds of game time since the scene began.
    double longestAtS = 0;
};

struct MemoryFigures {
    double minutes = 0;
    /// The process's resident peak halfway through, and at the end.
    double halfwayPeakMb = 0;
    double peakMb = 0;
    /// The most of that which is anonymous, seen at the frames drawn: what the system cannot drop and read
    /// again from a file.
    double anonymousPeakMb = 0;
};

struct Figures {
    /// The median for a clear and three blended, textured full-screen quads.
    double floorMs = 0;
    /// The textures of the base game, as a GPU holds them.
    double textureMb = 0;
    /// From nothing to the launcher's first frame, less the splash's own length.
    double startMs = 0;
    MemoryFigures memory;
    std::vector<SceneFigures> scenes;
};

void printTable(const Figures& figures);
void printJson(const Figures& figures);
void printTable(const std::vector<WindowSceneFigures>& scenes);
void printJson(const std::vector<WindowSceneFigures>& scenes);

} // namespace gw::bench
