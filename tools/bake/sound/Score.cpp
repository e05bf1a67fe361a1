/*
 * Reads a score in two steps: lines are joined into statements, then each statement changes the
 * state that later ones build on. Instruments and phrases stay from one read to the next, which is
 * how a band serves the sound read after it. Order matters, since a statement sees only what came
 * before it.
 */
#include "bake/sound/Score.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"

#include <sstream>

namespace gw::bake {

void Score::read(std::string_view text) {
    std::vector<std::pair<int, std::string>> statements;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find_first_of("#\r"));
        if (split(line, " \t").empty())
            continue;
        // An indented line continues the statement above, even across blank lines, and an error in
        // it is reported under the statement's first line.
        if (line.starts_with(' ') && !statements.empty())
            statements.back().second += line;
        else
            statements.emplace_back(number, line);
    }
    for (const auto& statement : statements)
        blaming(fmt::format("line {}", statement.first), [&] { readStatement(statement.second); });
}

double Score::seconds() const {
    // Equal answers mean that both are set or neither is.
    if (loops() == settings_.has("length"))
        throw BakeError("a \"sound\" line with either a length or a loop must come first");
    // A loop is counted in beats: 16 of them at a tempo of 120 last 8 s.
    return loops() ? settings_.number("loop", 0) * 60 / tempo() : settings_.number("length", 0);
}

void Score::readStatement(const std::string& statement) {
    const size_t colon = statement.find(':');
    const std::vector<std::string> head = split(statement.substr(0, colon), " \t");
    // A statement without a colon gets the pattern "x".
    const std::vector<std::string> pattern =
        expandPattern(colon == std::string::npos ? "x" : statement.substr(colon + 1), phrases_);
    const auto withPairs = [&](Settings settings, size_t first) {
        for (size_t i = first; i < head.size(); ++i)
            settings.set(head[i]);
        return settings;
    };

    const std::string name = head.empty() ? "" : head[0];
    // Accepted only ahead of the first track, because tracks are built with the tempo of that
    // moment.
    if (name == "sound" && tracks_.empty()) {
        settings_ = withPairs({}, 1);
    } else if (name == "instrument" && head.size() > 1) {
        instruments_[head[1]] = withPairs({}, 2);
    } else if (name == "phrase" && head.size() == 2) {
        phrases_[head[1]] = pattern;
    } else if (instruments_.contains(name)) {
        // The track starts from a copy of its instrument's settings, and its own pairs replace
        // them.
        tracks_.emplace_back(withPairs(instruments_.at(name), 1), pattern, tempo());
        if (const double start = tracks_.back().notes.back().start; start > seconds() - 1e-6)
            throw BakeError("a note starts at {:.2f} s, after the sound's end", start);
    } else {
        throw BakeError("there is no instrument \"{}\"", name);
    }
}

} // namespace gw::bake
