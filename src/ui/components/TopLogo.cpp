/*
 * Shows one plate at a time and changes it by sliding the old one up, swapping the picture there
 * and sliding the new one down. The volcano plate gets its two counters once it has come to rest.
 * The state is stored before the slide starts, so the steps that run later read it from the
 * member.
 */
#include "ui/components/TopLogo.h"

#include "Assets.h"
#include "Fonts.h"
#include "Model.h"
#include "utils/GamePortingHalper.h"

#include <cmath>

namespace gw {
namespace {

struct Plate {
    const char* picture;
    double scale;
    double restY;
};
// Indexed by the logo state, so the order must match the state constants.
constexpr std::array<Plate, 4> kPlates{
    {{"logo", 1.05, -4}, {"volcano_top", 1, 0}, {"hint_love_bonus", 1, -20}, {"hint_volcano_bonus", 1, -20}}};
constexpr double kHiddenY = -100;
constexpr Seconds kSlide = 0.3s;

constexpr double kCounterWidth = 100;
constexpr double kCounterSize = 64;
/// The centre of the one, the top-left corner of the other.
constexpr Point kCurrentAt{-45, 25};
constexpr Point kAllAt{-7, -8};
constexpr Seconds kCounterFlip = 0.2s;

} // namespace

TopLogo::TopLogo() : logoImage(add<Image>()) {
    touchable = false;
    dressPlate();
    logoImage->y = kPlates[BASIC_LOGO].restY;
}

void TopLogo::dressPlate() {
    const Plate& plate = kPlates.at(currentState);
    logoImage->texture = Assets::getAtlasUI().getTexture(plate.picture);
    // Half the width as a whole number, 150 for a picture 301 wide, which centres each plate on x
    // 0.
    logoImage->pivotX = std::trunc(logoImage->texture.width / 2);
    logoImage->setScale(plate.scale);
}

void TopLogo::changeLogo(int cState) {
    if (cState == currentState)
        return;
    currentState = cState;
    // The counters go at once and do not ride up with the plate.
    discard(curG);
    discard(allG);

    // A change in the middle of a slide drops the rest of it and starts upwards from where the
    // plate is.
    logoImage->cancelTweens();
    logoImage->tween(kSlide).y(kHiddenY).then([this] {
        dressPlate();
        logoImage->tween(kSlide).y(kPlates[currentState].restY).then([this] {
            if (currentState == VULKANO_LOGO)
                addCounters();
        });
    });
}

void TopLogo::addCounters() {
    const auto counter = [this](Point at, int value) {
        return addAt<TextField>(at, kCounterWidth, kCounterSize, std::to_string(value), Fonts::kGold,
                                kCounterSize, Fonts::kGoldColor);
    };
    // The counters come up before the first free spin has been counted.
    const VulkanGameVO& games = Model::getInstance().activeVulkanGame;
    // With currentGame at 0 this shows 1. When the first spin is counted, updateGameTexts finds 1
    // already there and does not flip it.
    curG = centered(counter(kCurrentAt, games.currentGame + 1));
    allG = counter(kAllAt, games.allGames);
}

void TopLogo::updateGameTexts() {
    // Both counters are made together, so testing one is enough.
    if (!curG)
        return;
    const VulkanGameVO& games = Model::getInstance().activeVulkanGame;
    allG->setText(std::to_string(games.allGames));
    // Flips only on a real change: the number shrinks to nothing, is replaced and springs back.
    // The new text is captured by value because it is used after this method has returned.
    if (const std::string current = std::to_string(games.currentGame); curG->text() != current)
        curG->tween(kCounterFlip).scale(0).then([this, current] {
            curG->setText(current);
            curG->tween(kCounterFlip, Ease::OutBack).scale(1);
        });
}

} // namespace gw
