// The `name=value` pairs on a line of a score. A value is a number, a word, or a list that can be read as a
// curve.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gw::bake {

// Straight lines between evenly spaced points.
struct Curve {
    std::vector<double> points;

    // `position` runs from 0 to 1.
    double at(double position) const;
    // For frequencies: moves by even musical intervals.
    double geometricAt(double position) const;
};

class Settings {
public:
    // Takes one `name=value`, in place of an earlier one. Throws on an unknown name or an unfit value.
    void set(const std::string& pair);

    bool has(const std::string& name) const { return numbers_.contains(name) || words_.contains(name); }
    double number(const std::string& name, double fallback) const;
    Curve curve(const std::string& name, double fallback) const;
    std::string word(const std::string& name, const std::string& fallback = {}) const;

private:
    std::map<std::string, std::vector<double>> numbers_;
    std::map<std::string, std::string> words_;
};

} // namespace gw::bake
