/*
 * Draws one darkening layer with a message, an arrow, a hand and a loader on it, and setActivity()
 * picks which of them show. Each call first stops whatever the previous one left running, so
 * states can follow each other in any order. The loader turns by starting itself anew after every
 * turn. A swipe hint runs on a fixed timeline and ends by calling setActivity() to hide the layer.
 */
#include "ui/mobile/LockGame.h"

#include "AssetsMobileBase.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Log.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

#include <array>

namespace gw {
namespace {

constexpr double kDarkness = 0.6;
constexpr double kMessageDrop = 100;
constexpr Seconds kLoaderTurn = 1s;
constexpr Seconds kHandDelay = 0.2s;
constexpr Seconds kHandMove = 0.3s;
constexpr Seconds kHintFade = 0.3s;

/// The hand's places are design units from the screen's centre.
struct Swipe {
    bool arrowMirrored;
    double arrowTurn;
    double handTurn;
    Point handFrom, handTo;
};
// The rows follow the TYPE_ constants from 2 to 5, and the two orders must stay in step. Type 4
// takes the third row: the arrow is turned by 90 degrees and the hand goes from 100 units above
// the centre to 100 below.
constexpr std::array<Swipe, 4> kSwipes{{
    {true, 0, 0, {100, 90}, {-100, 90}},
    {false, 0, 0, {-100, 90}, {100, 90}},
    {false, 90_deg, 90_deg, {-100, -100}, {-100, 100}},
    {false, -90_deg, 90_deg, {-100, 100}, {-100, -100}},
}};

Point fromCentre(Point offset) {
    return FlashVarsData::screen().center() + offset * FlashVarsData::scaleYState;
}

} // namespace

void LockGame::onAddetToStage() {
    layer_ = add();
    layer_->name = "lock";
    layer_->add<Quad>(FlashVarsData::stagewidth, FlashVarsData::stageheight, kBlack, kDarkness);
    message_ = addPicture("tap_close_unactive", {0, kMessageDrop});
    arrow_ = addPicture("arrow_swipe", {});
    hand_ = addPicture("hand_swipe", {});
    loader_ = addPicture("loader_round", {});
}

Ptr<Image> LockGame::addPicture(std::string_view picture, Point at) {
    auto image = centered(layer_->addAt<Image>(fromCentre(at), shellPicture(picture)));
    image->name = picture;
    image->setScale(FlashVarsData::scaleYState);
    return image;
}

void LockGame::setActivity(bool flg, int type) {
    // A hint that is still running must not switch off what has been asked for since.
    layer_->cancelTweens();
    // The hand also has a delayed start waiting, not just a tween, so more is cancelled here than
    // for the others.
    hand_->cancelAll();
    loader_->cancelTweens();
    // A hint cut short may have left the layer half faded.
    layer_->alpha = 1;
    layer_->visible = flg;

    message_->visible = type == TYPE_TAP_TO_GO;
    loader_->visible = type == TYPE_LOADING;
    arrow_->visible = type >= TYPE_H_SWIPE_RL;
    hand_->visible = false;

    if (type == TYPE_LOADING && flg)
        turnLoader();
    else if (type >= TYPE_H_SWIPE_RL)
        showSwipe(type);
}

void LockGame::turnLoader() {
    loader_->tween(kLoaderTurn).rotation(360_deg).then([this] {
        // Back to zero, or the next tween to 360 degrees would have no way to go.
        loader_->rotation = 0;
        turnLoader();
    });
}

void LockGame::showSwipe(int type) {
    const Swipe& swipe = kSwipes.at(type - TYPE_H_SWIPE_RL);
    // The size is taken from scaleY, which is never mirrored, so an earlier hint's mirroring does
    // not carry over.
    arrow_->scaleX = swipe.arrowMirrored ? -arrow_->scaleY : arrow_->scaleY;
    arrow_->rotation = swipe.arrowTurn;
    hand_->rotation = swipe.handTurn;
    hand_->moveTo(fromCentre(swipe.handFrom));

    hand_->after(kHandDelay, [this, to = fromCentre(swipe.handTo)] {
        hand_->visible = true;
        hand_->tween(kHandMove).moveTo(to);
    });
    // The fade waits until the hand has arrived, 0.5 seconds in, and the layer is off after 0.8.
    layer_->tween(kHintFade).delay(kHandDelay + kHandMove).alpha(0).then([this] { setActivity(false); });
}

void LockGame::tracer(std::string_view message) {
    trace(message);
}

} // namespace gw
