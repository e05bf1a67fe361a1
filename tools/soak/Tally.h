#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gw::soak {

/// What one run, or several together, played and found.
struct Tally {
    std::int64_t spins = 0;
    double gameSeconds = 0;
    double coreSeconds = 0;
    /// How often each outcome, ending and screen was seen.
    std::map<std::string, std::int64_t> reached;
    std::vector<std::string> violations;

    void reach(const std::string& what) { ++reached[what]; }
    double speedup() const { return coreSeconds > 0 ? gameSeconds / coreSeconds : 0; }

    /// The form in which a worker hands it over, and the way to add that to another.
    std::string pack() const;
    void addPacked(const std::string& packed);

    void print() const;
    void printJson() const;
};

} // namespace gw::soak
