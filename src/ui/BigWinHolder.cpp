/*
 * Drives the win meter through its levels while a win is counted, and then back to plain.
 * updateWinIndicator() turns the amount into a level and starts that level's sound and plate, or
 * hands over to BigWinShow at the top level. returnToBasic() picks a way back by the current
 * level: a blink, a fall of the plate, or closing the show first. The longer ways run on timers
 * and tweens and end in showMainWinImg(), which a new count may also call early; returning_ tells
 * that one is under way.
 */
#include "ui/BigWinHolder.h"

#include "AssetsBase.h"
#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "Model.h"
#include "achieve/AchievementsController.h"
#include "collect/CollectUtil.h"
#include "sounds/SoundController.h"
#include "ui/UIController.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

struct Layout {
    Point plateAt;
    Point numberAt;
    int numberWidth, numberHeight, fontSize;
    Align align;
    const char* clipPrefix;
    /// From a level plate's transform clip to its loop, at levels 1 to 3.
    std::array<Seconds, 3> transformTime;
    Point showFrom, showBackTo;
};
constexpr Layout kLarge{{94, 632}, {265, 691},         150,        42,        40, Align::Right,
                        "",        {0.67s, 0.67s, 1s}, {200, 700}, {220, 700}};
constexpr Layout kMobile{{375, 635}, {515, 706},         250,        60,        60, Align::Center,
                         "m_",       {0.5s, 0.5s, 0.5s}, {520, 700}, {520, 700}};

const Layout& layout() {
    return FlashVarsData::isMobileUI() ? kMobile : kLarge;
}

/// Where the number goes at levels 1 to 3.
struct NumberPose {
    double scale;
    Point at;
};
constexpr std::array<NumberPose, 3> kLargePoses{{{1.2, {245, 691}}, {1.4, {235, 687}}, {1.6, {0, 685}}}};
constexpr std::array<NumberPose, 3> kMobilePoses{{{1, {515, 706}}, {1.1, {515, 700}}, {1.2, {515, 697}}}};
/// The large layout's x at level 3, by the number of digits of that level's threshold.
constexpr std::array<double, 9> textWin3levelOffset{0, 0, 125, 135, 145, 155, 165, 175, 185};
constexpr Seconds kNumberGrowth = 0.6s;
constexpr Color kGhostColor = 0xF0F0F0;

constexpr Seconds kStopReveal = 1s;

constexpr Seconds kBeforeFall = 1s;
constexpr Seconds kFall = 0.5s;
constexpr Seconds kFallFadeDelay = 0.3s;
constexpr Seconds kFallFade = 0.2s;
constexpr double kFallY = 900;
constexpr double kFallTurn = -30_deg;
constexpr Seconds kRevert = 0.5s;
constexpr Point kLargeRevertAt{96, 633};
constexpr double kMobileRevertRise = 100;

Texture plainPlate() {
    return FlashVarsData::isMobileUI() ? shellPicture("win_indicator")
                                       : AssetsBase::getAtlasBigWin().getTexture("winplate_stand");
}

// Tweens are cancelled first, since a running one would move the number away again. Alpha is left
// to the caller.
void sendHome(Node& number) {
    number.cancelTweens();
    number.moveTo(layout().numberAt);
    number.setScale(1);
    number.rotation = 0;
}

} // namespace

void BigWinHolder::onAddetToStage() {
    touchable = false;
    AssetsBase::getAtlasBigWin();
    Fonts::getFont(Fonts::kAvalanche);

    const Layout& at = layout();
    show_ = add<BigWinShow>();
    indicatorFon = add();
    winIndicator = indicatorFon->addAt<Image>(at.plateAt, plainPlate());
    winTFui = addAt<UITextField>(at.numberAt, at.numberWidth, at.numberHeight, "", Fonts::kIndicator,
                                 at.fontSize, kWhite, at.align);
    winTFuiShadow = addAt<UITextFieldShadow>(at.numberAt, at.numberWidth, at.numberHeight, "",
                                             Fonts::kIndicator, at.fontSize, kGhostColor, at.align);
    UIController::getInstance().winTF = winTFui;
}

void BigWinHolder::updateWinIndicator(Credits currentMoney) {
    // A new count during the way back ends it at once. The level becomes kPlain, so even level 0
    // is a change below and starts its sound.
    if (returning_)
        showMainWinImg();

    // Without showBigWinState an amount worth level 4 is held at 3, and the level 3 plate stays.
    const int reached = std::min(Model::getInstance().mainGameObject.bigWinLevel(currentMoney),
                                 showBigWinState ? kShowLevel : kShowLevel - 1);
    if (reached == currentWinStateLevel)
        return;
    currentWinStateLevel = reached;
    loopDC.cancel();
    winTFui->cancelTweens();
    // Returns before the sound is changed, so a loop that is already playing goes on under the
    // show until collectComplite().
    if (reached == kShowLevel)
        return showBigWin();

    SoundController::getInstance().stopLoop(collectLoop);
    // Sound names count from 1: level 0 plays collect_1 and level 3 plays collect_4.
    collectLoop = startLoop(SoundAssetsBase::getSound("collect_" + std::to_string(reached + 1)));
    if (reached > 0) {
        showLevelPlate(reached);
        growNumber(reached);
    }
}

void BigWinHolder::showLevelPlate(int plateLevel) {
    const auto setPlate = [this, plateLevel](const char* clip, Play mode) {
        const std::string prefix = layout().clipPrefix + std::to_string(plateLevel) + clip;
        discard(winIndicatorMC);
        winIndicatorMC = indicatorFon->addAt<Clip>(layout().plateAt,
                                                   AssetsBase::getAtlasBigWin().getTextures(prefix), mode);
    };
    winIndicator->visible = false;
    setPlate("winplate_transform_", Play::Once);
    // The timer takes its own copy of setPlate, which holds the level by value, because this call
    // has returned by the time it fires.
    loopDC =
        after(layout().transformTime[plateLevel - 1], [setPlate] { setPlate("winplate_loop_", Play::Loop); });
}

void BigWinHolder::growNumber(int plateLevel) {
    NumberPose pose = (FlashVarsData::isMobileUI() ? kMobilePoses : kLargePoses)[plateLevel - 1];
    if (plateLevel == 3 && !FlashVarsData::isMobileUI()) {
        const Credits threshold =
            MainGameObject::bigWinLevels[2] * Model::getInstance().mainGameObject.selectedBet;
        // The threshold's length, unlike the running amount's, stays fixed while the count goes
        // on. A threshold of 1500 has four digits and gives x = 145; the table ends at eight
        // digits.
        pose.at.x = textWin3levelOffset.at(std::to_string(threshold).size());
    }
    winTFuiShadow->cancelTweens();
    // The shadow is moved unseen along with the number, so that it has the same place and size
    // when the way back uses it.
    winTFuiShadow->alpha = 0;
    for (UITextField* number : {winTFui.get(), static_cast<UITextField*>(winTFuiShadow.get())})
        number->tween(kNumberGrowth).scale(pose.scale).moveTo(pose.at);
}

void BigWinHolder::collectComplite() {
    SoundController::getInstance().stopLoop(std::exchange(collectLoop, nullptr));
    // Without this the stop button could still appear up to a second after it has been hidden.
    stopDelCall.cancel();
    UIController::getInstance().setStopButtonVisible(false);
    playBaseSound("collect_end");
}

void BigWinHolder::showBigWin() {
    AchievementsController::getInstance().updateAchievement("bw");
    stopDelCall = after(kStopReveal, [] { UIController::getInstance().setStopButtonVisible(true); });

    is4LevelAnimate = true;
    winIndicator->visible = false;
    if (winIndicatorMC)
        winIndicatorMC->visible = false;
    UIController::getInstance().setWinVisible(false);

    show_->open(layout().showFrom, [this] {
        updateMoneyValue(Model::getInstance().mainGameObject.selectedWin);
        CollectUtil::getInstance()->regetUpdateFunctionBigWin([this](Credits val) { updateMoneyValue(val); });
        // Must drop before hideBigWin(), which would otherwise just record the request again and
        // leave the show open.
        is4LevelAnimate = false;
        if (std::exchange(hideBigWinCollision, false))
            hideBigWin(false);
    });
}

void BigWinHolder::updateMoneyValue(Credits val) {
    Model::getInstance().mainGameObject.selectedWin = val;
    const std::string text = std::to_string(val);
    show_->setNumber(text);
    if (val > 0)
        winTFui->setNewValue(text);
}

void BigWinHolder::returnToBasic(std::string val, bool beforeBonus) {
    if (isReturnedToZero)
        return;
    // A call before a bonus does not use up the return, so the full return can still follow.
    isReturnedToZero = !beforeBonus;
    currentReturnToBasicMoneyValue = std::move(val);
    if (currentWinStateLevel == kPlain || returning_)
        return;

    // Level 0 has no plate of its own, so the shadow just blinks and the meter is plain at once.
    if (currentWinStateLevel == 0) {
        currentWinStateLevel = kPlain;
        winTFuiShadow->setNewValue(currentReturnToBasicMoneyValue);
        winTFuiShadow->blinkText();
    } else if (currentWinStateLevel == kShowLevel) {
        hideBigWin(beforeBonus);
    } else if (!beforeBonus) {
        fallAwaySoon();
    }
}

void BigWinHolder::hideBigWin(bool beforeBonus) {
    if (is4LevelAnimate) {
        // The plate is still flying in, so the request waits and the end of the entry picks it up.
        hideBigWinCollision = true;
        return;
    }

    returning_ = !beforeBonus;
    show_->close(layout().showBackTo,
                 [this, beforeBonus] { beforeBonus ? changePlateToStand() : changePlateToKill(); });
}

void BigWinHolder::changePlateToStand() {
    // The meter drops back one level, so that a later returnToBasic() lets the plate fall instead
    // of closing the show again.
    currentWinStateLevel = kShowLevel - 1;
    showMeterAgain(currentReturnToBasicMoneyValue);
}

void BigWinHolder::changePlateToKill() {
    // Empty, unless this show was cut short for a bonus, which the win goes on into.
    const Credits win = Model::getInstance().mainGameObject.selectedWin;
    showMeterAgain(win ? std::to_string(win) : "");
    fallAwaySoon();
}

void BigWinHolder::showMeterAgain(std::string_view number) {
    winTFui->setNewValue(number);
    UIController::getInstance().setWinVisible(true);
    // The amount may have jumped straight to the top level, and then there is no level plate to
    // bring back.
    if (winIndicatorMC)
        winIndicatorMC->visible = true;
    else
        winIndicator->visible = true;
}

void BigWinHolder::fallAwaySoon() {
    // Set before the wait, so that further returnToBasic() calls start no second fall.
    returning_ = true;
    winTFuiShadow->setNewValue(currentReturnToBasicMoneyValue);
    wayBack_.after(kBeforeFall, [this] { winFadeToLevelZero(); });
}

void BigWinHolder::winFadeToLevelZero() {
    if (!winIndicatorMC)
        return showMainWinImg();

    // If the transformation is still running, its timer would replace the plate in the middle of
    // the fall.
    loopDC.cancel();
    winIndicatorMC->tween(kFall, Ease::InBack).y(kFallY).rotation(kFallTurn);
    winTFuiShadow->tween(kFall, Ease::InBack).y(kFallY).rotation(kFallTurn);
    winTFuiShadow->tween(kFallFade).delay(kFallFadeDelay).alpha(0);
    // The fade starts at 0.3 s and lasts 0.2 s, so it ends with the 0.5 s fall, and its callback
    // serves for both.
    winIndicatorMC->tween(kFallFade).delay(kFallFadeDelay).alpha(0).then([this] { reinitBigWin(); });
}

void BigWinHolder::reinitBigWin() {
    discard(winIndicatorMC);
    sendHome(*winTFui);
    if (FlashVarsData::isMobileUI()) {
        revertWinPanel =
            indicatorFon->addAt<Image>(kMobile.plateAt + Point{0, kMobileRevertRise}, plainPlate());
        revertWinPanel->tween(kRevert, Ease::OutElastic).moveTo(kMobile.plateAt);
    } else {
        revertWinPanel = indicatorFon->addAt<Clip>(
            kLargeRevertAt, AssetsBase::getAtlasBigWin().getTextures("winplate_revert_"), Play::Once);
    }
    wayBack_.after(kRevert, [this] { showMainWinImg(); });
}

void BigWinHolder::showMainWinImg() {
    // Goes first, so that no step still waiting can act on the plates discarded below.
    wayBack_.cancelAll();
    returning_ = false;
    show_->clear();
    loopDC.cancel();
    discard(winIndicatorMC);
    discard(revertWinPanel);

    sendHome(*winTFui);
    sendHome(*winTFuiShadow);
    winTFuiShadow->alpha = 0;
    winIndicator->visible = true;
    UIController::getInstance().setWinVisible(true);
    currentWinStateLevel = kPlain;
}

} // namespace gw
