/*
 * Lays out a tip in the constructor: the pad first, then two text lines over it across the full
 * width.
 */
#include "objects/game/mobile/TipsComp.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "platform/display/TextField.h"
#include "ui/MirroredPair.h"

namespace gw {
namespace {
constexpr double kLineSize = 60;
constexpr double kPadY = -12;
// The line boxes are 60 high but start 50 apart, from -5 and from 45, so they overlap by 10.
constexpr double kFirstLineY = -5;
constexpr double kSecondLineY = 45;
} // namespace

TipsComp::TipsComp(const TipMessageVO& tipData) {
    addAt<MirroredPair>({kWidth / 2, kPadY}, shellPicture("tip_pad"));
    addAt<TextField>({0, kFirstLineY}, kWidth, kLineSize, tipData.part1, Fonts::kIndicator, kLineSize);
    addAt<TextField>({0, kSecondLineY}, kWidth, kLineSize, tipData.part2, Fonts::kIndicator, kLineSize);
}

} // namespace gw
