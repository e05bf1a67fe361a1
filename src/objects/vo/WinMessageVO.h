#pragma once

#include "objects/vo/WinLineBaseVO.h"
#include "utils/LinesConfigurator.h"

namespace gw {

/// One winning line as the message line shows it.
struct WinMessageVO {
    WinMessageVO() = default;
    explicit WinMessageVO(const WinLineBaseVO& wl)
        : messageText(" " + std::to_string(wl.pay)),
          color(LinesConfigurator::line(wl.lineNumber()).lineColor()),
          iconsArray(wl.symbolsCount(), wl.symbolId()) {}

    std::string messageText = "empty";
    Color color = kWhite;
    /// The symbol's id, once for each winning cell.
    std::vector<int> iconsArray;

    bool isEmpty() const { return iconsArray.empty(); }
};

} // namespace gw
