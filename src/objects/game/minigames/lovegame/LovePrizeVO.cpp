/*
 * Builds the content of one love bonus box: a picture and, unless the type is the mystery prize,
 * an amount or a next-level label over its middle. The constructor leaves the node small, and grey
 * unless it was selected; the children are added on stage, with the text hidden. jump() then
 * chains a rise, a bouncing fall and the text's pop, so it belongs after the stage hook, when the
 * text exists.
 */
#include "objects/game/minigames/lovegame/LovePrizeVO.h"

#include "Assets.h"
#include "objects/game/minigames/lovegame/AssetsLove.h"
#include "objects/game/minigames/lovegame/LoveStyle.h"
#include "platform/display/Image.h"

namespace gw {
namespace {

constexpr double kPictureY = 40;
constexpr double kMoneyPivotX = 80, kPivot = 100;
constexpr int kAmountSize = 48, kNextLevelSize = 32;
/// On one line the words would run into those of the next box.
constexpr double kNextLevelWidth = 130;

/// Small enough to hide behind the box.
constexpr double kBoxedScale = 0.2;
constexpr double kLandedScale = 0.8;
constexpr double kJumpHeight = 100;
constexpr Seconds kRise = 0.2s, kFall = 0.4s;

constexpr double kTextStartScale = 0.7, kTextScale = 1.5;
constexpr Seconds kTextPop = 0.3s;

} // namespace

LovePrizeVO::LovePrizeVO(int tp, Credits pr, int lv, bool selected)
    : type(tp), price(pr), level(lv), isReal(selected) {
    pivotX = type == WLB_PRIZE ? kMoneyPivotX : kPivot;
    pivotY = kPivot;
    setScale(kBoxedScale);
    greyed = !isReal;
}

void LovePrizeVO::onAddetToStage() {
    const char* money = level == 0 ? "kristall" : "busi";
    const char* other = type == WLB_NEXT_LEVEL ? "palka" : "heart";
    const Texture picture = AssetsLove::getTexture(type == WLB_PRIZE ? money : other);
    addAt<Image>({0, kPictureY}, picture);
    if (type == WLB_MISTERY_PRIZE)
        return;

    const Point middle{picture.width / 2, kPictureY + picture.height / 2};
    // The amount gets one line as wide as the picture; the label gets two lines of 32 * 1.25, a
    // box of 130 by 80.
    text_ = type == WLB_PRIZE
                ? love::addText(*this, middle, std::to_string(price), kAmountSize, picture.width)
                : love::addText(*this, middle, Assets::LGB_NEXT, kNextLevelSize, kNextLevelWidth, 2);
    text_->setScale(kTextStartScale);
    hideText();
}

void LovePrizeVO::jump() {
    // The resting y is captured here, before the rise: from 300 the prize goes up to 200 and falls
    // back to 300.
    tween(kRise).y(y - kJumpHeight).scale(1).then([this, ground = y] {
        tween(kFall, Ease::OutBounce).y(ground).scale(kLandedScale).then([this] { animateText(); });
    });
}

void LovePrizeVO::hideText() {
    if (text_)
        text_->visible = false;
}

void LovePrizeVO::animateText() {
    if (!text_)
        return;
    text_->visible = true;
    text_->tween(kTextPop, Ease::OutBounce).scale(kTextScale);
}

} // namespace gw
