/*
 * Plays the figure's clip on reaching the stage and hangs the rest on its frames: the hide, the
 * title and the final pose. The U-shaped frames go into a win-line layer outside this node, and a
 * per-frame callback colours them. Reaching the pose takes one entry off the model's currentWilds,
 * and the wild that empties the list sets the next stop operation going.
 */
#include "objects/game/Wild3x.h"

#include "Assets.h"
#include "Controller.h"
#include "achieve/AchievementsController.h"
#include "sounds/SoundController.h"
#include "ui/UIController.h"

namespace gw {
namespace {

constexpr int kSkinFrame = 9;
constexpr int kTitleFrame = 13;
constexpr int kManPose = 13;
constexpr int kGirlPose = 16;
constexpr Point kSkinAt{0, MainGameObject::S_HEIGHT + 10};
constexpr Point kTitleAt{0, MainGameObject::S_HEIGHT};
constexpr Seconds kAfterPose = 400ms;

/// Two U-shaped halves make the frame; a tinted pair lies under a plain one.
struct UFrame {
    Point at;
    double turn;
    bool tinted;
};
// The tinted halves are slightly larger and shifted by 3 pixels, -35 against -32 and 227 against
// 224, so that their colour shows past the plain ones.
constexpr std::array<UFrame, 4> kUFrames{{{{-35, 349}, 0, true},
                                          {{227, 229}, 180_deg, true},
                                          {{-32, 352}, 0, false},
                                          {{224, 226}, 180_deg, false}}};
constexpr Point kTintedScale{1.03, 1.02};
constexpr double kPlainAlpha = 0.9;

} // namespace

void Wild3x::onAddetToStage() {
    const Atlas& atlas = Assets::getAtlasWild();
    wildMC = add<Clip>(atlas.getTextures(isGirl ? "wild_girl_" : "wild_man_"), Play::Once);
    wildMC->atFrame(kSkinFrame, *this,
                    [this, &atlas] { addAt<Clip>(kSkinAt, atlas.getTextures("skin_"), Play::Once); });
    wildMC->atFrame(kTitleFrame, *this, [this, &atlas] {
        if (mainObject)
            playGameSound("wild_2");
        addAt<Clip>(kTitleAt, atlas.getTextures("title_wild_"));
    });
    // For the man the title and the pose both fall on frame 13; the girl plays on to 16.
    wildMC->atFrame(isGirl ? kGirlPose : kManPose, *this, [this] { holdPose(); });
    addFrames();

    if (mainObject)
        playGameSound("wild_1");
    AchievementsController::getInstance().updateAchievement("vew");
}

void Wild3x::addFrames() {
    Node& layer = *UIController::getInstance().winlinesFrameHolder;
    const auto frames = adopt(layer.addAt(Model::cellOrigin(isGirl ? kGirlReel : kManReel, 0)));
    frames->visible = false;

    const Frames pictures = Assets::getAtlasUI().getTextures("uframe_");
    std::vector<Ptr<Clip>> tinted;
    for (const UFrame& half : kUFrames) {
        const auto clip = frames->addAt<Clip>(half.at, pictures);
        clip->rotation = half.turn;
        if (half.tinted) {
            clip->scaleX = kTintedScale.x;
            clip->scaleY = kTintedScale.y;
            tinted.push_back(clip);
        } else {
            clip->alpha = kPlainAlpha;
        }
    }

    // The frames stay hidden until the first non-zero colour. A later zero changes nothing, so the
    // last tint stays.
    everyFrame([frames, tinted](double) {
        if (const Color color = Model::getInstance().currentWinLineShowColor) {
            frames->visible = true;
            for (const auto& clip : tinted)
                clip->tint = color;
        }
    });
}

void Wild3x::holdPose() {
    wildMC->pause();
    // The list serves as a count, so it doesn't matter whose entry goes. With two wilds the first
    // to pose leaves one entry, and the second empties the list and moves on. It must hold an
    // entry for each wild that has yet to pose.
    auto& waiting = Model::getInstance().currentWilds;
    waiting.pop_back();
    if (waiting.empty())
        Controller::getInstance().runNextStopOperation(kAfterPose);
}

} // namespace gw
