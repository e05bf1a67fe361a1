/*
 * Builds whole-game scripts from Harness taps and waits, and asks the Controller singleton whether
 * the game is at rest. Spinning for an outcome goes through the debug menu, which both layouts
 * here turn on.
 */
#include "harness/Play.h"

#include "Controller.h"

namespace gw {
namespace {
/// Longer than any fade or slide of a menu.
constexpr Seconds kSettle = 0.3s;
} // namespace

HarnessOptions largeLayout(Device device) {
    return {.device = device, .width = 1024, .height = 768, .debug = true};
}

HarnessOptions mobileLayout(Device device) {
    return {.device = device, .width = 1280, .height = 720, .debug = true};
}

bool forceOutcome(Harness& app, std::string_view row) {
    for (const std::string_view control : {std::string_view("demo"), row}) {
        if (!app.tap(control))
            return false;
        app.run(kSettle);
    }
    return true;
}

bool spinFor(Harness& app, std::string_view row) {
    // A tap reports only that the button was reached, so the last check makes sure that a spin
    // really began.
    return forceOutcome(app, row) && app.tap("spin") && !Controller::getInstance().isAtRest();
}

bool playToRest(Harness& app, Seconds limit) {
    constexpr Seconds kGlance = 0.5s;
    for (Seconds waited{}; waited < limit; waited += kGlance) {
        if (app.runUntil([] { return Controller::getInstance().isAtRest(); }, kGlance))
            return true;
        // Tried blindly after each half second without rest; a name that cannot be hit touches
        // nothing.
        if (!app.tap("volcano_selector"))
            app.tap("love_box");
    }
    return false;
}

bool tapWhenReady(Harness& app, std::string_view name, Seconds limit) {
    return app.runUntil([&] { return app.canTap(name); }, limit) && app.tap(name);
}

bool chooseFromMenu(Harness& app, std::string_view entry) {
    // An entry that can already be reached needs no opener, so an open menu is not tapped again.
    if (!app.canTap(entry) && !app.tap("allsettings") && !app.tap("home"))
        return false;
    app.run(kSettle);
    const bool chosen = app.tap(entry);
    app.run(kSettle);
    return chosen;
}

} // namespace gw
