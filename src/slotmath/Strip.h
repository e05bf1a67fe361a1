// A reel strip: a ring of symbols, listed from the top down. A stop is the place of the top visible cell.
#pragma once

#include "slotmath/Types.h"

#include <vector>

namespace gw::slotmath {

class Strip {
public:
    Strip() : Strip({kJack}) {}

    /// `symbols` must not be empty, and each wild on it must stand whole, its three cells in order, as the
    /// start data names a wild once for all three.
    explicit Strip(const std::vector<int>& symbols)
        : columns_(symbols.size()), ring_(symbols.size() + kRingLead) {
        for (int stop = 0; stop < size(); ++stop)
            for (int row = 0; row < kRows + 2; ++row)
                columns_[stop][row] = symbols[wrap(stop + row - 1)];
        for (int place = -kRingLead; place < size(); ++place)
            ring_[place + kRingLead] = symbols[wrap(place)];
    }

    int size() const { return static_cast<int>(columns_.size()); }
    int wrap(int place) const { return (place % size() + size()) % size(); }

    /// The symbol at any place round the ring.
    int symbol(int place) const { return columns_[wrap(place)][1]; }
    /// What each stop shows.
    const std::vector<Column>& columns() const { return columns_; }
    /// How far `ring` reaches before the first place.
    static constexpr int kRingLead = 128;
    /// The symbol at each place, one after another, from `kRingLead` places before the first: a run read
    /// up the strip can go round the ring's seam without a break.
    const int* ring() const { return ring_.data() + kRingLead; }

private:
    std::vector<Column> columns_;
    std::vector<int> ring_;
};

} // namespace gw::slotmath
