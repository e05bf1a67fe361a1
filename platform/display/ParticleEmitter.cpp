#include "platform/display/ParticleEmitter.h"

#include "platform/display/Baked.h"
#include "platform/display/Painter.h"
#include "platform/runtime/Runtime.h"

#include <cmath>
#include <numbers>

namespace gw {
namespace {

/// Differs from emitter to emitter, so that two bursts side by side are not twins.
std::uint64_t nextSeed() {
    static Random seeds(0);
    return seeds.next();
}

Color blend(Color from, Color to, double share) {
    Color result = 0;
    for (const int shift : {0, 8, 16})
        result |= static_cast<Color>(std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share)) << shift;
    return result;
}

} // namespace

ParticleEmitter::ParticleEmitter(std::string_view effect, const Atlas& pictures)
    : ParticleEmitter(*bakedDescription<ParticleEffect>("particles/" + std::string(effect) + ".xml"),
                      Frames{}) {
    if (effect_.picture.empty())
        return;
    pictures_ = effect_.turning ? pictures.getTextures(effect_.picture + "_")
                                : Frames{pictures.getTexture(effect_.picture)};
}

ParticleEmitter::ParticleEmitter(const ParticleEffect& effect, Texture picture)
    : ParticleEmitter(effect, Frames{std::move(picture)}) {}

ParticleEmitter::ParticleEmitter(const ParticleEffect& effect, Frames turning)
    : spreadX(effect.spread.x), spreadY(effect.spread.y), effect_(effect), pictures_(std::move(turning)),
      random_(nextSeed()) {
    touchable = false;
}

void ParticleEmitter::start() {
    timeout_.cancel();
    emitting_ = true;
    lastSource_ = {emitterX, emitterY};
    if (!simulation_.pending() && Runtime::current().renderer()) {
        particles_.reserve(effect_.max);
        simulation_ = everyFrame([this](double passed) { simulate(passed); });
    }
}

void ParticleEmitter::start(Seconds duration) {
    start();
    timeout_ = after(duration, [this] { stop(); });
}

void ParticleEmitter::stop() {
    timeout_.cancel();
    emitting_ = false;
}

bool ParticleEmitter::emitting() const {
    return emitting_ && !released();
}

void ParticleEmitter::simulate(double passed) {
    const double speedKept = std::exp(-effect_.drag * passed);
    for (Particle& particle : particles_) {
        particle.age += passed;
        particle.velocity = particle.velocity * speedKept + effect_.gravity * passed;
        particle.position = particle.position + particle.velocity * passed;
        particle.rotation += particle.spin * passed;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    const Point source{emitterX, emitterY};
    if (emitting_) {
        // Anywhere on the way that the emitter has come, so that a fast one leaves a trail without clumps.
        for (owed_ += effect_.rate * passed; owed_ >= 1; owed_ -= 1)
            if (particles_.size() < effect_.max)
                spawn(lastSource_ + (source - lastSource_) * random_.unit());
    } else if (particles_.empty()) {
        simulation_.cancel();
    }
    lastSource_ = source;
}

void ParticleEmitter::spawn(Point around) {
    const auto roll = [this](ParticleEffect::Range range) {
        return random_.between(range.value - range.vary, range.value + range.vary);
    };
    const double angle = roll(effect_.angle);
    particles_.push_back({.position = {roll({around.x, spreadX}), roll({around.y, spreadY})},
                          .velocity = Point{std::cos(angle), std::sin(angle)} * roll(effect_.speed),
                          .life = std::max(roll(effect_.life), kStep.count()),
                          .size = roll({1, effect_.sizeVary}),
                          .rotation = roll(effect_.rotation),
                          .spin = roll(effect_.spin)});
}

void ParticleEmitter::paint(Painter& painter) const {
    if (pictures_.empty() || !pictures_.front())
        return;
    const Texture& still = pictures_.front();
    const Transform centred{1, 0, 0, 1, -still.width / 2, -still.height / 2};
    // Frames of a half turn; a particle of the other half shows them flipped both ways.
    const auto steps = static_cast<long>(effect_.turning ? pictures_.size() : 0);
    for (const Particle& particle : particles_) {
        const double lived = particle.age / particle.life;
        const double faded =
            lived > effect_.alphaHold ? (lived - effect_.alphaHold) / (1 - effect_.alphaHold) : 0;
        Rgba color = premultiplied(blend(effect_.startColor, effect_.endColor, lived),
                                   std::lerp(effect_.startAlpha, effect_.endAlpha, faded));
        if (effect_.additive)
            color[3] = 0;

        const double scale =
            std::lerp(effect_.startSize, effect_.endSize, lived) * particle.size / still.width;
        const Point at = particle.position;
        if (steps > 0) {
            const long turn = std::lround(particle.rotation / std::numbers::pi * static_cast<double>(steps));
            const long frame = (turn % (2 * steps) + 2 * steps) % (2 * steps);
            const double flip = frame < steps ? 1 : -1;
            painter.draw(pictures_[static_cast<std::size_t>(frame % steps)],
                         Transform{flip * scale, 0, 0, flip * scale, at.x, at.y} * centred, color);
            continue;
        }
        const double cos = std::cos(particle.rotation) * scale;
        const double sin = std::sin(particle.rotation) * scale;
        painter.draw(still, Transform{cos, sin, -sin, cos, at.x, at.y} * centred, color);
    }
}

} // namespace gw
