/*
 * Sends random keys and touches between the app's steps. A press may be held over later strikes
 * and steps, with down_ keeping its place, but the end of the burst lifts it.
 */
#include "soak/Hammer.h"

#include "ui/UIController.h"

namespace gw::soak {
namespace {
constexpr std::array kStrikesPerStep{0.05, 0.2, 0.5, 0.7};
constexpr std::array kRareKeys{Key::F1, Key::Back, Key::Enter, Key::Backspace};
} // namespace

void Hammer::burst(int steps) {
    const double rate = finger_.oneOf(kStrikesPerStep);
    for (; steps > 0 && !app_.harness().runtime().exited; --steps) {
        // Strikes go on until a draw fails, so a rate of 0.5 gives one per step on average, and
        // 0.7 a little over two.
        while (finger_.chance(rate))
            strike();
        app_.step();
    }
    lift();
}

void Hammer::strike() {
    if (finger_.chance(0.15))
        return app_.key(finger_.chance(0.01) ? finger_.oneOf(kRareKeys) : Key::Space);
    // There is one finger: while it is down, a strike can lift it but not begin another touch.
    if (down_) {
        if (finger_.chance(0.3))
            lift();
        return;
    }
    down_ = aim();
    app_.touch(TouchPhase::Began, *down_);
    if (finger_.chance(0.9))
        lift();
}

Point Hammer::aim() {
    if (app_.gameInFront() && finger_.chance(0.7)) {
        // The places of the buttons that move the play on, whatever stands there now.
        const UIController& ui = UIController::getInstance();
        const std::array places{ui.spinButton.get(), ui.takeWinButton.get(), ui.riskButton.get()};
        const Node& place = *finger_.oneOf(places);
        return place.toStage(place.bounds().center());
    }
    const auto target = finger_.chance(0.8) ? finger_.find() : std::nullopt;
    return target ? target->point : finger_.anywhere();
}

void Hammer::lift() {
    // Emptied as it is read, so a lift with nothing held sends no touch.
    if (const auto point = std::exchange(down_, std::nullopt))
        app_.touch(TouchPhase::Ended, *point);
}

} // namespace gw::soak
