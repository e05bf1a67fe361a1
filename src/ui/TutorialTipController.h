#pragma once

#include "utils/Singleton.h"

#include <string_view>

namespace gw {

/// Shows each named swipe hint once in the life of the save file.
class TutorialTipController : public Singleton<TutorialTipController> {
public:
    /// `type` is one of LockGame's swipe hints.
    void showTip(std::string_view name, int type) const;
};

} // namespace gw
