/*
 * Reads a payline from its XML element, turning comma-separated text into rows and points.
 */
#include "objects/vo/LineVO.h"

#include <sstream>

namespace gw {
namespace {

std::vector<int> commaSeparated(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    char comma = 0;
    // "1,0,2" gives 1, 0 and 2; empty text gives an empty list, and reading ends at the first
    // thing that is not a number.
    for (int number = 0; in >> number; in >> comma)
        numbers.push_back(number);
    return numbers;
}

} // namespace

LineVO::LineVO(const XmlElement& xml)
    : geometry(commaSeparated(xml.child("geometry").text)), _lineId(static_cast<int>(xml.number("id"))),
      _lineColor(static_cast<Color>(xml.number("color"))) {
    for (const XmlElement& pt : xml.child("path").children)
        if (const auto xy = commaSeparated(pt.text); xy.size() == 2)
            path.emplace_back(xy[0], xy[1]);
}

} // namespace gw
