/*
 * Turns the text of a pattern into timed notes. expandPattern first writes out repeats and phrases
 * as a flat list of words; the Track constructor then drops the bar lines and treats each
 * remaining word as one step of equal length. A step is a rest ".", a hold "-", or note names
 * joined by "+", with an optional "!" or "?" for loudness.
 */
#include "bake/sound/Track.h"

#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gw::bake {
namespace {

// The game's one key. No other note can be written, so sounds that overlap always agree.
constexpr std::string_view kLetters = "CDEGA";
constexpr std::array kSemitones = {0, 2, 4, 7, 9};
constexpr int kDegrees = kSemitones.size();
constexpr double kAccent = 1.25, kGhost = 0.68;
constexpr double kMostRepeats = 256;

// The "x" of a pattern plays the instrument's own pitch: "key" as it stands, outside the scale if
// need be, or else "note". The shift counts degrees of the scale, not semitones: A3 is degree 4 *
// 5 + 4 = 24 and key 57, and a shift of 1 makes it degree 25, which is C4, key 60.
int keyOf(const std::string& name, const Settings& settings) {
    if (name == "x" && settings.has("key"))
        return static_cast<int>(settings.number("key", 0));
    const std::string note = name == "x" ? settings.word("note", "A3") : name;
    if (note.size() != 2 || kLetters.find(note[0]) == std::string_view::npos || !std::isdigit(note[1]))
        throw BakeError("\"{}\" is not a note of the scale {}", note, kLetters);
    const int degree = (note[1] - '0' + 1) * kDegrees + static_cast<int>(kLetters.find(note[0])) +
                       static_cast<int>(settings.number("shift", 0));
    // Ten octaves of five degrees reach from key 0 to key 117. The check also keeps the division
    // and remainder below from seeing a negative degree.
    if (degree < 0 || degree >= 10 * kDegrees)
        throw BakeError("{} is shifted off the keyboard", note);
    return degree / kDegrees * 12 + kSemitones[degree % kDegrees];
}

// Takes out the bar lines, having checked that all bars are equally long.
std::vector<std::string> withoutBars(const std::vector<std::string>& pattern) {
    std::vector<std::string> steps;
    size_t barLength = 0, bars = 0;
    // The loop runs one past the end, so that a last bar without a closing line is checked as
    // well. Bars of no length, as from a leading or doubled line, are passed over.
    for (size_t i = 0; i <= pattern.size(); ++i) {
        if (i < pattern.size() && pattern[i] != "|") {
            steps.push_back(pattern[i]);
        } else if (const size_t length = steps.size() - bars * barLength; length > 0) {
            if (++bars == 1)
                barLength = length;
            if (length != barLength)
                throw BakeError("bar {} has {} steps, not {}", bars, length, barLength);
        }
    }
    return steps;
}

} // namespace

std::vector<std::string> expandPattern(std::string pattern, const Phrases& phrases) {
    // Spaces make each bracket start a word of its own: "(C3 D3)*2" becomes "( C3 D3 )*2".
    // Advancing by 2 steps over both the bracket and the new space.
    for (size_t at = 0; (at = pattern.find_first_of("()", at)) != std::string::npos; at += 2)
        pattern.insert(pattern[at] == '(' ? at + 1 : at, " ");

    // A stack of lists: the bottom one is the result, and each open bracket puts another on top,
    // which is how repeats can nest.
    std::vector<std::vector<std::string>> open(1);
    const auto append = [&](const std::vector<std::string>& words) {
        open.back().insert(open.back().end(), words.begin(), words.end());
    };
    for (const std::string& word : split(pattern, " \t")) {
        if (word == "(") {
            open.emplace_back();
        } else if (word.starts_with(")*") && open.size() > 1) {
            const double times = parseNumber(word.substr(2));
            if (times < 1 || times > kMostRepeats)
                throw BakeError("a repeat plays from 1 to {} times", kMostRepeats);
            // The group must leave the stack before it is appended, since append writes to
            // whichever list is on top.
            const std::vector<std::string> group = std::move(open.back());
            open.pop_back();
            for (int i = 0; i < times; ++i)
                append(group);
        } else if (word.starts_with('$')) {
            if (!phrases.contains(word.substr(1)))
                throw BakeError("there is no phrase {}", word);
            // The words of a phrase go in as they are; brackets or phrases inside them are not
            // expanded here.
            append(phrases.at(word.substr(1)));
        } else {
            append({word});
        }
    }
    if (open.size() > 1)
        throw BakeError("a repeat is not closed with )*times");
    return open.front();
}

Track::Track(Settings instrument, const std::vector<std::string>& pattern, double tempo)
    : settings(std::move(instrument)) {
    if (settings.has("program") == settings.has("wave"))
        throw BakeError("an instrument has either a program or a wave");
    const std::vector<std::string> steps = withoutBars(pattern);
    // At tempo 120 with 4 steps to the beat, a step lasts 60 / 120 / 4 = 0.125 seconds.
    const double stepSeconds = 60 / tempo / settings.number("steps", 4);
    const auto timeOf = [&](size_t step) {
        // Swing delays every second step by a fraction of a step. Lengths are differences of
        // timeOf, so the step before grows and the delayed one shrinks.
        const double swing = step % 2 ? settings.number("swing", 0) : 0;
        return settings.number("at", 0) + (static_cast<double>(step) + swing) * stepSeconds;
    };
    for (size_t step = 0, next = 0; step < steps.size(); step = next) {
        // The holds are consumed here, so the outer loop goes on at the next new step. A hold
        // after a rest prolongs the rest.
        for (next = step + 1; next < steps.size() && steps[next] == "-";)
            ++next;
        std::string chord = steps[step];
        if (chord == ".")
            continue;
        // The velocity curve spans the whole pattern, from 0 at the first step to 1 at the last.
        // The lower bound of 1 avoids dividing by zero when there is a single step.
        double velocity =
            settings.curve("velocity", 96).at(static_cast<double>(step) / std::max(1.0, steps.size() - 1.0));
        if (chord.size() > 1 && (chord.back() == '!' || chord.back() == '?')) {
            // The mark counts for the whole chord: 96 becomes 120 with "!" and about 65 with "?".
            velocity *= chord.back() == '!' ? kAccent : kGhost;
            chord.pop_back();
        }
        // The gate leaves a small gap before the next step, while "for" replaces the length with
        // fixed seconds.
        const double held = (timeOf(next) - timeOf(step)) * settings.number("gate", 0.95);
        for (const std::string& name : split(chord, "+"))
            notes.push_back({timeOf(step), settings.number("for", held), keyOf(name, settings),
                             std::clamp(velocity, 1.0, 127.0)});
    }
    if (notes.empty())
        throw BakeError("the pattern has no notes");
}

} // namespace gw::bake
