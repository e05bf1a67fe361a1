// An attribute's value as numbers and the text between them, so that lengths, number lists,
// colours and path data can all be blended in one way.
#pragma once

#include <string>
#include <vector>

namespace gw::bake {

class AnimatedValue {
public:
    explicit AnimatedValue(const std::string& text);

    // this * ownWeight + other * otherWeight. Throws unless both have the same shape.
    std::string mixedWith(const AnimatedValue& other, double ownWeight, double otherWeight) const;

private:
    std::string shape() const;

    std::string text_;
    std::vector<double> numbers_;
    std::vector<std::string> gaps_{1}; // before each number, and after the last
};

} // namespace gw::bake
