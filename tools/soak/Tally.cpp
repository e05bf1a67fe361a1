/*
 * Adds up the results of runs and writes them as packed text, as a table or as JSON. `pack` and
 * `addPacked` have to agree on the order of the fields; both printed forms give the number of
 * violations without their texts.
 */
#include "soak/Tally.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace gw::soak {

std::string Tally::pack() const {
    std::ostringstream out;
    // The number of kinds tells the reader where the counts end and the violations begin. Quoting
    // keeps names with spaces whole, as in "spin: nudge" 2.
    out << fmt::format("{} {} {} {}\n", spins, gameSeconds, coreSeconds, reached.size());
    for (const auto& [what, count] : reached)
        out << std::quoted(what) << ' ' << count << '\n';
    for (const std::string& violation : violations)
        out << std::quoted(violation) << '\n';
    return out.str();
}

void Tally::addPacked(const std::string& packed) {
    std::istringstream in(packed);
    Tally run;
    std::size_t kinds = 0;
    in >> run.spins >> run.gameSeconds >> run.coreSeconds >> kinds;
    spins += run.spins;
    gameSeconds += run.gameSeconds;
    coreSeconds += run.coreSeconds;

    std::string text;
    // `kinds` is tested before reading, or the first violation would be swallowed as a name. Empty
    // input adds nothing.
    for (std::int64_t count = 0; kinds > 0 && in >> std::quoted(text) >> count; --kinds)
        reached[text] += count;
    while (in >> std::quoted(text))
        violations.push_back(text);
}

void Tally::print() const {
    for (const auto& [what, count] : reached)
        fmt::print("{:>10}  {}\n", count, what);
    fmt::print("\n{} paid spins in {:.1f} hours of play, at {:.0f} times real time a core; violations: {}\n",
               spins, gameSeconds / 3600, speedup(), violations.size());
}

void Tally::printJson() const {
    std::ostringstream counts;
    // The position is 0 until something is written, so the first entry gets no comma before it.
    for (const auto& [what, count] : reached)
        counts << (counts.tellp() > 0 ? ", " : "") << std::quoted(what) << ": " << count;
    fmt::print("{{\"spins\": {}, \"violations\": {}, \"speedup\": {:.0f}, \"reached\": {{{}}}}}\n", spins,
               violations.size(), speedup(), counts.str());
}

} // namespace gw::soak
