/*
 * Checks the settings of a score as they are read and hands them out as numbers, curves or words.
 * One table holds the numeric names with their limits, so a misspelt name or a wild value is
 * refused in `set`, before a sound is made. A number is kept as a list of one, which lets the same
 * entry be read as a number or as a curve.
 */
#include "bake/sound/Settings.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace gw::bake {
namespace {

// The limits are inclusive and hold for every point of a list. Without `curve`, a list of more
// than one is refused.
struct Range {
    double least, most;
    bool curve = false;
};

constexpr Range kSeconds = {0.0001, 120}, kFrequencies = {10, 16000, true}, kShare = {0, 1};

// These take any text; their values are not checked here.
const std::set<std::string> kWords = {"wave", "vowels", "note"};
const std::map<std::string, Range> kNumbers = {
    // The whole sound.
    {"length", kSeconds},
    {"loop", {1, 256}},
    {"tempo", {20, 400}},
    {"loudness", {-40, -10}},
    {"room", kShare},
    // Any track.
    {"at", {0, 120}},
    {"steps", {0.1, 32}},
    {"swing", {0, 0.5}},
    {"gate", {0.05, 8}},
    {"for", kSeconds},
    {"shift", {-20, 20}},
    {"level", {-40, 20}},
    {"pan", {-1, 1, true}},
    {"velocity", {1, 127, true}},
    {"bend", {-24, 24, true}},
    {"amp", {0, 1, true}},
    // The sound font.
    {"bank", {0, 128}},
    {"program", {0, 127}},
    {"key", {0, 127}},
    // The synthesizer.
    {"hz", kFrequencies},
    {"attack", kSeconds},
    {"decay", kSeconds},
    {"release", kSeconds},
    {"lowpass", kFrequencies},
    {"bandpass", kFrequencies},
    {"q", {0.3, 40}},
    {"throat", {0.3, 3}},
    {"vibrato", {0, 12, true}},
    {"tremolo", {0, 1, true}},
    {"rate", {0.1, 200, true}},
    {"rough", {0, 12}},
    {"breath", {0, 4}},
    {"drive", {0, 40}},
    {"fm", {0, 20}},
    {"ratio", {0.1, 20}}};

template <typename Blend>
double blendAt(const std::vector<double>& points, double position, Blend blend) {
    // A lone point has no neighbour, and size() - 2 below would wrap around.
    if (points.size() == 1)
        return points.front();
    // With the points 0, 10 and 4, position 0.75 gives place 1.5: index 1, halfway on, which is 7
    // in a straight blend.
    const double place = std::clamp(position, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    // At position 1 the place is the last point itself. Stopping one short blends fully into it
    // instead of reading past the end.
    const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
    return blend(points[index], points[index + 1], place - static_cast<double>(index));
}

} // namespace

double Curve::at(double position) const {
    return blendAt(points, position, [](double a, double b, double t) { return a + (b - a) * t; });
}

double Curve::geometricAt(double position) const {
    // Equal steps multiply by equal ratios: halfway from 100 to 400 is 200. The points must not be
    // 0, which the limits of the frequencies ensure.
    return blendAt(points, position, [](double a, double b, double t) { return a * std::pow(b / a, t); });
}

void Settings::set(const std::string& pair) {
    const std::vector<std::string> sides = split(pair, "=");
    if (sides.size() != 2)
        throw BakeError("\"{}\" is not name=value", pair);
    const std::string& name = sides[0];
    if (kWords.contains(name)) {
        words_[name] = sides[1];
        return;
    }
    const auto known = kNumbers.find(name);
    if (known == kNumbers.end())
        throw BakeError("there is no setting \"{}\"", name);
    const Range& range = known->second;
    const std::vector<double> values = parseNumbers(sides[1]);
    if (values.empty() || (values.size() > 1 && !range.curve))
        throw BakeError("{} takes one number", name);
    for (const double value : values)
        if (value < range.least || value > range.most)
            throw BakeError("{} must be from {} to {}", name, range.least, range.most);
    // Stored only after every check, so a refused value leaves the earlier one in place.
    numbers_[name] = values;
}

double Settings::number(const std::string& name, double fallback) const {
    // Of a curve, this is the first point.
    return curve(name, fallback).points.front();
}

Curve Settings::curve(const std::string& name, double fallback) const {
    const auto found = numbers_.find(name);
    // A missing name yields the fallback as a single point, and `set` refuses empty lists, so a
    // curve from here has at least one point. The fallback is not held to the limits.
    return {found == numbers_.end() ? std::vector{fallback} : found->second};
}

std::string Settings::word(const std::string& name, const std::string& fallback) const {
    const auto found = words_.find(name);
    return found == words_.end() ? fallback : found->second;
}

} // namespace gw::bake
