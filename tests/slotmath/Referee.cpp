/*
 * Works out what a window pays and which symbols may stand where, for the tests to hold against
 * the module's answers. winningLines tries the paying symbols on each line through runOf, which
 * reads the line's rows from paylines(), and scales the best run by the bet. A matrix is indexed
 * by reel and then by cell, where cells 1 to 3 are visible and 0 and 4 are hidden above and below.
 * Payline rows count from 0, so a row is one less than its cell.
 */
#include "Referee.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>

namespace gw::referee {
namespace {

// Pay for one credit a line, indexed by run length less 3: symbol 9 four times is kPays.at(9)[1] =
// 200.
const std::map<int, std::array<int, 3>> kPays{
    {10, {100, 300, 3000}}, {9, {60, 200, 1500}}, {8, {40, 150, 500}},
    {7, {20, 100, 400}},    {6, {20, 80, 300}},   {5, {10, 40, 250}},
    {4, {10, 40, 200}},     {3, {10, 30, 150}},   {2, {10, 30, 100}}};

// Counts from the left until a cell neither matches nor is replaced. A wild covers its reel even
// if one cell of it shows on another row. Cells 9, wild, 9, 4 give amount 3, with_wild {1} and pay
// 60 for symbol 9.
SWinLine runOf(int symbol, int line, const ExtendedMatrix& matrix, bool closing) {
    SWinLine run{.line_no = line, .symbol = symbol};
    for (int reel = 0; reel < 5; ++reel, ++run.amount) {
        const int cell = matrix[reel][paylines()[line][reel] + 1];
        if (visibleWildCells(matrix, reel) > 0 || (closing && cell == kVolcano))
            run.with_wild.push_back(reel);
        else if (cell != symbol)
            break;
    }
    // A run made up of substitutes alone pays nothing, which is why a window full of volcanoes
    // wins on no line.
    if (run.amount >= 3 && std::ssize(run.with_wild) < run.amount)
        run.pay = kPays.at(symbol)[run.amount - 3];
    return run;
}

} // namespace

bool belongsOn(int symbol, int reel) {
    return (symbol >= 2 && symbol <= 12 && symbol != 11) || (symbol >= 13 && symbol <= 15 && reel == 1) ||
           (symbol >= 16 && symbol <= 18 && reel == 3);
}

// Example: 13 above 14 and 14 above 15 pass, while 12 above 14 and 13 above 12 fail. 15 may stand
// above 16, since one wild ends there and another begins.
bool mayStandAbove(int upper, int lower) {
    const bool upperGoesOn = upper == 13 || upper == 14 || upper == 16 || upper == 17;
    const bool lowerHangs = lower == 14 || lower == 15 || lower == 17 || lower == 18;
    return upperGoesOn || lowerHangs ? lower == upper + 1 : true;
}

const std::vector<std::array<int, 5>>& paylines() {
    // The file is read on the first call and the result kept, so the reference returned stays good
    // for the whole run.
    static const auto lines = [] {
        pugi::xml_document document;
        document.load_file(GW_PAYLINES);
        std::vector<std::array<int, 5>> result;
        for (const pugi::xml_node line : document.child("lines_config")) {
            std::istringstream geometry(line.child_value("geometry"));
            // ignore() drops the one separator character after each number, whatever it is.
            for (int& row : result.emplace_back())
                (geometry >> row).ignore();
        }
        return result;
    }();
    return lines;
}

// The end pointer is cell 4, one past the last visible cell.
int visibleVolcanoes(const ExtendedMatrix& matrix, int reel) {
    return static_cast<int>(std::count(&matrix[reel][1], &matrix[reel][4], kVolcano));
}

int visibleVolcanoes(const ExtendedMatrix& matrix) {
    int count = 0;
    for (int reel = 0; reel < 5; ++reel)
        count += visibleVolcanoes(matrix, reel);
    return count;
}

int visibleWildCells(const ExtendedMatrix& matrix, int reel) {
    return (matrix[reel][1] > kVolcano) + (matrix[reel][2] > kVolcano) + (matrix[reel][3] > kVolcano);
}

std::vector<SWinLine> winningLines(const ExtendedMatrix& matrix, int lines, int betPerLine, bool closing) {
    std::vector<SWinLine> wins;
    for (int line = 0; line < lines; ++line) {
        SWinLine best;
        // At most one symbol can pay on a line, that of the first cell from the left that is not a
        // substitute, so the order of the search does not affect the result.
        for (int symbol = 2; symbol <= 10; ++symbol)
            if (SWinLine run = runOf(symbol, line, matrix, closing); run.pay > best.pay)
                best = std::move(run);
        best.pay *= betPerLine;
        if (best.pay > 0)
            wins.push_back(best);
    }
    return wins;
}

Credits totalPay(const std::vector<SWinLine>& lines) {
    Credits total = 0;
    for (const SWinLine& line : lines)
        total += line.pay;
    return total;
}

} // namespace gw::referee

namespace gw {

// Stands in gw beside the type so that comparing vectors of lines finds it by argument-dependent
// lookup.
bool operator==(const SWinLine& a, const SWinLine& b) {
    return a.line_no == b.line_no && a.amount == b.amount && a.symbol == b.symbol &&
           a.with_wild == b.with_wild && a.pay == b.pay;
}

std::ostream& operator<<(std::ostream& out, const SWinLine& line) {
    return out << "line " << line.line_no << ": " << line.symbol << " x" << line.amount << " pays "
               << line.pay;
}

} // namespace gw
