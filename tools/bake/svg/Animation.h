// One SMIL element (<animate>, <animateTransform> or <set>): when it runs, and the value that it
// gives its target at a moment. Whatever lies outside the subset in docs/assets.md is an error.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace gw::bake {

class Animation {
public:
    Animation(pugi::xml_node element, pugi::xml_node target);

    static bool isAnimation(pugi::xml_node element);

    // The latest begin time that `seconds` has reached.
    std::optional<double> beginBefore(double seconds) const;

    // Writes the value at `seconds` into the target, over what earlier animations have left there.
    void apply(double seconds) const;

private:
    void readTiming(pugi::xml_node element);
    void readValues(pugi::xml_node element);
    void readKeys(pugi::xml_node element);
    std::optional<double> progressAt(double seconds) const;
    std::string valueAt(double progress) const;
    std::string underlyingValue() const;

    pugi::xml_node target_;
    std::string attribute_;
    std::string transformType_; // empty unless this is an <animateTransform>
    bool additive_ = false;
    bool discrete_ = false;
    bool freeze_ = false;
    std::vector<double> begins_;
    double duration_ = 0;
    double repeatCount_ = 1;
    double end_ = 0;
    std::vector<std::string> values_; // an empty one stands for the underlying value
    std::vector<double> keyTimes_;
    std::vector<std::vector<double>> keySplines_;
};

} // namespace gw::bake
