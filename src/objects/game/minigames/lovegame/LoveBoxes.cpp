/*
 * Runs one level from the drop to the opening. Three layers are built, the boxes fall one after
 * another, and the callback given with the last one's sound leads to LastBoxDown, which enables
 * them. A click locks the boxes and sends picked; the receiver must then call createPrizes before
 * hitOnBox, which opens one box for each prize made. One index means the same box in the level's
 * slots, in boxesList and in prizesList, so all three must keep the same order.
 */
#include "objects/game/minigames/lovegame/LoveBoxes.h"

#include "Assets.h"
#include "ModelBase.h"
#include "objects/game/minigames/lovegame/AssetsLove.h"
#include "objects/game/minigames/lovegame/LoveStyle.h"
#include "platform/display/Clip.h"
#include "sounds/SoundController.h"

#include <array>
#include <span>

namespace gw {
namespace {

// The bottom centre of each box.
constexpr std::array<Point, 5> box1Coordinates{{{410, 310}, {590, 310}, {320, 490}, {500, 490}, {680, 490}}};
constexpr std::array<Point, 3> box2Coordinates{{{500, 310}, {380, 500}, {620, 500}}};
/// The club reaches no box to the right of this.
constexpr double kReachX = 500;

struct Level {
    std::span<const Point> slots;
    const char* stem;
    double prizeRise;
    /// The breaking is drawn at half size from this frame on, when the pieces fly wide.
    int burstFrame;

    // The stem and the look make the name: "first_box_" and "stand" give "first_box_stand".
    Texture picture(const char* look) const { return AssetsLove::getTexture(std::string(stem) + look); }
};
constexpr std::array<Level, 2> kLevels{
    {{box1Coordinates, "first_box_", 100, 4}, {box2Coordinates, "second_box_", 120, 1}}};

constexpr double kDropFromY = -200;
constexpr Seconds kDropInterval = 0.5s;
constexpr Seconds kDrop = 0.2s;
constexpr Seconds kSquash = 0.05s;
constexpr double kSquashScale = 0.8;
constexpr Seconds kGlowPulse = 0.5s;

constexpr int kPromptSize = 48;
constexpr Point kPromptAt{ModelBase::CP.x, ModelBase::gameArea.height - 50};
constexpr Seconds kBlinkInterval = 3s;
constexpr Seconds kBlink = 0.4s;

constexpr Point kBreakShift{0, -70};
constexpr double kBurstScale = 2;
constexpr Seconds kOthersOpen = 2s;

// Puts the origin at the bottom centre, so that a slot's point is where the box stands and a
// squash leaves its foot in place.
void standOnFoot(Node& node) {
    node.pivotX = node.bounds().width / 2;
    node.pivotY = node.bounds().height;
}

} // namespace

void LoveBoxes::onAddetToStage() {
    // Later layers lie on top: a prize stays covered until its box is hidden, and the glow shows
    // from behind the box.
    prizesContainer = add();
    boxGlowContainer = add();
    boxContainer = add();
    // at() throws for a level outside the table; the other methods index with level_ unchecked and
    // rely on this.
    const auto slots = kLevels.at(level_).slots;
    // The five boxes of level 0 start to fall at 0, 0.5, 1, 1.5 and 2 seconds.
    for (std::size_t box = 0; box < slots.size(); ++box)
        createBox(slots[box], kDropInterval * box, box + 1 == slots.size());
}

void LoveBoxes::createBox(Point slot, Seconds delay, bool last) {
    const Level& level = kLevels[level_];
    const auto box = boxContainer->addAt<HoverButton>({slot.x, kDropFromY}, level.picture("stand"), Texture{},
                                                      level.picture("hover"));
    box->name = "love_box";
    box->setEnabled(false);
    standOnFoot(*box);
    // The index is the list's size before the push below, so the first box gets 0. Pushing first
    // would shift them all by one.
    box->triggered.connect(*this, [this, index = static_cast<int>(boxesList.size())] { clickOnBox(index); });
    boxesList.push_back(box);

    after(delay, [this, &falling = *box, slot, last] {
        falling.tween(kDrop).moveTo(slot).then(
            [&falling] { falling.tween(kSquash).scaleY(kSquashScale).repeat(2).reverse(); });
        if (last)
            SoundController::getInstance().playSound(SoundAssets::getSound("boxdown2"),
                                                     guard([this] { LastBoxDown(); }));
        else
            playGameSound("boxdown1");
    });
}

void LoveBoxes::LastBoxDown() {
    const Level& level = kLevels[level_];
    for (const Point slot : level.slots) {
        const auto glow = boxGlowContainer->addAt<Image>(slot, level.picture("hover"));
        standOnFoot(*glow);
        glow->tween(kGlowPulse).alpha(0).repeat(Tween::kForever).reverse();
    }
    boxText = love::fadingIn(love::addText(*this, kPromptAt, Assets::LGB_BOXS, kPromptSize));
    boxText->touchable = false;
    blinkPrompt();
    for (const auto& box : boxesList)
        box->setEnabled(true);
}

void LoveBoxes::blinkPrompt() {
    // Each blink books the next, so the chain runs until clickOnBox cancels the job held in dc.
    dc = after(kBlinkInterval, [this] {
        boxText->tween(kBlink, Ease::InOut).alpha(0).repeat(2).reverse();
        blinkPrompt();
    });
}

void LoveBoxes::clickOnBox(int box) {
    boxGlowContainer->releaseChildren();
    // A blink still pending would otherwise start a new tween on a prompt that is fading out or
    // released.
    dc.cancel();
    boxText->cancelTweens();
    boxText->tween(love::kFade).alpha(0).thenRelease();
    // All are locked before the signal goes out, so no second click can pick again.
    for (const auto& each : boxesList)
        each->setEnabled(false);
    picked(box);
}

bool LoveBoxes::isFar(int box) const {
    // The comparison is strict: on level 0 the boxes at 590 and 680 are far, and the one at 500 is
    // not. On level 1 only the box at 620 is far.
    return kLevels[level_].slots[box].x > kReachX;
}

Ptr<LovePrizeVO> LoveBoxes::createPrizes(int ckId, const std::vector<SBonusPrize>& prizes) {
    const Level& level = kLevels[level_];
    for (int box = 0; box < std::ssize(level.slots); ++box) {
        // Records 0 and ckId change places and the others stay. With ckId 2, box 0 gets record 2,
        // box 2 gets record 0, and boxes 1, 3 and 4 keep their own. With ckId 0 nothing moves.
        // at() throws if there are fewer records than boxes.
        const int swapped = box == 0 ? ckId : box;
        const SBonusPrize& record = prizes.at(box == ckId ? 0 : swapped);
        prizesList.push_back(prizesContainer->addAt<LovePrizeVO>(level.slots[box] - Point{0, level.prizeRise},
                                                                 record.WLB_type, record.WLB_win, level_,
                                                                 box == ckId));
    }
    return prizesList[ckId];
}

void LoveBoxes::hitOnBox() {
    for (std::size_t box = 0; box < prizesList.size(); ++box) {
        if (prizesList[box]->isReal)
            open(box);
        else
            after(kOthersOpen, [this, box] { open(box); });
    }
}

void LoveBoxes::open(std::size_t box) {
    const Level& level = kLevels[level_];
    boxesList[box]->visible = false;
    Clip& pieces = *centered(
        boxContainer->addAt<Clip>(level.slots[box] + kBreakShift,
                                  AssetsLove::getTextures(std::string(level.stem) + "brake_"), Play::Once));
    pieces.atFrame(level.burstFrame, pieces, [&pieces] { pieces.setScale(kBurstScale); });
    pieces.completed.connect(pieces, [&pieces] { pieces.release(); });

    LovePrizeVO& prize = *prizesList[box];
    prize.jump();
    // A real money or mystery prize makes no sound here, as its ending in LoveGame plays its own.
    if (!prize.isReal)
        playGameSound("bonusgrayprize");
    else if (prize.type == LovePrizeVO::WLB_NEXT_LEVEL)
        playGameSound("winnextlevel");
}

} // namespace gw
