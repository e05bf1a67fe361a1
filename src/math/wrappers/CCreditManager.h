// The money, the pending win and the denomination.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

#include <vector>

namespace gw {

class CCreditManager : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    void setMoney(Hundredths value);
    Hundredths getMoney() const;
    Credits getCredit() const;
    Credits getWin() const;
    /// In hundredths: the money with all that the last spin holds for the player, a love prize included.
    Hundredths getHeldMoney() const;
    void takeWin();

    int getCurrentDenomination() const;
    /// A value that is not in the list is ignored.
    void setDenomination(int value);
    std::vector<int> getDenominationValues() const;
    void setNextDenomination();
    void setPrevDenomination();
};

} // namespace gw
