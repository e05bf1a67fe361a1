/*
 * Leads the bonus from its entrance to the outcome: the word shows while the atlases load, the
 * scene is drawn, a level is dealt, and a pick sends the man to strike. After the blow
 * nextLevelOrDie deals another level or starts an ending. The man is two nodes, a standing picture
 * in this node and a hit clip in UIController's girlAndManContainer; both are placed by
 * manInitPoint, and pick and standAgain swap them. Most steps are chained by timers and clip
 * events, so changing one duration can change the order of others.
 */
#include "objects/game/minigames/lovegame/LoveGame.h"

#include "Assets.h"
#include "Controller.h"
#include "achieve/AchievementsController.h"
#include "math/MathController.h"
#include "objects/game/minigames/lovegame/AssetsLove.h"
#include "objects/game/minigames/lovegame/LoveStyle.h"
#include "sounds/SoundController.h"
#include "ui/UIController.h"

namespace gw {
namespace {

constexpr Seconds kBeforeWord = 1s;
constexpr Seconds kWordToScene = 0.6s;

constexpr Point manInitPoint{-50, -40};
constexpr Point kGirlAt{Model::gameArea.width - 250, 40};
constexpr double kStepLength = 200;
constexpr Seconds kStepFade = 0.3s;
constexpr int kHitFrame = 9;
constexpr Seconds kHitToOutcome = 1.5s;

constexpr Seconds kBeforeNextLevelText = 1s;
constexpr Point kNextLevelShift{0, 25};
constexpr Point kNextLevelAt{Model::CP.x + 50, 100};
constexpr int kNextLevelSize = 72;
/// Grown to its full size, it just fits between the two heads.
constexpr double kNextLevelWidth = 330;
constexpr double kNextLevelStartScale = 0.5, kNextLevelScale = 1.4;
constexpr Seconds kTextFlight = 0.5s;
constexpr Seconds kBeforeNextLevel = 4s;

} // namespace

int LoveGame::id() const {
    return Model::LOVE_GAME;
}

void LoveGame::onAddetToStage() {
    // showWonMoney fades this container to 0 and it outlives the game, so a second bonus would
    // have no visible figures without this.
    UIController::getInstance().girlAndManContainer->alpha = 1;
    ps = adopt(make<ParticleEmitter>("love", Assets::getAtlasEffects()));
    // Taken before the prize is counted: collectBonus takes it off the running count and adds it
    // to the prize in the message.
    initMoney = Model::getInstance().mainGameObject.selectedWin;
    after(kBeforeWord, [this] { showBonusWord(); });
}

void LoveGame::showBonusWord() {
    Image& word =
        *love::fadingIn(centered(addAt<Image>(Model::CP, Assets::getAtlasUI().getTexture("bonus"))));
    const auto hideBonus = [this, &word] {
        Controller::getInstance().hideLoveImages();
        // The atlases may be there before the word has faded in; it turns back from where it stands.
        word.cancelTweens();
        word.tween(love::kFade).alpha(0);
        after(kWordToScene, [this, &word] {
            word.release();
            drawGameArea();
        });
    };
    AssetsLove::initAssets(guard(hideBonus));
}

void LoveGame::drawGameArea() {
    add<Image>(AssetsLove::getTexture("fon"));
    levelLayer_ = add();
    man = love::fadingIn(addAt<Image>(manInitPoint, AssetsLove::getTexture("man_stand")));
    man->touchable = false;

    Node& figures = *UIController::getInstance().girlAndManContainer;
    manMC = adopt(figures.addAt<Clip>(manInitPoint, AssetsLove::getTextures("man_hit_"), Play::Still));
    manMC->visible = false;
    // Connected once, and it serves the hit on either level: the man goes back to his first place,
    // then the standing picture takes over.
    manMC->completed.connect(*this, [this] { stepTo(manInitPoint.x, [this] { standAgain(); }); });
    girl = adopt(love::fadingIn(figures.addAt<Image>(kGirlAt, AssetsLove::getTexture("girl_stand"))));
    after(love::kFade, [this] { run(); });
}

// Hides the standing figure and plays the frames once where it stood. It doesn't bring the figure
// back; the caller gets the clip to hang further steps on.
Ptr<Clip> LoveGame::animate(Node& figure, std::string_view frames) {
    figure.visible = false;
    return adopt(UIController::getInstance().girlAndManContainer->addAt<Clip>(
        figure.position(), AssetsLove::getTextures(frames), Play::Once));
}

void LoveGame::run() {
    AchievementsController::getInstance().updateAchievement("wlb");
    dealLevel();
}

void LoveGame::dealLevel() {
    discard(boxes_);
    boxes_ = levelLayer_->add<LoveBoxes>(currentLevel);
    boxes_->picked.connect(*this, [this](int box) { pick(box); });
}

void LoveGame::pick(int ckId) {
    // The prizes must be in place before the blow, since hitOnBox opens only as many boxes as
    // there are prizes.
    selectedPrizeL1 = boxes_->createPrizes(ckId, MathController::getInstance().love_getPrizes(currentLevel));
    man->visible = false;
    manMC->visible = true;
    // On the second level the clip has already played, so it is set back to its first picture.
    manMC->setFrame(0);
    // For a far box he goes to -50 + 200 = 150. For a near one the target is where he already
    // stands, and he strikes at once.
    stepTo(manInitPoint.x + (boxes_->isFar(ckId) ? kStepLength : 0), [this] { strike(); });
}

void LoveGame::stepTo(double manX, Callback arrived) {
    // Exact comparison works because x is set only from the same constants that make the targets.
    if (manMC->x == manX)
        return arrived();
    // He doesn't walk: he fades out, jumps and fades in, 0.6 seconds in all.
    manMC->tween(kStepFade).alpha(0).then([this, manX, arrived = std::move(arrived)] {
        manMC->x = manX;
        manMC->tween(kStepFade).alpha(1).then(arrived);
    });
}

void LoveGame::strike() {
    manMC->restart();
    playGameSound("bonusboom");
    manMC->atFrame(kHitFrame, *this, [this] {
        boxes_->hitOnBox();
        // The outcome starts 1.5 seconds after the blow, half a second before the other boxes
        // open.
        after(kHitToOutcome, [this] { nextLevelOrDie(); });
    });
}

void LoveGame::standAgain() {
    manMC->visible = false;
    // An ending may begin while the hit clip is still running. Once manMCfin is set it stands for
    // the man, and showing the picture too would draw him twice.
    man->visible = !manMCfin;
}

void LoveGame::nextLevelOrDie() {
    if (selectedPrizeL1->type == LovePrizeVO::WLB_NEXT_LEVEL)
        animateNextLevel();
    else if (selectedPrizeL1->type == LovePrizeVO::WLB_MISTERY_PRIZE)
        gotMisteryPrize();
    else
        gotMoney();
}

void LoveGame::animateNextLevel() {
    // gotMoney reads this later to choose between the sad and the glad ending.
    currentLevel = 1;
    after(kBeforeNextLevelText, [this] {
        selectedPrizeL1->hideText();
        const auto nextLevelTxt = love::addText(*boxes_, selectedPrizeL1->position() + kNextLevelShift,
                                                Assets::LGB_NEXT, kNextLevelSize, kNextLevelWidth);
        nextLevelTxt->setScale(kNextLevelStartScale);
        flyText(*nextLevelTxt, kNextLevelAt, kNextLevelScale);
    });
    // Counted from the same moment as the text: it appears after 1 second, arrives at 1.5, and
    // stands until the new level replaces the old boxes, which carry it, at 4.
    after(kBeforeNextLevel, [this] { dealLevel(); });
}

void LoveGame::flyText(Node& text, Point to, double scale) {
    text.tween(kTextFlight).moveTo(to).scale(scale).then([] { playGameSound("bonus_next_level"); });
}

} // namespace gw
