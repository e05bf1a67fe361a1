#pragma once

#include "objects/vo/LineVO.h"

namespace gw {

/// Reads the paylines document into the list that every view of a line uses.
struct LinesConfigurator {
    explicit LinesConfigurator(const XmlElement& wXML) {
        allLinesList = std::vector<LineVO>(wXML.children.begin(), wXML.children.end());
    }

    static inline std::vector<LineVO> allLinesList;

    /// Lines are numbered from 1.
    static const LineVO& line(int number) { return allLinesList.at(number - 1); }
};

} // namespace gw
