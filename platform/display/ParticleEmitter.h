#pragma once

#include "platform/display/Atlas.h"
#include "platform/display/Node.h"
#include "platform/display/ParticleEffect.h"
#include "platform/runtime/Random.h"

namespace gw {

/// A particle effect described by an embedded XML file. It never takes touches.
class ParticleEmitter : public Node {
public:
    /// Reads "particles/<effect>.xml", which names its picture in `pictures`.
    ParticleEmitter(std::string_view effect, const Atlas& pictures);
    ParticleEmitter(const ParticleEffect& effect, Texture picture);
    /// One picture, or for a turning effect the frames of it through half a turn.
    ParticleEmitter(const ParticleEffect& effect, Frames turning);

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

    Node* hitTest(Point /*local*/) override { return nullptr; }

protected:
    void paint(Painter& painter) const override;

private:
    struct Particle {
        Point position, velocity;
        double age = 0, life = 0, size = 1, rotation = 0, spin = 0;
    };

    void simulate(double passed);
    void spawn(Point around);

    ParticleEffect effect_;
    /// One picture, or those of it turning.
    Frames pictures_;
    std::vector<Particle> particles_;
    /// A stream of its own: particles exist only when drawn, and drawing must not change a replay.
    Random random_;
    Point lastSource_;
    /// Particles that are due but not yet whole.
    double owed_ = 0;
    bool emitting_ = false;
    Job simulation_, timeout_;
};

} // namespace gw
