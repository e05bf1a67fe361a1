// The lines and the bet per line. Stepping up wraps round; a value not in its list is ignored.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

#include <vector>

namespace gw {

class CBetManager : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    int getCurrentLines() const;
    std::vector<int> getLineValues() const;
    void setLines(int value);
    void setNextLines();
    void setPrevLines();

    int getCurrentBets() const;
    std::vector<int> getBetValues() const;
    void setBets(int value);
    void setNextBets();
    void setPrevBets();

    /// During the volcano games, that of the spin which won them.
    Credits getTotalBet() const;
    bool isBetAvailaible() const;
    /// False while the volcano games keep the bet of the spin that won them.
    bool isBetChangeAvailaible() const;
};

} // namespace gw
