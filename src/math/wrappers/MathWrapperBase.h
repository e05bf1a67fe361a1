// What the wrappers of the module's function groups share: the way to the module.
#pragma once

#include "math/objects/MathTypes.h"
#include "math/wrappers/CGameMath.h"

namespace gw {

class MathWrapperBase {
public:
    explicit MathWrapperBase(CGameMath& math) : math_(math) {}

protected:
    /// Looked up at each call, since `destroy` puts a new module in place of the old.
    slotmath::Machine& machine() const { return *math_.machine_; }

private:
    CGameMath& math_;
};

} // namespace gw
