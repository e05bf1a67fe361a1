/*
 * Drives a real app by simulated time and input, and turns each step that fails into an exception.
 * Construction first fills a storage through a short-lived earlier app, then starts the scene's
 * own app on it. Most steps are a wait or a press checked by `require`, with the wanted thing's
 * name as the message. Time passes only inside the steps, and the callbacks run between them.
 */
#include "scenes/Director.h"

#include "Controller.h"
#include "filestorage/SaveController.h"
#include "platform/widgets/ScrollContainer.h"
#include "utils/ContentServer.h"

#include <stdexcept>

namespace gw::scenes {
namespace {

constexpr double kMoney = 25'000;
constexpr AchieveSave kCounts{305, {12, 103, 41, 22, 101, 26}};
/// Long enough for the free coins to be due.
constexpr auto kAway = 3h;
/// Of the scrolling window; the rest is seen twice.
constexpr double kStretch = 0.8;

// The earlier app has to reach the launcher before its save controller is used. It is gone when
// this function returns, before the scene's app is built, and only the shared storage lives on.
std::shared_ptr<MemoryStorage> seasonedDevice() {
    const auto files = std::make_shared<MemoryStorage>();
    Harness earlier({.device = Device::Android, .storage = files});
    Director::require(earlier.enterLauncher(), "the launcher");
    SaveController::getInstance()->updateSaveObject(kMoney);
    SaveController::getInstance()->setAchievesToSave(kCounts);
    return files;
}

} // namespace

// The debug mode is needed for `spinFor`, which works through the debug menu.
Director::Director(int width, int height, Rendering rendering, Device device)
    : app({.device = device,
           .width = width,
           .height = height,
           .debug = true,
           .rendering = rendering,
           .storage = seasonedDevice(),
           .contentServer = kServer}) {
    // Needs the finished app, whose runtime holds the scripted answers.
    setServerClock(kAway);
}

// The answer is worked out once, from the app's time at this call. It stays the same text until
// the clock is set again.
void Director::setServerClock(std::chrono::milliseconds ahead) {
    app.runtime().http().answer(kServer + std::string(ContentServer::kClockPath),
                                std::to_string(app.runtime().now() + ahead.count()));
}

// `what` completes the sentence, as in "cannot reach the launcher". Being static, it also serves
// before a director exists.
void Director::require(bool reached, std::string_view what) {
    if (!reached)
        throw std::runtime_error("cannot reach " + std::string(what));
}

void Director::openLauncher() {
    require(app.enterLauncher(), "the launcher");
    onAction();
}

void Director::openGame() {
    require(app.enterGame(), "the game");
    onAction();
}

// The wait comes first, so successive waits add up from the last step.
void Director::shot(const std::string& name, Seconds wait) {
    app.run(wait);
    onShot(name);
}

void Director::press(std::string_view name, Seconds settle) {
    require(tapWhenReady(app, name), name);
    app.run(settle);
}

void Director::waitFor(std::string_view what, const std::function<bool()>& done, Seconds limit) {
    require(app.runUntil(done, limit), what);
}

void Director::waitToSee(std::string_view name) {
    waitFor(name, [&] { return app.isShown(name); });
}

void Director::waitForText(std::string_view text) {
    waitFor(text, [&] { return app.showsText(text); });
}

void Director::waitForRest() {
    waitFor("the end of the play", [] { return Controller::getInstance().isAtRest(); });
}

void Director::spinFor(std::string_view row) {
    // The namespace is needed: the bare name would find this member instead of the harness's
    // function.
    require(gw::spinFor(app, row), row);
}

void Director::openPanel(std::string_view menuEntry) {
    require(chooseFromMenu(app, menuEntry), menuEntry);
}

void Director::shootScrolling(const std::string& name) {
    ScrollContainer* window = nullptr;
    // Starts at the node under the screen's centre and climbs to the nearest scrolling ancestor.
    // If there is none, or nothing to scroll, one shot without a number is enough.
    for (Node* node = app.stage().hitTest({app.stage().width() / 2, app.stage().height() / 2});
         node && !window; node = node->parent())
        window = dynamic_cast<ScrollContainer*>(node);
    if (!window || window->maxScrollPosition() == 0)
        return shot(name);

    const Rect view = window->bounds();
    // Shoots before it tests, so that the end is shown too. A view of 500 by 400 moves by 320 at a
    // time; with 700 to scroll it takes four shots, the first three at 0, 320 and 640.
    for (int stretch = 1;; ++stretch) {
        shot(name + "_" + std::to_string(stretch), 1s);
        if (window->scrollPosition() >= window->maxScrollPosition())
            return;
        // The shorter side keeps the step within the view whichever way it scrolls.
        window->scrollTo(window->scrollPosition() + kStretch * std::min(view.width, view.height));
    }
}

} // namespace gw::scenes
