/*
 * Evaluates one SVG animation element at a given time and writes the result into its target. The
 * constructor reads and checks timing, values and keys; after that apply may be called for a time
 * in seconds. It asks progressAt for the place within the current round, has valueAt turn that
 * into text, and combines it with the target's own value if the animation is additive. What the
 * reader does not support is refused with an error.
 */
#include "bake/svg/Animation.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"
#include "bake/svg/AnimatedValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace gw::bake {
namespace {

// Stands for "indefinite" in durations, ends and repeat counts, so the minima and comparisons in
// progressAt need no special case.
constexpr double kForever = std::numeric_limits<double>::infinity();
// A frame that falls on a key time belongs to the interval that starts there, despite rounding.
constexpr double kTolerance = 1e-9;
// Thirty halvings narrow the curve parameter to about 1e-9.
constexpr int kSplineIterations = 30;

// These lists begin and end with a space because listed searches for a word with a space on either
// side. Without that, "fill" would be found inside "fill-opacity".
constexpr std::string_view kKnownAttributes =
    " id href xlink:href attributeName attributeType type values from to keyTimes calcMode keySplines"
    " begin dur end repeatCount fill additive ";
constexpr std::string_view kUnblendable = " display visibility href xlink:href class filter clip-path mask ";
constexpr std::string_view kStyleProperties =
    " display visibility filter clip-path mask opacity color fill fill-opacity stroke stroke-opacity "
    "stroke-width"
    " stroke-dasharray stroke-dashoffset stop-color stop-opacity flood-color flood-opacity font-size ";

bool listed(std::string_view list, std::string_view word) {
    return list.find(fmt::format(" {} ", word)) != std::string_view::npos;
}

// An attribute that holds one of `choices`; the first if it is absent.
std::string choice(pugi::xml_node element, const char* name, std::string_view choices) {
    std::string value = element.attribute(name).as_string(split(choices, " ").front().c_str());
    if (!listed(choices, value))
        throw BakeError("{}=\"{}\" is not supported", name, value);
    return value;
}

// Returns seconds: "1500ms", "1.5s" and "1.5" all give 1.5. The "ms" has to be tested first, since
// it ends with "s" as well.
double parseClock(std::string_view text) {
    if (text == "indefinite")
        return kForever;
    if (text.ends_with("ms"))
        return parseNumber(text.substr(0, text.size() - 2)) / 1000;
    return parseNumber(text.substr(0, text.size() - text.ends_with('s')));
}

// Spells out the optional arguments, so that "2" can be blended with "1 3".
std::string withAllArguments(const std::string& type, const std::string& value) {
    // "2" becomes "2 2" for a scale, "2 0" for a translation and "2 0 0" for a rotation. Apart
    // from a single number only the full count is accepted, so an empty value is refused.
    std::vector<double> numbers = parseNumbers(value);
    const size_t count = type == "rotate" ? 3 : type.starts_with("skew") ? 1 : 2;
    if (numbers.size() != 1 && numbers.size() != count)
        throw BakeError("\"{}\" does not suit {}", value, type);
    numbers.resize(count, type == "scale" ? numbers.front() : 0.0);
    return fmt::format("{}", fmt::join(numbers, " "));
}

// The y of the cubic Bezier curve (0,0) (x1,y1) (x2,y2) (1,1) at `x`, found by bisection.
double ease(const std::vector<double>& spline, double x) {
    // One coordinate of the curve; the end points 0 and 1 are built in, so only the two inner ones
    // are passed.
    const auto bezier = [](double a, double b, double t) {
        return 3 * (1 - t) * t * ((1 - t) * a + t * b) + t * t * t;
    };
    // Bisection relies on x rising with the parameter, which holds while x1 and x2 lie between 0
    // and 1.
    double low = 0, high = 1;
    for (int i = 0; i < kSplineIterations; ++i) {
        const double middle = (low + high) / 2;
        (bezier(spline[0], spline[2], middle) < x ? low : high) = middle;
    }
    return bezier(spline[1], spline[3], low);
}

} // namespace

// The order of the steps counts: readValues uses the transform type and the duration, and readKeys
// uses the finished values.
Animation::Animation(pugi::xml_node element, pugi::xml_node target)
    : target_(target), attribute_(element.attribute("attributeName").value()) {
    const std::string_view kind = element.name();
    if (!listed(" animate animateTransform set ", kind))
        throw BakeError("this element is not supported");
    for (const pugi::xml_attribute attribute : element.attributes())
        if (!listed(kKnownAttributes, attribute.name()))
            throw BakeError("the attribute {} is not supported", attribute.name());
    if (kind == "animateTransform")
        transformType_ = choice(element, "type", " translate scale rotate skewX skewY ");
    if (attribute_.empty())
        throw BakeError("attributeName is missing");
    additive_ = choice(element, "additive", " replace sum ") == "sum";
    readTiming(element);
    readValues(element);
    readKeys(element);
}

// Wider than what the constructor accepts, so an animateMotion is recognised as an animation and
// then refused, not passed over.
bool Animation::isAnimation(pugi::xml_node element) {
    const std::string_view name = element.name();
    return name == "set" || name.starts_with("animate");
}

void Animation::readTiming(pugi::xml_node element) {
    for (const std::string& begin : split(element.attribute("begin").as_string("0"), ";"))
        begins_.push_back(parseClock(begin));
    // beginBefore searches by halves and needs the times in order.
    std::sort(begins_.begin(), begins_.end());
    // Without "dur" one round lasts forever, which suits a "set" that simply holds its value.
    duration_ = parseClock(element.attribute("dur").as_string("indefinite"));
    end_ = parseClock(element.attribute("end").as_string("indefinite"));
    const std::string_view repeats = element.attribute("repeatCount").as_string("1");
    repeatCount_ = repeats == "indefinite" ? kForever : parseNumber(repeats);
    freeze_ = choice(element, "fill", " remove freeze ") == "freeze";
    if (duration_ <= 0 || repeatCount_ <= 0)
        throw BakeError("dur and repeatCount must be positive");
}

// "values" takes precedence over "from" and "to". A missing "from" leaves the first value empty,
// and valueAt later fills in the target's own; only the last value has to be there.
void Animation::readValues(pugi::xml_node element) {
    if (element.attribute("values"))
        values_ = split(element.attribute("values").value(), ";");
    else if (std::string_view(element.name()) == "set")
        values_ = {element.attribute("to").value()};
    else
        values_ = {element.attribute("from").value(), element.attribute("to").value()};
    if (values_.empty() || values_.back().empty())
        throw BakeError("values or to is missing");
    // Progress is elapsed time divided by duration, so with an endless one the later values would
    // never be reached.
    if (values_.size() > 1 && duration_ == kForever)
        throw BakeError("dur is missing");
    if (!transformType_.empty())
        for (std::string& value : values_)
            value = withAllArguments(transformType_, value);
}

void Animation::readKeys(pugi::xml_node element) {
    const std::string mode = choice(element, "calcMode", " linear discrete spline ");
    const size_t count = values_.size();
    // Discrete values are held and then switched. That is forced for a single value, for
    // attributes that are words or references, and for paints such as "url(#a)", as none of these
    // can be blended.
    discrete_ = mode == "discrete" || count == 1 || listed(kUnblendable, attribute_) ||
                values_.back().starts_with("url(");
    for (const std::string& time : split(element.attribute("keyTimes").value(), ";"))
        keyTimes_.push_back(parseNumber(time));
    // Discrete values each need a span to be held in, so four start at 0, 0.25, 0.5 and 0.75.
    // Blended values need the last one at the very end, so four stand at 0, 1/3, 2/3 and 1. A
    // single value is discrete, so count - 1 is not 0 here.
    if (keyTimes_.empty())
        for (size_t i = 0; i < count; ++i)
            keyTimes_.push_back(static_cast<double>(i) / static_cast<double>(discrete_ ? count : count - 1));
    if (keyTimes_.size() != count)
        throw BakeError("{} keyTimes for {} values", keyTimes_.size(), count);
    // valueAt depends on this: the first key at 0 means that one is always found, and a blended
    // animation must end at 1 to have a value for its whole round.
    if (keyTimes_.front() != 0 || !std::is_sorted(keyTimes_.begin(), keyTimes_.end()) ||
        keyTimes_.back() > 1 || (!discrete_ && keyTimes_.back() != 1))
        throw BakeError("keyTimes must rise from 0 to 1");
    // An empty keySplines_ tells valueAt to blend evenly.
    if (mode != "spline")
        return;
    for (const std::string& spline : split(element.attribute("keySplines").value(), ";")) {
        keySplines_.push_back(parseNumbers(spline));
        if (keySplines_.back().size() != 4)
            throw BakeError("the key spline \"{}\" needs four numbers", spline);
    }
    // A spline belongs to the interval between two keys, hence one fewer than values.
    if (keySplines_.size() != count - 1)
        throw BakeError("{} keySplines for {} values", keySplines_.size(), count);
}

// The latest begin that has been reached, so a later begin restarts the animation. Nothing is
// returned before the first.
std::optional<double> Animation::beginBefore(double seconds) const {
    const auto next = std::upper_bound(begins_.begin(), begins_.end(), seconds + kTolerance);
    return next == begins_.begin() ? std::nullopt : std::optional(*(next - 1));
}

// With a begin of 1, a duration of 2 and 3 repeats, the time 4 is 3 seconds in, halfway through
// the second round, and gives 0.5. No result means that the animation has no effect at that time.
std::optional<double> Animation::progressAt(double seconds) const {
    const auto begin = beginBefore(seconds);
    if (!begin)
        return std::nullopt;
    // "end" is a point in time, not a length, so the begin is taken off before it can cut the
    // repeats short.
    const double active = std::min(duration_ * repeatCount_, end_ - *begin);
    const double elapsed = seconds + kTolerance - *begin;
    if (elapsed < active)
        return std::fmod(elapsed, duration_) / duration_;
    if (!freeze_)
        return std::nullopt;
    // Frozen after a whole number of rounds, it keeps the last value, not the first.
    const double rounds = active / duration_;
    // Three rounds give 3 - 3 + 1 = 1, the end of a round, and 2.5 rounds give 2.5 - 3 + 1 = 0.5.
    // The tolerance keeps a count just above 3 from being taken for the start of a fourth.
    return rounds - std::ceil(rounds - kTolerance) + 1;
}

std::string Animation::valueAt(double progress) const {
    // An empty value is looked up on each call, so it follows whatever the target holds at that
    // moment.
    const auto value = [&](size_t i) { return values_[i].empty() ? underlyingValue() : values_[i]; };
    // The last key that is not after the progress. Of several keys at the same time the last one
    // wins, so the interval divided by below is never empty.
    const size_t key = std::upper_bound(keyTimes_.begin(), keyTimes_.end(), progress) - keyTimes_.begin() - 1;
    if (discrete_ || key + 1 == values_.size())
        return value(key);
    double share = (progress - keyTimes_[key]) / (keyTimes_[key + 1] - keyTimes_[key]);
    if (!keySplines_.empty())
        share = ease(keySplines_[key], share);
    share = std::round(share * 1e6) / 1e6; // takes the tolerance out again
    return AnimatedValue(value(key)).mixedWith(AnimatedValue(value(key + 1)), 1 - share, share);
}

// What a target without the attribute is taken to have: full opacity, or else 0.
std::string Animation::underlyingValue() const {
    return target_.attribute(attribute_.c_str()).as_string(attribute_.ends_with("opacity") ? "1" : "0");
}

// An inactive animation leaves the target alone. An active one overwrites the attribute that
// underlyingValue reads, so animations of the same attribute build on each other in the order of
// their calls, and a repeated additive call adds its value again.
void Animation::apply(double seconds) const {
    const auto progress = progressAt(seconds);
    if (!progress)
        return;
    std::string value = valueAt(*progress);
    if (!transformType_.empty()) {
        value = fmt::format("{}({})", transformType_, value);
        // Transforms are added by appending to the list, so the animated one acts inside the
        // target's own coordinates.
        if (const auto underlying = target_.attribute(attribute_.c_str()); underlying && additive_)
            value = fmt::format("{} {}", underlying.value(), value);
    } else if (additive_) {
        // With both weights at 1 the numbers are summed, so "10" and "5" give "15".
        value = AnimatedValue(underlyingValue()).mixedWith(AnimatedValue(value), 1, 1);
    }
    setAttribute(target_, attribute_, value);
    // An animation wins over style rules, which a plain attribute does not.
    if (listed(kStyleProperties, attribute_))
        setAttribute(target_, "style",
                     fmt::format("{};{}:{}", target_.attribute("style").value(), attribute_, value));
}

} // namespace gw::bake
