#pragma once

#include "math/MathController.h"
#include "slotmath/Machine.h"

namespace gw::soak {

/// A view of the running game's slot maths, past the bridge, through which nothing can be changed.
class Module : MathWrapperBase {
public:
    Module() : MathWrapperBase(MathController::getInstance().m_volcano) {}

    const slotmath::Machine* operator->() const { return &machine(); }
    const slotmath::Wallet& wallet() const { return machine().wallet(); }
    const slotmath::Feeder& feeder() const { return machine().feeder(); }
    slotmath::Bet bet() const { return {machine().lines().value(), machine().betPerLine().value()}; }
    int coin() const { return wallet().denomination.value(); }
};

} // namespace gw::soak
