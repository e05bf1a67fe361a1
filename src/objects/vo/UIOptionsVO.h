#pragma once

namespace gw {

/// The display options of the mobile control bar: the only settings that outlast a run.
struct UIOptionsVO {
    static constexpr int BIG_MOBILE_UI = 0;
    static constexpr int LITTLE_MOBILE_UI = 1;

    static inline int currentType = BIG_MOBILE_UI;
    static inline bool isLinesUpShow = true;
    static inline bool isBetUpShow = true;
    static inline bool isDoubleShow = true;
    static inline bool isShareShow = true;

    static void reset() {
        currentType = BIG_MOBILE_UI;
        isLinesUpShow = isBetUpShow = isDoubleShow = isShareShow = true;
    }
};

} // namespace gw
