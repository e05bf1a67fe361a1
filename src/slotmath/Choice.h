// A setting that takes one value from a list: the lines, the bet per line or the denomination.
#pragma once

#include <algorithm>
#include <vector>

namespace gw::slotmath {

class Choice {
public:
    Choice(std::vector<int> values, int value) : values_(std::move(values)) { set(value); }

    const std::vector<int>& values() const { return values_; }
    int value() const { return values_[index_]; }

    /// A value that is not in the list is ignored.
    void set(int value) {
        const auto found = std::find(values_.begin(), values_.end(), value);
        if (found != values_.end())
            index_ = found - values_.begin();
    }

    void stepUp() { index_ = std::min(index_ + 1, values_.size() - 1); }
    void stepDown() { index_ -= index_ > 0 ? 1 : 0; }
    /// One step up, and from the last value back to the first.
    void cycle() { index_ = (index_ + 1) % values_.size(); }

private:
    std::vector<int> values_;
    std::size_t index_ = 0;
};

} // namespace gw::slotmath
