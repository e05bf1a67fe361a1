#pragma once

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Xml.h"

namespace gw {

/// What a particle emitter emits. Every element of its description is optional:
///
///     <particles picture="spark" blend="additive">      or "normal", the default
///                turning="true"                        the picture is a clip of it turning (see below)
///       <emit rate="80" max="200" spreadX="20" spreadY="0"/>   a second; in the air at once; to either side
///       <life value="1.2" vary="0.3"/>                  seconds
///       <angle value="-90" vary="30"/>                  degrees clockwise from the right: -90 is up
///       <speed value="300" vary="80" drag="0.5"/>       units a second; drag is the rate at which it is lost
///       <gravity x="0" y="600"/>                        units a second squared
///       <size start="40" end="10" vary="0.25"/>         the picture's width; this vary is a share of it
///       <rotation value="0" vary="180"/>                degrees, at birth
///       <spin value="0" vary="360"/>                    degrees a second
///       <color start="0xFFE080" end="0xFF4000"/>        multiplies the picture
///       <alpha start="1" end="0" hold="0.6"/>           hold is the share of the life before the fade begins
///     </particles>
///
/// Each particle draws its own number evenly from `value - vary` to `value + vary`.
///
/// A turning picture is a clip, `<picture>_01` on, that turns it clockwise about its middle through half a
/// turn in even steps. A particle then shows the frame nearest its rotation upright, flipped both ways for
/// the other half turn: the software driver draws an upright picture several times faster than a turned one.
struct ParticleEffect {
    struct Range {
        double value = 0, vary = 0;
    };

    explicit ParticleEffect(const XmlElement& description);

    std::string picture;
    bool additive;
    bool turning;
    double rate;
    std::size_t max;
    Point spread, gravity;
    /// Angles are radians here.
    Range life, angle, speed, rotation, spin;
    double drag;
    double startSize, endSize, sizeVary;
    Color startColor, endColor;
    double startAlpha, endAlpha, alphaHold;
};

} // namespace gw
