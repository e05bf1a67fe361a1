/*
 * Splits a text into numbers and the gaps around them, and blends two such texts number by number.
 * The constructor does the splitting; mixedWith compares the shapes and then puts the text
 * together again with its own gaps, not those of the other value.
 */
#include "bake/svg/AnimatedValue.h"

#include "bake/core/BakeError.h"

#include <cctype>
#include <charconv>

namespace gw::bake {
namespace {

// Colours become rgb(r,g,b); anything else is returned as it is.
std::string withNumericColour(const std::string& text) {
    const std::string hex = text == "white" ? "#fff" : text == "black" ? "#000" : text;
    if (!hex.starts_with('#') || (hex.size() != 4 && hex.size() != 7))
        return text;
    // "#fff" has one digit a channel and "#ffffff" two. A single digit is doubled by 0x11, so 8
    // becomes 0x88, or 136.
    const size_t digits = hex.size() / 3;
    const auto channel = [&](size_t index) {
        return std::stoi(hex.substr(1 + index * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
    };
    return fmt::format("rgb({},{},{})", channel(0), channel(1), channel(2));
}

} // namespace

AnimatedValue::AnimatedValue(const std::string& text) : text_(text) {
    const std::string numeric = withNumericColour(text);
    const char* end = numeric.data() + numeric.size();
    for (const char* next = numeric.data(); next != end;) {
        double number = 0;
        // from_chars takes no leading plus, so it is skipped. It would take "inf" or "nan", which
        // is why a letter never starts a number.
        const auto result = std::from_chars(next + (*next == '+'), end, number);
        if (result.ec == std::errc() && !std::isalpha(static_cast<unsigned char>(*next))) {
            numbers_.push_back(number);
            // There is always one gap more than there are numbers: "M1-2" gives the gaps "M", ""
            // and "" around 1 and -2.
            gaps_.emplace_back();
            next = result.ptr;
        } else {
            gaps_.back() += *next++;
        }
    }
}

std::string AnimatedValue::mixedWith(const AnimatedValue& other, double ownWeight, double otherWeight) const {
    if (shape() != other.shape())
        throw BakeError("cannot blend \"{}\" with \"{}\": they differ in shape", text_, other.text_);
    std::string text;
    for (size_t i = 0; i < numbers_.size(); ++i) {
        // In "1-2" the sign does the separating, and blending may take it away.
        text += i > 0 && gaps_[i].empty() ? " " : gaps_[i];
        text += fmt::format("{:.6g}", numbers_[i] * ownWeight + other.numbers_[i] * otherWeight);
    }
    return text + gaps_.back();
}

// Each number counts as a 0, and commas and spaces are dropped, so "1,2" matches "1 2" but "1px"
// does not match "1".
std::string AnimatedValue::shape() const {
    std::string shape;
    for (const std::string& gap : gaps_)
        shape += gap + '0';
    std::erase_if(shape, [](unsigned char c) { return c == ',' || std::isspace(c); });
    return shape;
}

} // namespace gw::bake
