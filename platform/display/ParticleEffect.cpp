#include "platform/display/ParticleEffect.h"

namespace gw {

ParticleEffect::ParticleEffect(const XmlElement& description)
    : picture(description.attribute("picture")), additive(description.attribute("blend") == "additive"),
      turning(description.attribute("turning") == "true") {
    const auto read = [&](std::string_view element, std::string_view key, double fallback = 0) {
        return description.child(element).number(key, fallback);
    };
    const auto range = [&](std::string_view element, double unit, double fallback = 0) {
        return Range{read(element, "value", fallback) * unit, read(element, "vary") * unit};
    };

    rate = read("emit", "rate", 60);
    max = static_cast<std::size_t>(read("emit", "max", 200));
    spread = {read("emit", "spreadX"), read("emit", "spreadY")};
    gravity = {read("gravity", "x"), read("gravity", "y")};
    life = range("life", 1, 1);
    angle = range("angle", 1_deg);
    speed = range("speed", 1);
    rotation = range("rotation", 1_deg);
    spin = range("spin", 1_deg);
    drag = read("speed", "drag");
    startSize = read("size", "start", 32);
    endSize = read("size", "end", startSize);
    sizeVary = read("size", "vary");
    startColor = static_cast<Color>(read("color", "start", kWhite));
    endColor = static_cast<Color>(read("color", "end", startColor));
    startAlpha = read("alpha", "start", 1);
    endAlpha = read("alpha", "end", startAlpha);
    alphaHold = read("alpha", "hold");
}

} // namespace gw
