#pragma once

#include "Controller.h"
#include "harness/Play.h"
#include "math/MathController.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

namespace gw {

/// The running game, on the game screen, with short names for what tests look at.
class BaseGame : public testing::Test {
protected:
    void enter(HarnessOptions options) {
        app_.emplace(std::move(options));
        ASSERT_TRUE(app().enterGame());
    }

    /// A phone whose save file holds this much money.
    void enterWithMoney(HarnessOptions options, double money);

    Harness& app() { return *app_; }
    static UIController& ui() { return UIController::getInstance(); }
    static MathController& math() { return MathController::getInstance(); }
    static bool atRest() { return Controller::getInstance().isAtRest(); }
    static std::string shown(const Ptr<ITextFieldBase>& meter) { return std::string(meter->shownValue()); }

    /// Plays a spin with the debug menu's outcome until the game is at rest again.
    void play(std::string_view row) {
        ASSERT_TRUE(spinFor(app(), row));
        ASSERT_TRUE(playToRest(app()));
    }

private:
    std::optional<Harness> app_;
};

} // namespace gw
