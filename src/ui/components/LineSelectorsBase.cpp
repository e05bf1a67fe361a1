/*
 * Derives touchability from two separate flags, so hiding the chooser does not lose whether it was
 * enabled.
 */
#include "ui/components/LineSelectorsBase.h"

namespace gw {
namespace {
constexpr Seconds kFade = 0.3s;
}

void LineSelectorsBase::setEnabled(bool on) {
    mEnabled = on;
    touchable = mEnabled && shown_;
}

void LineSelectorsBase::setVisibility(bool val) {
    shown_ = val;
    setEnabled(mEnabled);
    cancelTweens();
    tween(kFade).alpha(val ? 1 : 0);
}

} // namespace gw
