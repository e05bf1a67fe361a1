#pragma once

#include "math/MathController.h"
#include "slotmath/Machine.h"

namespace gw::soak {

/// A view of the running game's slot maths, past the bridge, through which nothing can be changed.
class Module : MathWrapperBase {
public:
    Module() : MathWrapperBase(MathController::getInstance().m_volcano) {}

    const slotmath::Machine* operator->() const { return &machine_; }
    const slotmath::Wallet& wallet() const { return machine_.wallet(); }
    const slotmath::Feeder& feeder() const { return machine_.feeder(); }
    slotmath::Bet bet() const { return {machine_.lines().value(), machine_.betPerLine().value()}; }
    int coin() const { return wallet().denomination.value(); }
};

} // namespace gw::soak
