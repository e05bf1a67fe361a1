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
    explicit Strip(const std::vector<int>& symbols) : symbols_(symbols), columns_(symbols.size()) {
        for (int stop = 0; stop < size(); ++stop)
            for (int row = 0; row < kRows + 2; ++row)
                columns_[stop][row] = symbols[wrap(stop + row - 1)];
    }

    int size() const { return static_cast<int>(columns_.size()); }
    int wrap(int place) const { return (place % size() + size()) % size(); }

    /// The symbol at any place round the ring.
    int symbol(int place) const { return columns_[wrap(place)][1]; }
    /// What each stop shows.
    const std::vector<Column>& columns() const { return columns_; }
    /// The ring, one symbol a place.
    const std::vector<int>& symbols() const { return symbols_; }

private:
    std::vector<int> symbols_;
    std::vector<Column> columns_;
};

} // namespace gw::slotmath
