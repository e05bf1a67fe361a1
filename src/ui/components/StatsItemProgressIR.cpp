/*
 * Builds the tile once and keeps the level and count fields, which updateIR fills again from the
 * same record. That record is held by reference: it must outlive the tile, and a change in it
 * shows after the next updateIR.
 */
#include "ui/components/StatsItemProgressIR.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Point kMedalAt{68, 95};
constexpr double kColumnCentre = 217;
/// Longer texts shrink, which keeps them off the medal and the pad's rim.
constexpr double kTextWidth = 154;

constexpr std::array<double, 2> kCaptionY{10, 42};
constexpr double kCaptionSize = 50;
constexpr double kLevelY = 94, kLevelSize = 34;
constexpr double kCountY = 119, kCountSize = 60;

} // namespace

StatsItemProgressIR::StatsItemProgressIR(const StatItemBaseVO& _data) : data(_data) {
    const auto addLine = [this](double top, const char* font, double size) {
        // Centres the box on the column: 217 - 154 / 2 = 140, so a text runs from 140 to 294.
        return addAt<TextField>({kColumnCentre - kTextWidth / 2, top}, kTextWidth, size, "", font, size);
    };
    name = "medal_" + data.name;
    add<Image>(shellPicture("medalpad"));
    centered(addChild(data.icons))->moveTo(kMedalAt);

    const auto caption = data.titleLines();
    // The caption may have at most two lines, as kCaptionY holds two places.
    for (std::size_t i = 0; i < caption.size(); ++i)
        addLine(kCaptionY[i], Fonts::kIndicator, kCaptionSize)->setText(caption[i]);
    ranktxt = addLine(kLevelY, Fonts::kClarendon, kLevelSize);
    progressTxt = addLine(kCountY, Fonts::kIndicator, kCountSize);
    // Needs both fields, which were created empty just above.
    updateIR();
}

void StatsItemProgressIR::updateIR() {
    ranktxt->setText(data.levelText());
    progressTxt->setText(data.countText());
}

} // namespace gw
