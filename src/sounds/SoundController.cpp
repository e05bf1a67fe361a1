/*
 * Starts sounds and loops on SoundChannel objects and keeps the running loops in loops_.
 * playLoop() adds a handle, fadeLoop() marks it, and repeated update() calls lower its volume
 * until stopLoop() takes it off the list. Volume and mute both act on the master volume of
 * SoundChannel.
 */
#include "sounds/SoundController.h"

#include "platform/audio/SoundChannel.h"

namespace gw {
namespace {

/// From full volume to silence.
constexpr Seconds kFadeTime = 20s;

void show(const std::weak_ptr<Node>& button, bool visible) {
    if (const auto node = button.lock())
        node->visible = visible;
}

} // namespace

SoundController::SoundController() = default;

SoundController::~SoundController() {
    // stopLoop() erases the handle, so each pass shortens the list; this relies on every listed
    // loop having a channel.
    while (!loops_.empty())
        stopLoop(loops_.back());
}

void SoundController::playSound(const Sound& snd, Callback compliteFunc, double vol) {
    const SoundChannel channel(snd, vol == kFullVolume ? 1 : vol, *this, std::move(compliteFunc));
}

void SoundController::playLoop(const LoopPtr& lp) {
    if (!lp)
        return;
    lp->loopMuted = false;
    // A handle that still has a channel is already listed; starting it again swaps the channel
    // without a second entry.
    if (!lp->soundsChannelLoop)
        loops_.push_back(lp);
    lp->soundsChannelLoop = std::make_shared<SoundChannel>(lp->sound, SoundChannel::Mode::Loop);
}

void SoundController::stopLoop(const LoopPtr& lp) {
    if (!lp || !lp->soundsChannelLoop)
        return;
    lp->loopMuted = false;
    lp->soundsChannelLoop->stop();
    lp->soundsChannelLoop.reset();
    lp->sound = {};
    // A copy, because `lp` may be the list's own entry.
    std::erase(loops_, LoopPtr(lp));
}

void SoundController::fadeLoop(const LoopPtr& lp) {
    if (!lp || !lp->soundsChannelLoop)
        return;
    lp->soundsChannelLoop->stopLooping();
    lp->loopMuted = true;
}

void SoundController::update(double dt) {
    // Backwards, because a loop that has faded leaves the list.
    for (std::size_t index = loops_.size(); index-- > 0;) {
        if (!loops_[index]->loopMuted)
            continue;
        SoundChannel& channel = *loops_[index]->soundsChannelLoop;
        // The step is a share of full volume: dt = 0.5 takes off 0.5 / 20 = 0.025, so a loop at 1
        // fades in about 40 updates and is stopped by a later one.
        if (channel.volume() > 0)
            channel.setVolume(channel.volume() - dt / kFadeTime.count());
        else
            stopLoop(loops_[index]);
    }
}

void SoundController::muteSound() {
    isMuted = !isMuted;
    // currentVolume keeps its value while muted, so the second call restores it.
    SoundChannel::setMasterVolume(isMuted ? 0 : currentVolume);
}

void SoundController::setVolume(double val) {
    currentVolume = val;
    SoundChannel::setMasterVolume(val);
    isMuted = val == 0;
    show(muteOn, !isMuted);
    show(muteOff, isMuted);
}

void playGameSound(std::string_view name) {
    SoundController::getInstance().playSound(SoundAssets::getSound(name));
}

void playBaseSound(std::string_view name) {
    SoundController::getInstance().playSound(SoundAssetsBase::getSound(name));
}

LoopPtr startLoop(const Sound& snd) {
    auto loop = std::make_shared<SoundLoop>(snd);
    SoundController::getInstance().playLoop(loop);
    return loop;
}

} // namespace gw
