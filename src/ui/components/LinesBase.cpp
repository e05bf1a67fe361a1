/*
 * Turns the first lines of the configuration into strokes for the subclass to draw, and times how
 * long they show. Each new show cancels the running timer and fade first, so an old one cannot cut
 * it short.
 */
#include "ui/components/LinesBase.h"

#include "Assets.h"
#include "Model.h"
#include "sounds/SoundController.h"
#include "utils/LinesConfigurator.h"

namespace gw {
namespace {
constexpr Seconds kShown = 2000ms;
constexpr Seconds kFade = 0.5s;
} // namespace

LinesBase::LinesBase() {
    touchable = false;
    alpha = 0;
    // The object itself is not kept: redraw gets its lines through the static
    // LinesConfigurator::line.
    [[maybe_unused]] const LinesConfigurator lineConfig(Assets::winlinesXML());
}

void LinesBase::onAddetToStage() {
    redraw(Model::getInstance().mainGameObject.selectedLines);
}

void LinesBase::setLines(int num, bool mute) {
    if (!mute)
        playGameSound("bet_" + std::to_string(num * 10));
    redraw(num);
    showLines();
}

void LinesBase::redraw(int count) {
    std::vector<Stroke> strokes;
    for (int number = 1; number <= count; ++number) {
        const LineVO& line = LinesConfigurator::line(number);
        strokes.push_back({line.lineColor(), line.path});
        // Shifts the stroke's own copy of the path, never the shared line.
        for (Point& point : strokes.back().path)
            point = point - Model::gameArea.origin();
    }
    releaseChildren();
    drawLines(std::move(strokes));
}

void LinesBase::showLines(bool forceHide) {
    fastHideLines();
    alpha = 1;
    // Without forceHide no timer starts, and the lines stay until one of the hide methods is
    // called.
    if (forceHide)
        hideInt = afterRealTime(kShown, [this] { hideLines(); });
}

void LinesBase::hideLines() {
    hideInt.cancel();
    tween(kFade).alpha(0);
}

void LinesBase::fastHideLines() {
    hideInt.cancel();
    cancelTweens();
    alpha = 0;
}

} // namespace gw
