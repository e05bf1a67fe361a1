/*
 * Turns the text of the start data into a StartData, or into nothing if it cannot be used. Parser
 * takes the text line by line, Words splits a line into checked numbers, symbols and weights, and
 * the key at its start decides where they go. Strip symbols gather in plain lists until the last
 * line, when the strips are built. The first error throws Malformed, which parseStartData() turns
 * into an empty result; text that parses must still pass keepsTheRules().
 */
#include "slotmath/StartData.h"

#include "slotmath/StartDataRules.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>

namespace gw::slotmath {
namespace {

// With these limits no total of weights or prizes can overflow.
constexpr int kLargestNumber = 1'000'000;
// A full table of the largest weights adds up to 1000 x 1,000,000 = 1,000,000,000, which still
// fits a 32-bit int.
constexpr std::size_t kMostTableEntries = 1000;

constexpr std::pair<std::string_view, int> kSymbolNames[]{
    {"J", kJack},      {"Q", kQueen},         {"K", kKing},      {"A", kAce},
    {"skull", kSkull}, {"stone", kStone},     {"plant", kPlant}, {"mammoth", kMammoth},
    {"dino", kDino},   {"VOLCANO", kVolcano}, {"MAN", kManTop},  {"GIRL", kGirlTop}};

/// Thrown and caught within this file.
struct Malformed {};

void require(bool condition) {
    if (!condition)
        throw Malformed{};
}

int toNumber(std::string_view text, int least, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole word must be used up: "12x" stops from_chars at the x and is refused, as are an
    // empty word and a number too large for int.
    require(result.ec == std::errc{} && result.ptr == end && value >= least && value <= most);
    return value;
}

/// The words of one line of text, up to its comment.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line.substr(0, line.find('#'))) {}

    // Skips blanks first, so spaces left at the end of a line do not count as another word.
    bool more() { return !(stream_ >> std::ws).eof(); }

    std::string word() {
        std::string text;
        require(static_cast<bool>(stream_ >> text));
        return text;
    }

    int number(int least = 1, int most = kLargestNumber) { return toNumber(word(), least, most); }

    int symbol() {
        const std::string text = word();
        for (const auto& [name, id] : kSymbolNames)
            if (name == text)
                return id;
        throw Malformed{};
    }

    void addWeights(WeightedTable& table, int leastValue) {
        // The body runs before more() is asked, so a key with no pairs after it fails in word()
        // instead of leaving an empty table.
        do {
            const std::string pair = word();
            const std::size_t colon = pair.find(':');
            require(colon != std::string::npos && table.entries.size() < kMostTableEntries);
            table.add(toNumber(pair.substr(0, colon), leastValue, kLargestNumber),
                      toNumber(pair.substr(colon + 1), 1, kLargestNumber));
        } while (more());
    }

private:
    std::istringstream stream_;
};

class Parser {
public:
    StartData parse(std::string_view text) {
        // Removes the default entry, which would otherwise stay in front of the listed values.
        // Text that lists none is left with an empty list and fails the rules.
        data_.denominations.clear();
        std::istringstream lines{std::string(text)};
        for (std::string line; std::getline(lines, line);) {
            Words words(line);
            if (words.more())
                readEntry(words.word(), words);
            // Catches leftovers after the keys that take a fixed number of words, such as a second
            // number after start-bet.
            require(!words.more());
        }
        // Only now are the lists complete, since several lines may add to one strip. The emptiness
        // check comes first because a Strip takes places modulo its size.
        for (int reel = 0; reel < kReels; ++reel) {
            require(!base_[reel].empty() && !bonus_[reel].empty());
            data_.baseStrips[reel] = Strip(base_[reel]);
            data_.bonusStrips[reel] = Strip(bonus_[reel]);
            data_.bonusWildStrips[reel] = Strip(bonusWild_[reel].empty() ? bonus_[reel] : bonusWild_[reel]);
        }
        return data_;
    }

private:
    using Symbols = PerReel<std::vector<int>>;

    void readEntry(const std::string& key, Words& words) {
        if (key == "denominations")
            while (words.more())
                data_.denominations.push_back(words.number(1, 100));
        else if (key == "start-denomination")
            data_.startDenomination = words.number();
        else if (key == "start-lines")
            data_.startLines = kLineCounts[readLineCount(words)];
        else if (key == "start-bet")
            data_.startBet = words.number(1, kMaxBetPerLine);
        else if (key == "start-stops")
            data_.startStops = readPerReel(words, kLargestNumber);
        else if (key == "line")
            data_.paylines.push_back(readPerReel(words, kRows - 1));
        else if (key == "pay")
            readPay(words);
        else if (key == "base")
            readStrip(words, base_);
        else if (key == "bonus")
            readStrip(words, bonus_);
        else if (key == "bonus-wild")
            readStrip(words, bonusWild_);
        else if (key == "free-spins")
            words.addWeights(data_.freeSpins, 1);
        else if (key == "cell-prize")
            words.addWeights(data_.cellPrizes[readLineCount(words)], 1);
        else if (key == "mystery-prize")
            words.addWeights(data_.mysteryPrizes, 0);
        else if (key == "full-window-prize")
            data_.fullWindowPrize = words.number();
        else if (key == "love-box")
            readLoveBox(words);
        else
            throw Malformed{};
    }

    /// The count's place in kLineCounts.
    static std::size_t readLineCount(Words& words) {
        // A count of 15 gives place 2; a count not listed is refused.
        const auto found = std::find(kLineCounts.begin(), kLineCounts.end(), words.number());
        require(found != kLineCounts.end());
        return found - kLineCounts.begin();
    }

    static PerReel<int> readPerReel(Words& words, int most) {
        PerReel<int> values{};
        for (int& value : values)
            value = words.number(0, most);
        return values;
    }

    static void readStrip(Words& words, Symbols& strips) {
        std::vector<int>& strip = strips[words.number(1, kReels) - 1];
        while (words.more()) {
            const int symbol = words.symbol();
            // A wild is named once and fills three cells: MAN adds 13, 14 and 15, while J adds
            // just 2.
            for (int cell = 0; cell < (isWild(symbol) ? kRows : 1); ++cell)
                strip.push_back(symbol + cell);
        }
    }

    void readPay(Words& words) {
        const int symbol = words.symbol();
        // The pay table has no rows past kDino, so a volcano or wild here would write outside it.
        require(symbol <= kDino);
        for (int length = kShortestRun; length <= kReels; ++length)
            data_.pays[symbol][length] = words.number();
    }

    void readLoveBox(Words& words) {
        BoxRule& box = data_.loveBoxes[words.number(1, kBoxesOnLevel.size()) - 1].emplace_back();
        const std::string kind = words.word();
        if (kind == "next-level") {
            box.kind = BoxKind::NextLevel;
            // Returns without multiples, as LoveBonus::deal() draws none for this kind; any word
            // still on the line is then refused by parse().
            return;
        }
        require(kind == "prize" || kind == "mystery");
        box.kind = kind == "prize" ? BoxKind::Prize : BoxKind::Mystery;
        words.addWeights(box.multiples, 1);
    }

    StartData data_;
    Symbols base_;
    Symbols bonus_;
    Symbols bonusWild_;
};

} // namespace

std::optional<StartData> parseStartData(std::string_view text) {
    try {
        StartData data = Parser().parse(text);
        if (keepsTheRules(data))
            return data;
    } catch (const Malformed&) {
        // Reported like data that breaks a rule.
    }
    return std::nullopt;
}

} // namespace gw::slotmath
