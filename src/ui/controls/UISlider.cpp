/*
 * Shows the volume as a thumb from 0 to 100 and hands each change to the SoundController as a
 * fraction.
 */
#include "ui/controls/UISlider.h"

#include "AssetsBase.h"
#include "sounds/SoundController.h"

#include <cmath>

namespace gw {
namespace {
constexpr Point kSliderAt{5, 10};
constexpr double kSliderLength = 100;
constexpr int kFullVolume = 100;
} // namespace

UISlider::UISlider() {
    const Atlas& atlas = AssetsBase::getAtlasUIButton();
    add<Image>(atlas.getTexture("sound_bg"));
    slider = addAt<Slider>(kSliderAt, atlas.getTexture("sound_controller"), kSliderLength, 0, kFullVolume);
    slider->name = "volume";
    // Runs before the listener is connected, so this first placement cannot write the volume back.
    updateValue(SoundController::currentVolume * kFullVolume);
    slider->changed.connect(*this, [](int value) {
        // Without the cast, integer division would turn 37 into 0 instead of 0.37.
        SoundController::getInstance().setVolume(static_cast<double>(value) / kFullVolume);
    });
}

void UISlider::updateValue(double val) {
    // 0.29 * 100 falls just below 29, which a plain cast would turn into 28.
    slider->setValue(static_cast<int>(std::lround(val)));
}

} // namespace gw
