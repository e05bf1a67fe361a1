// The base of the math bridge. Alone it knows no module, and so has no position to give.
#pragma once

#include "math/objects/MathTypes.h"

namespace gw {

class MathBase {
public:
    virtual ~MathBase() = default;

    /// Every cell empty; the bridge gives the feeder's matrix.
    virtual ExtendedMatrix getExtendedMatrix(bool /*pre*/ = false) const { return {}; }
};

} // namespace gw
