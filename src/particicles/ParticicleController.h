#pragma once

#include "platform/display/ParticleEmitter.h"
#include "utils/Singleton.h"

namespace gw {

/// Fires short bursts from emitters that their views keep.
class ParticicleController : public Singleton<ParticicleController> {
public:
    /// (x, y) is in the layer that holds the emitter.
    void playPC(ParticleEmitter& ps, double x, double y, Seconds time) const {
        ps.emitterX = x;
        ps.emitterY = y;
        ps.start(time);
    }
};

} // namespace gw
