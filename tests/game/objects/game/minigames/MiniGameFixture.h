#pragma once

#include "BaseGame.h"
#include "achieve/AchievementsController.h"
#include "sounds/SoundController.h"
#include "ui/components/Messages.h"

#include <gmock/gmock.h>

namespace gw {

enum class Layout { Large, Mobile };

/// How many times the medal of that key has been counted.
inline int medalCount(std::string_view key) {
    const AchievementsController& achievements = AchievementsController::getInstance();
    for (std::size_t medal = 0;; ++medal)
        if (const StatItemBaseVO& item = achievements.getAchieveItemAt(medal); item.name == key)
            return item.owned;
}

inline void PrintTo(Layout layout, std::ostream* out) {
    *out << (layout == Layout::Large ? "Large" : "Mobile");
}

/// A game at rest in either layout, with coins enough for a long run of lost gambles.
class MiniGameFixture : public BaseGame, public testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enter(GetParam() == Layout::Large ? largeLayout() : mobileLayout()));
        math().setMoney(100'000);
        ui().updateInfos();
    }

    static Model& model() { return Model::getInstance(); }
    static Credits amountOn(const Ptr<ITextFieldBase>& meter) {
        const std::string text = shown(meter);
        const auto digits = text.find_first_of("0123456789");
        return digits == std::string::npos ? 0 : std::stoll(text.substr(digits));
    }
    static Credits winMeter() { return amountOn(ui().winTF); }
    static Credits creditMeter() { return amountOn(ui().creditTF); }
    static const std::string& message() { return ui().messagesTF->text(); }

    static testing::AssertionResult ended() {
        if (model().currentMiniGame || model().cardFC)
            return testing::AssertionFailure() << "a mini-game is still there";
        // A loop may fade on after its game; it may not play on.
        const auto& loops = SoundController::getInstance().loops();
        if (std::any_of(loops.begin(), loops.end(), [](const LoopPtr& loop) { return !loop->loopMuted; }))
            return testing::AssertionFailure() << "a loop still plays";
        return testing::AssertionSuccess();
    }

    /// Not through the debug menu, because that takes time and some spins must start at once.
    void spin(int prizeId) {
        math().setDemoDirect(prizeId);
        ASSERT_TRUE(app().tap("spin"));
        ASSERT_FALSE(atRest());
    }

    /// Presses those of the buttons that can be reached, on every frame of that time.
    void mash(std::initializer_list<const char*> buttons, Seconds time = {}) {
        const auto press = [&] {
            for (const char* button : buttons)
                app().tap(button);
            return false;
        };
        std::ignore = app().runUntil(press, time);
    }
};

} // namespace gw
