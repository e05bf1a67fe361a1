#pragma once

#include "SoundAssets.h"
#include "platform/display/Node.h"
#include "sounds/SoundLoop.h"
#include "utils/Singleton.h"

namespace gw {

/// Plays every sound and loop of the game, fades loops out, and holds the volume and the mute state.
class SoundController : public Singleton<SoundController>, public Owner {
public:
    SoundController();
    ~SoundController() override;

    static constexpr double kStartVolume = 0.5;
    /// The volume setting, 0 to 1. It becomes the master volume when it is set and when sound is un-muted.
    static inline double currentVolume = kStartVolume;
    bool isMuted = false;
    /// The sound-on and sound-off buttons, where the control bar has them.
    std::weak_ptr<Node> muteOn, muteOff;

    static constexpr double kFullVolume = -1;
    /// `compliteFunc` runs when the sound has ended, heard or not; wrap it in Owner::guard.
    void playSound(const Sound& snd, Callback compliteFunc = {}, double vol = kFullVolume);

    /// Null handles are ignored.
    void playLoop(const LoopPtr& lp);
    void stopLoop(const LoopPtr& lp);
    void fadeLoop(const LoopPtr& lp);
    /// The loops that play or fade.
    const std::vector<LoopPtr>& loops() const { return loops_; }
    /// One step of the fades.
    void update(double dt);

    void muteSound();
    void setVolume(double val);

private:
    std::vector<LoopPtr> loops_;
};

/// Plays a sound of SoundAssets, or of SoundAssetsBase, by name.
void playGameSound(std::string_view name);
void playBaseSound(std::string_view name);
/// Makes a loop of the sound and starts it.
LoopPtr startLoop(const Sound& snd);

} // namespace gw
