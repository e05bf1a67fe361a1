/*
 * Plays a scene step by step and turns what each step costs into medians, a high percentile and
 * maxima. Once the scene's action begins, each step passes through one hook, which advances the
 * game and fetches its draw list, then draws the list and waits for the driver, with clocks and an
 * allocation counter read around this. Before the first frame, and after every 300, a fixed stack
 * of three blended layers is timed as the floor. Those times go into a list that the caller passes
 * from scene to scene.
 */
#include "bench/Frames.h"

#include "bench/Allocations.h"
#include "platform/display/Mesh.h"
#include "platform/render/GlRenderer.h"

#include <cmath>
#include <ctime>

namespace gw::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Rect kScreen{0, 0, kWidth, kHeight};
constexpr int kFloorLayers = 3;
constexpr std::size_t kFramesBetweenFloors = 300;
/// The first warms the caches, and is not counted.
constexpr int kFloorsInARow = 16;

/// Leaves out the time for which the system ran something else.
Milliseconds threadTime() {
    // Only the calling thread's processor time is counted, so what other threads do for a frame is
    // not in it.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double since(Stopwatch::time_point start) {
    return Milliseconds(Stopwatch::now() - start).count();
}

void drawToEnd(Harness& app, const DrawList& list) {
    app.runtime().glRenderer()->draw(list, kScreen);
    GlRenderer::finish();
}

/// Half-transparent, and a texel to a pixel.
Bitmap floorPicture() {
    Bitmap picture{kWidth, kHeight, {}};
    // The colours stay at 127 or less, below the alpha of 128, which keeps the picture valid as
    // premultiplied colour. The pixel at (130, 5) becomes 2, 5, 7, 128.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (const int channel : {x % 128, y % 128, (x + y) % 128, 128})
                picture.rgba.push_back(static_cast<std::uint8_t>(channel));
    return picture;
}

void timeFloor(Harness& app, const TexturePage& page, std::vector<double>& floorMs) {
    DrawList list;
    list.reset(kWidth, kHeight);
    const Piece layer = Piece::textured(kScreen, page, kScreen, premultiplied(kWhite));
    for (int i = 0; i < kFloorLayers; ++i)
        list.addQuad(layer.state, layer.corners);

    drawToEnd(app, list);
    // Starts at 1 because the draw above was the first of the sixteen, so each call adds fifteen
    // times.
    for (int i = 1; i < kFloorsInARow; ++i) {
        const auto start = Stopwatch::now();
        drawToEnd(app, list);
        floorMs.push_back(since(start));
    }
}

double overdrawOf(const DrawList& list) {
    double painted = 0;
    // Four vertices in a row make one quad, so the list must hold a multiple of four. A quad over
    // the whole screen and one over half of it give 1.5.
    for (std::size_t first = 0; first < list.vertices.size(); first += 4) {
        Piece piece;
        std::copy_n(list.vertices.begin() + static_cast<std::ptrdiff_t>(first), 4, piece.corners.begin());
        const Rect box = piece.bounds().intersected(kScreen);
        painted += box.width * box.height;
    }
    return painted / (kWidth * kHeight);
}

} // namespace

void drawFrame(Harness& app) {
    drawToEnd(app, app.stage().drawList());
}

SceneFigures timeScene(const scenes::Scene& scene, std::vector<double>& floorMs) {
    scenes::Director director(kWidth, kHeight);
    Harness& app = director.app;
    // Declared after the director, so it is destroyed while the app still exists.
    const TexturePage floorPage(kWidth, kHeight, floorPicture);

    std::vector<double> frameMs, cpuMs, overdraw;
    std::vector<int> allocated;
    int drawCalls = 0;
    const auto timeFrame = [&](const Callback& takeStep) {
        if (frameMs.size() % kFramesBetweenFloors == 0)
            timeFloor(app, floorPage, floorMs);

        // The counter and the clocks are read after any floor drawing, which keeps its cost out of
        // the frame.
        const std::size_t allocatedBefore = allocations();
        const auto start = Stopwatch::now();
        const Milliseconds cpuBefore = threadTime();
        takeStep();
        const DrawList& list = app.stage().drawList();
        const Milliseconds cpu = threadTime() - cpuBefore;
        drawToEnd(app, list);
        const double frame = since(start);

        // The difference is taken before these lists grow, so their own allocations are not
        // charged to the frame.
        allocated.push_back(static_cast<int>(allocations() - allocatedBefore));
        frameMs.push_back(frame);
        cpuMs.push_back(cpu.count());
        overdraw.push_back(overdrawOf(list));
        drawCalls = std::max(drawCalls, app.runtime().glRenderer()->drawCalls());
    };
    director.onAction = [&] { app.aroundStep = timeFrame; };
    scene.play(director);
    // percentile() subtracts one from the size, which would wrap round for an empty list.
    scenes::Director::require(!frameMs.empty(), "a frame of " + scene.name);

    return {scene.name,
            frameMs.size(),
            percentile(frameMs, 0.5),
            percentile(cpuMs, 0.99),
            *std::ranges::max_element(cpuMs),
            drawCalls,
            percentile(allocated, 0.5),
            percentile(overdraw, 0.5)};
}

} // namespace gw::bench
