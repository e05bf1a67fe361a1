#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Node.h"

namespace gw {

/// A particle effect described by an embedded XML file. It never takes touches.
class ParticleEmitter : public Node {
public:
    /// Reads "particles/<effect>.xml", which names its picture in `pictures`.
    ParticleEmitter(std::string_view effect, const Atlas& pictures);

    /// Where new particles appear, in the node's own coordinates, and how far to either side of that.
    /// Tween them with Tween::value.
    double emitterX = 0, emitterY = 0;
    double spreadX = 0, spreadY = 0;

    /// Emits until stopped.
    void start();
    void start(Seconds duration);
    /// The particles in the air live out their time.
    void stop();
    bool emitting() const;

protected:
    void paint(Painter& painter) const override;
};

} // namespace gw
