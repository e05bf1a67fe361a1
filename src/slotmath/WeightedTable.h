// Values to draw from, each as often as its weight says.
#pragma once

#include "slotmath/Random.h"

#include <vector>

namespace gw::slotmath {

struct WeightedTable {
    struct Entry {
        int value;
        int weight;
    };

    void add(int value, int weight) {
        entries.push_back({value, weight});
        totalWeight += weight;
    }

    int draw(Random& random) const {
        int ticket = random.below(totalWeight);
        auto entry = entries.begin();
        while (ticket >= entry->weight)
            ticket -= entry++->weight;
        return entry->value;
    }

    std::vector<Entry> entries;
    int totalWeight = 0;
};

} // namespace gw::slotmath
