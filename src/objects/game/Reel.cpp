/*
 * Runs the reel as a state machine: `startRotate` enters acceleration, and `update` gives each
 * frame to the step of the present mode until the bounce puts the reel back to waiting. A nudge
 * order takes another way, through a warning sound and an arrow, before its own mode begins. The
 * steps share `offset`: `move` adds to it, and `pull` takes a cell's height off and draws a
 * symbol. The feeder's remaining count, not a timer, decides when braking starts and when a nudge
 * ends.
 */
#include "objects/game/Reel.h"

#include "Assets.h"
#include "Controller.h"
#include "math/MathController.h"
#include "objects/game/ReelsBase.h"
#include "platform/runtime/Log.h"
#include "sounds/SoundController.h"
#include "ui/RamaBase.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

constexpr int kCell = MainGameObject::S_HEIGHT;
constexpr int kLastReel = MainGameObject::reelCount - 1;
constexpr const RotateOptionsVO& kTuning = ReelsBase::rotationConfig;
/// The last symbol comes in only when the strip has run this far.
constexpr double kBrakePoint = (1 + kTuning.isStopMulti) * kCell;
constexpr Seconds kReportStop = 0.05s;
constexpr int kVolcanoesForBonus = 3;

constexpr double kNudgeSpeed = 3 * kCell;
constexpr Seconds kNudgeWarning = 1s;

} // namespace

void Reel::startRotate() {
    mode_ = MODE_ACCELERATE;
    // Scaled by the reel's index, so reel 0 starts from a standstill.
    speed = kTuning.initSpeedMulti * _reelId * kCell;
}

void Reel::update(double dt) {
    switch (mode_) {
    case MODE_WAIT:
        return;
    case MODE_ACCELERATE:
        return modeAccelerate(dt);
    case MODE_ROTATE:
        return modeRotate(dt);
    case MODE_PREPARE_STOP:
        return modePrepareStop(dt);
    case MODE_BOUNCE:
        return modeBounce(dt);
    case MODE_DOVOROT:
        return modeDovorot(dt);
    }
}

void Reel::modeAccelerate(double dt) {
    move(speed * dt);
    speed += kTuning.initMulti * kCell * dt;
    if (speed > kTuning.speedMultip * kCell) {
        mode_ = MODE_ROTATE;
        // Each reel clears the shared count of volcano reels on reaching full speed, so that the
        // stops of this spin count from 0.
        UIController::getInstance().reelsHolder->bonusSymbolsCounter = 0;
    }
    // At most one cell is drawn in a frame; a larger offset is carried into the next.
    if (offset >= kCell)
        pull(DovorotVO::FORWARD);
}

void Reel::modeRotate(double dt) {
    move(speed * dt);
    // The model names the reel whose turn it is to stop. The flag is read only once that is this
    // reel, so a long spin asked for earlier stays pending until then, and takes effect once.
    if (Model::getInstance().currentReelIsFirstSpin == _reelId && std::exchange(thisReelDopSpeedet, false)) {
        speed = kTuning.fastspeedMultip * kCell;
        UIController::getInstance().bgrRama->setReelStarlined(_reelId, true);
        playBaseSound("additional_spin");
    }
    if (offset >= kCell)
        pull(DovorotVO::FORWARD);
    // The last symbol is held back here, for `modePrepareStop` to draw at the brake point.
    if (remaining() == 1) {
        mode_ = MODE_PREPARE_STOP;
        playStopSound();
    }
}

void Reel::modePrepareStop(double dt) {
    move(speed * dt);
    if (offset < kBrakePoint)
        return;
    // With nothing left to land, the strip still runs back to rest, on what it shows.
    if (remaining() > 0)
        pull(DovorotVO::FORWARD);
    else
        offset -= kCell;
    mode_ = MODE_BOUNCE;
}

void Reel::modeBounce(double dt) {
    // However long the last frame, the bounce starts no further out than the overshoot.
    offset = std::min(offset, static_cast<int>(kBrakePoint));
    move(-speed / kTuning.speedMulti * dt);
    if (offset >= 0)
        return;

    offset = 0;
    mode_ = MODE_WAIT;
    thisReelDopSpeedet = false;
    // Passes the turn on: reel 1 hands it to reel 2, and reel 4 back to reel 0 for the next spin.
    Model::getInstance().currentReelIsFirstSpin = (_reelId + 1) % MainGameObject::reelCount;
    // Only the last reel reports the stop, so the spin ends once however many reels there are.
    if (_reelId == kLastReel) {
        UIController::getInstance().bgrRama->setReelStarlined(_reelId, false);
        after(kReportStop, [] { Controller::getInstance().spinStop(); });
    }
}

void Reel::modeDovorot(double dt) {
    const int direction = currentDovorot.direction;
    move(direction * kNudgeSpeed * dt);
    // The product is the distance run in the order's own direction: going backward, an offset of
    // -192 times -1 is 192, a full cell.
    if (offset * direction >= kCell)
        pull(direction);
    // The nudge lasts until the feeder is empty; the order's `symCount` only places the arrow.
    if (remaining() > 0)
        return;

    offset = 0;
    // At rest before the callback runs, so that it finds the reel waiting and may give it a new
    // order.
    mode_ = MODE_WAIT;
    if (currentDovorot.resultFunction)
        currentDovorot.resultFunction();
    playGameSound("arrow_stop");
}

void Reel::move(double distance) {
    // Rounds down in both directions: from 10, a move of 3.7 gives 13 and one of -3.7 gives 6. A
    // downward move of less than one unit from a whole offset is therefore lost.
    offset = static_cast<int>(std::floor(offset + distance));
}

int Reel::remaining() const {
    return MathController::getInstance().getSymbolRemain(_reelId);
}

void Reel::pull(int direction) {
    // The strip jumps back by the cell that its symbols move on, so the picture does not jump.
    offset -= direction * kCell;
    int id = -1;
    if (remaining() > 0)
        id = MathController::getInstance().getNextSymbol(_reelId);
    else
        trace("error next symbol");

    // The cell that leaves at one end comes round to the other, where it is replaced.
    const bool down = direction == DovorotVO::FORWARD;
    // With cells A B C D E, down gives E A B C D and cell 0 is replaced; up gives B C D E A and
    // cell 4 is replaced.
    std::rotate(symbols.begin(), down ? symbols.end() - 1 : symbols.begin() + 1, symbols.end());
    replaceSymbol(down ? 0 : ALL_REEL_SYMBOLS - 1, id);
}

void Reel::playStopSound() const {
    // With one symbol still to come, the first three cells are those that will show.
    const bool volcano = std::any_of(symbols.begin(), symbols.begin() + REEL_SYMBOLS,
                                     [](const auto& symbol) { return symbol->sid == kVolcanoId; });
    if (!volcano || Model::getInstance().globalGameMode != Model::NORMAL_MODE)
        return playBaseSound("reel_stop_mono");

    // The sound rises with each volcano reel, as long as the reels still to stop could make it three.
    const int count = ++UIController::getInstance().reelsHolder->bonusSymbolsCounter;
    // A first volcano on reel 2 can still become three (1 + 4 - 2 = 3); on reel 3 it cannot (1 + 4
    // - 3 = 2), and the plain sound plays.
    if (count + kLastReel - _reelId < kVolcanoesForBonus)
        return playBaseSound("reel_stop_mono");
    if (_reelId != kLastReel)
        Controller::getInstance().showFreeSymbolinReel(_reelId);
    // Capped at 4, so a fifth volcano reel repeats the fourth sound.
    playBaseSound("bonus_symbol_reel_" + std::to_string(std::min(count, kLastReel)));
}

void Reel::dovorotGo(const DovorotVO& dwObject) {
    currentDovorot = dwObject;
    // Orders without `mainObject` play their warning and arrow sounds at volume 0, so that reels
    // nudged together are not heard on top of each other.
    const double volume = dwObject.mainObject ? SoundController::currentVolume : 0;
    SoundController::getInstance().playSound(SoundAssets::getSound("arrow_bang"), {}, volume);
    after(kNudgeWarning, [this, volume] { showArrow(volume); });
}

void Reel::showArrow(double volume) {
    SoundController::getInstance().playSound(SoundAssets::getSound("arrow"), {}, volume);

    // Undoes the flattening done when the strip was last rebuilt, so that the arrow can be shown
    // on it. The first symbol pulled in flattens it again.
    unflatten();
    const auto mc = add<Clip>(Assets::getAtlasWild().getTextures("arrow_"), Play::Once);
    const bool oneCell = currentDovorot.symCount == 1;
    if (currentDovorot.direction == DovorotVO::FORWARD) {
        mc->y = oneCell ? kCell : 0;
    } else {
        mc->rotation = 180_deg;
        // The half turn about the origin leaves the arrow pointing up and lying to the left, so it
        // is moved right by a cell's width.
        mc->moveTo({MainGameObject::S_WIDTH, oneCell ? 0 : kCell});
    }

    mc->completed.connect(*mc, [this, volume, &arrow = *mc] {
        SoundController::getInstance().playSound(SoundAssets::getSound("arrow_trrr"), {}, volume);
        arrow.release();
        // Until the arrow has played out the mode stays at waiting, and `update` leaves the strip
        // where it is.
        mode_ = MODE_DOVOROT;
    });
}

} // namespace gw
