// What the wrappers of the module's function groups share: the way to the module.
#pragma once

#include "math/objects/MathTypes.h"
#include "math/wrappers/CGameMath.h"

namespace gw {

class MathWrapperBase {
public:
    explicit MathWrapperBase(CGameMath& math) : machine_(*math.machine_) {}

protected:
    slotmath::Machine& machine_;
};

} // namespace gw
