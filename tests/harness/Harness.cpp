/*
 * Drives the whole app on a virtual runtime. launch builds the runtime, then the log sink, then
 * the app; quit ends the app before the runtime it was built on. Time moves only through step, on
 * which run, runUntil and drag are built, and taps on nodes go to points that touchPointOf has
 * proved reachable. The options and the storage outlive each launch, which lets restart bring up a
 * new app on the same files.
 */
#include "harness/Harness.h"

#include "platform/display/TextField.h"
#include "platform/runtime/Log.h"
#include "screens/Game.h"
#include "screens/GameMobile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace gw {
namespace {

constexpr std::size_t kLogLines = 4096;
/// By Device.
constexpr const char* kManufacturers[] = {"Desktop", "Android", "iOS"};

int stepsIn(Seconds time) {
    // Rounded, because a quotient that lands just under a whole number would lose a step if it
    // were truncated. A time under half a step gives 0.
    return static_cast<int>(std::lround(time / kStep));
}

std::vector<std::string> containing(const auto& lines, std::string_view text) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

} // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
    // Filled in once, so that storage() can always dereference it and every later launch shares
    // the same files.
    if (!options_.storage)
        options_.storage = std::make_shared<MemoryStorage>();
    launch();
}

Harness::~Harness() {
    quit();
}

void Harness::launch() {
    // Decoded while the window opens, as the desktop does; without a window it is never decoded.
    std::future<Bitmap> splash;
    if (options_.rendering != Rendering::Off)
        splash = Main::decodeSplash();
    runtime_.emplace(Settings{.manufacturer = kManufacturers[static_cast<int>(options_.device)],
                              .screenWidth = options_.width,
                              .screenHeight = options_.height,
                              .contentServer = options_.contentServer,
                              .seed = options_.seed,
                              .debug = options_.debug},
                     options_.rendering, options_.storage);
    // Set before the app is made, so that lines logged while it starts are kept. The sink captures
    // this, so quit has to replace it.
    setLogSink([this](std::string_view line) {
        // When full, the oldest line makes room for the new one, so logged cannot find anything
        // older than the last 4096 lines.
        if (log_.size() == kLogLines)
            log_.pop_front();
        log_.emplace_back(line);
    });
    app_.emplace(*runtime_, std::move(splash));
}

void Harness::quit() {
    // An app that is killed has no chance to save.
    const auto files = storage().files;
    app_.reset();
    // Undoes whatever the app wrote while it was being destroyed, so the next launch finds the
    // files as they stood at the kill.
    storage().files = files;
    runtime_.reset();
    setLogSink({});
}

void Harness::restart(Seconds away) {
    // Read before quit, which destroys the runtime that keeps the clock.
    const UnixMillis later = runtime_->now() + std::chrono::round<std::chrono::milliseconds>(away).count();
    quit();
    ++options_.seed;
    launch();
    runtime_->setNow(later);
}

void Harness::step(int steps) {
    // Counted before any step is taken, so elapsed, when read inside aroundStep, already includes
    // the whole batch.
    steps_ += steps;
    if (!aroundStep)
        return runtime_->advance(stage(), steps);
    // The hook gets one step at a time and has to call takeStep itself, or the app does not
    // advance.
    for (int step = 0; step < steps; ++step)
        aroundStep([this] { runtime_->advance(stage()); });
}

void Harness::run(Seconds time) {
    step(stepsIn(time));
}

bool Harness::runUntil(const std::function<bool()>& done, Seconds limit) {
    // The condition is asked before each step and once more after the last: a limit of 3 steps
    // asks up to 4 times, and a limit of zero asks once without stepping.
    for (int left = stepsIn(limit); !done(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

bool Harness::enterLauncher() {
    return runUntil([this] { return app_->started() && canTap("play"); });
}

bool Harness::enterGame() {
    Ptr<Game> game;
    // The && chain runs left to right, so the host is looked up only once a Game has been found.
    return enterLauncher() && tap("play") && runUntil([&] { return (game = find<Game>()) != nullptr; }) &&
           runUntil([&, host = find<GameMobile>()] { return game->alpha == 1 && host->isGameInFront(); });
}

void Harness::tap(Point point) {
    stage().touch(TouchPhase::Began, point);
    stage().touch(TouchPhase::Ended, point);
}

bool Harness::tap(const Node& node) {
    const auto point = touchPointOf(node);
    if (point)
        tap(*point);
    return point.has_value();
}

bool Harness::tap(std::string_view name) {
    const auto point = touchPoint(name);
    if (point)
        tap(*point);
    return point.has_value();
}

std::optional<Point> Harness::touchPoint(std::string_view name) {
    const auto all = findAll(name);
    // findAll lists back to front, so going backwards tries the topmost first and passes over
    // those that cannot be hit.
    for (auto node = all.rbegin(); node != all.rend(); ++node)
        if (const auto point = touchPointOf(**node))
            return point;
    return std::nullopt;
}

void Harness::drag(Point from, Point to, Seconds time) {
    // At least one move, so that even a drag of zero time takes a step and sends a Moved.
    const int moves = std::max(1, stepsIn(time));
    stage().touch(TouchPhase::Began, from);
    for (int move = 1; move <= moves; ++move) {
        step();
        // With 4 moves the finger stands at 1/4, 1/2 and 3/4 of the way, then at the end point,
        // where it is lifted.
        stage().touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(move) / moves));
    }
    stage().touch(TouchPhase::Ended, to);
}

bool Harness::hover(const Node& node) {
    const auto point = touchPointOf(node);
    if (point)
        hover(*point);
    return point.has_value();
}

bool Harness::isShown(const Node& node) {
    return opacityOf(node) > 0 && !visibleArea(node).empty();
}

bool Harness::isShown(std::string_view name) {
    // find prefers a node that is shown, so false means that no node of this name is.
    const auto node = find(name);
    return node && isShown(*node);
}

std::vector<std::string> Harness::shownTexts() {
    std::vector<std::string> texts;
    for (const auto& field : findAll<TextField>())
        if (isShown(*field))
            texts.push_back(field->text());
    return texts;
}

bool Harness::showsText(std::string_view text) {
    return !containing(shownTexts(), text).empty();
}

std::vector<std::string> Harness::logged(std::string_view text) const {
    return containing(log_, text);
}

bool Harness::screenshot(const std::string& path) {
    const std::string png = runtime_->renderer() ? stage().drawToBitmap().toPng() : "";
    // Without a renderer the PNG is empty and no file is opened. The flush brings a failed write
    // into the result.
    return !png.empty() && (std::ofstream(path, std::ios::binary) << png).flush();
}

} // namespace gw
