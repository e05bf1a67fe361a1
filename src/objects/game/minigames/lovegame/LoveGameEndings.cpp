/*
 * Plays the endings: a sad pair for money on the first level, a kiss and a cheer for money on the
 * second, and a heart with a running count for the mystery prize. Each one counts the pending win
 * through collectBonus, shows it with showWonMoney and comes to ShowEndScreen, which books
 * unloadBonusGame. Amounts and end pictures hang in UIController's bigWinContainer, outside this
 * node, so they have to be cleared there by hand.
 */
#include "Assets.h"
#include "AssetsBase.h"
#include "Controller.h"
#include "collect/CollectUtil.h"
#include "math/MathController.h"
#include "objects/game/minigames/ScreenFader.h"
#include "objects/game/minigames/lovegame/AssetsLove.h"
#include "objects/game/minigames/lovegame/LoveGame.h"
#include "objects/game/minigames/lovegame/LoveStyle.h"
#include "sounds/SoundController.h"
#include "ui/UIController.h"
#include "ui/components/LineSelectorsBase.h"

namespace gw {
namespace {

/// From the outcome to the figures' joy.
constexpr Seconds kBeforeJoy = 0.5s;

constexpr int kAmountSize = 48;
constexpr Point kSadAmountShift{-6, 8}, kGladAmountShift{6, 12};
constexpr double kGladAmountScale = 1.2, kFlownAmountScale = 2;
constexpr Seconds kBeforeAmountFlies = 1s;
constexpr Seconds kWonToEnd = 2s;

constexpr Point kBeadsTo{830, 160};
constexpr double kBeadsScale = 0.3;
constexpr Seconds kBeadsFlight = 0.7s, kBeadsShrink = 0.6s;
constexpr int kKissFrame = 24;
constexpr Point kKissFrom{760, 120}, kKissTo{230, 100};
constexpr Seconds kKissFlight = 0.8s;
constexpr Seconds kKissToCheer = 0.3s;
constexpr Seconds kCheerToWon = 1.5s;

constexpr double kSmallHeart = 0.5;
constexpr Seconds kHeartFlight = 1s;
constexpr Point kMysteryAmountAt = Model::CP + Point{0, 20};
constexpr int kMysteryAmountSize = 90;
constexpr double kMysteryAmountScale = 1.6;
constexpr Seconds kMysteryAmountGrowth = 3s;
constexpr Seconds kJoyToWon = 1s;
constexpr Seconds kCountToEnd = 1s, kSkipToEnd = 2s;

constexpr Point kBurstAt{512, 334};
constexpr Point kYouWonAt{480, 200};
constexpr int kYouWonSize = 92;
constexpr Point kEndWordShift{0, 60};
constexpr Seconds kEndToUnload = 6s;

UIController& ui() {
    return UIController::getInstance();
}

} // namespace

void LoveGame::gotMoney() {
    // Counting starts at once on either level. No callbacks are passed, because the figures' clips
    // time the money endings.
    collectBonus();
    if (currentLevel > 0) {
        after(kBeforeJoy, [this] { starBusyGot(); });
        return;
    }

    // Setting manMCfin also tells standAgain to leave the standing man hidden.
    manMCfin = animate(*man, "man_sad_");
    animate(*girl, "girl_sad_")->completed.connect(*this, [this] {
        showWonMoney();
        after(kWonToEnd, [this] { ShowEndScreen(Ending::Money); });
    });
    playGameSound("boysad");
    playGameSound("girlsad");
    // The copy stays hidden while the prize still shows its own text; after 1 second liftAmount
    // swaps them, so the amount seems to lift off the prize.
    liftAmount(kSadAmountShift)->visible = false;
}

void LoveGame::starBusyGot() {
    // Here the copy replaces the prize's text at once, as the prize itself is about to shrink and
    // fly away.
    selectedPrizeL1->hideText();
    liftAmount(kGladAmountShift)->setScale(kGladAmountScale);
    // Shrinking takes 0.6 seconds and the flight 0.7, so the prize is at its small size before it
    // is released.
    selectedPrizeL1->tween(kBeadsShrink).scale(kBeadsScale);
    selectedPrizeL1->tween(kBeadsFlight).moveTo(kBeadsTo).thenRelease();

    animate(*girl, "girl_joy1_")->atFrame(kKissFrame, *this, [this] { sendKiss(); });
    playGameSound("bonusgirl2");
}

void LoveGame::sendKiss() {
    Image& heart = *centered(addAt<Image>(kKissFrom, AssetsLove::getTexture("herat_smal")));
    heart.setScale(kSmallHeart);
    heart.tween(kKissFlight).moveTo(kKissTo).then([this, &heart] {
        heart.release();
        manMCfin = animate(*man, "man_joy2_");
        after(kKissToCheer, [] { playGameSound("bonusboy2"); });
        manMCfin->completed.connect(*this, [this] {
            after(kCheerToWon, [this] { showWonMoney(); });
            // Both timers start when the man's clip ends: the win shows after 1.5 seconds, the end
            // screen after 3.5.
            after(kCheerToWon + kWonToEnd, [this] { ShowEndScreen(Ending::Money); });
        });
    });
}

// Announces the prize and returns the copy, so that the caller can set how it looks until it
// flies.
Ptr<TextField> LoveGame::liftAmount(Point shift) {
    announcePrize();
    auto amount = love::addText(*ui().bigWinContainer, selectedPrizeL1->position() + shift,
                                std::to_string(selectedPrizeL1->price), kAmountSize);
    after(kBeforeAmountFlies, [this, amount] {
        selectedPrizeL1->hideText();
        amount->visible = true;
        flyText(*amount, Model::CP, kFlownAmountScale);
    });
    return amount;
}

void LoveGame::announcePrize() const {
    Controller::getInstance().addMessage(Assets::LGB_PAYS + std::to_string(selectedPrizeL1->price));
}

void LoveGame::gotMisteryPrize() {
    announcePrize();
    // The heart takes its place from the prize, so it has to be created before the prize is
    // released.
    const auto heartMC =
        centered(addAt<Clip>(selectedPrizeL1->position(), AssetsLove::getTextures("heart_rotation_")));
    selectedPrizeL1->release();
    heartMC->setScale(kSmallHeart);
    heartMC->tween(kHeartFlight).moveTo(Model::CP).scale(1).then([this] { showMisterMoney(); });
    playGameSound("bonusmaxprize");

    after(kBeforeJoy, [this] {
        manMCfin = animate(*man, "man_joy1_");
        animate(*girl, "girl_joy2_")->completed.connect(*this, [this] {
            // No end screen is booked here. It comes from the count's callbacks in
            // showMisterMoney, so the two run independently.
            after(kJoyToWon, [this] { showWonMoney(); });
        });
        playGameSound("bonusboy1");
        playGameSound("bonusgirl1");
    });
}

void LoveGame::showMisterMoney() {
    // The text must exist before collectBonus starts, as the count's steps are written into it. It
    // is empty until the first step.
    MisteryMoneyTXT =
        love::fadingIn(love::addText(*ui().bigWinContainer, kMysteryAmountAt, "", kMysteryAmountSize));
    MisteryMoneyTXT->tween(kMysteryAmountGrowth).scale(kMysteryAmountScale);
    collectBonus(guard([this] { fastCollectMaxPrize(); }), guard([this] { ShowEndScreenProxy(); }));
}

void LoveGame::fastCollectMaxPrize() {
    // Makes showWonMoney leave out its text if it runs after the skip.
    maxPrixeSkipped = true;
    after(kSkipToEnd, [this] { ShowEndScreen(Ending::Mystery); });
}

void LoveGame::ShowEndScreenProxy() {
    after(kCountToEnd, [this] { ShowEndScreen(Ending::Mystery); });
}

void LoveGame::collectBonus(Callback afterFastCollect, Callback afterCollect) {
    // Read before the count starts, and used both for the count and for the total in the message.
    const Credits prize = MathController::getInstance().getWinMoney();
    // Each step brings the meter's value, not the prize alone. With initMoney 200, a step of 350
    // shows as 150.
    const auto showStep = [this](Credits win) {
        Controller::getInstance().collectFunctionUpdateBigWin(win);
        if (MisteryMoneyTXT)
            MisteryMoneyTXT->setText(std::to_string(win - initMoney));
    };
    CollectUtil::getInstance()->collectMoneyBigWin(prize, guard(showStep), std::move(afterFastCollect),
                                                   std::move(afterCollect), true, false);
    ui().showWinInMoney();
    // The message gives the total: 200 on the meter and a prize of 500 make 700.
    Controller::getInstance().addMessage(AssetsBase::TTL_WIN + std::to_string(initMoney + prize));
}

void LoveGame::showWonMoney() {
    tween(love::kFade).alpha(0);
    // The figures are not children of this node, so its own fade doesn't reach them.
    ui().girlAndManContainer->tween(love::kFade).alpha(0);
    ps->moveTo(kBurstAt);
    // The emitter moves to the fader because it would be invisible inside this node, which is
    // fading to 0.
    ui().screenFader->addChild(ps)->start();
    if (!maxPrixeSkipped)
        love::addText(*ui().bigWinContainer, kYouWonAt, Assets::LGB_UWON, kYouWonSize);
}

void LoveGame::ShowEndScreen(Ending ending) {
    after(kEndToUnload, [this] { unloadBonusGame(); });
    // It fades on into the base game, and the sound controller stops it when it has run down.
    SoundController::getInstance().fadeLoop(sndLoop);

    Node& layer = *ui().bigWinContainer;
    // Clears the flown amount, the running count and the win text, so that the end pictures stand
    // alone.
    layer.releaseChildren();
    const auto show = [&layer](Point at, Texture picture) {
        love::fadingIn(centered(layer.addAt<Image>(at, std::move(picture))));
    };
    if (ending == Ending::Mystery) {
        show(Model::CP, AssetsLove::getTexture("bonus_win"));
    } else {
        // The two pictures stand 60 above and 60 below the centre.
        show(Model::CP - kEndWordShift, Assets::getAtlasUI().getTexture("bonus"));
        show(Model::CP + kEndWordShift, AssetsLove::getTexture("END"));
    }
    playGameSound("bonusend");
}

void LoveGame::unloadBonusGame() {
    // The atlases are not released here; this only sets a flag in the model.
    Model::getInstance().cleanLoveFlag = true;
    discard(boxes_);
    // The emitter now hangs in the fader, so it would not go with this node.
    discard(ps);
    ui().bigWinContainer->releaseChildren();
    // The controller may release this game from here on, so no member is used after this call;
    // ui() is a free function.
    Controller::getInstance().unloadMiniGame();
    ui().lineSelector->setVisibility(true);
}

} // namespace gw
