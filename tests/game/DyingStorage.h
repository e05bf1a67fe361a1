#pragma once

#include "platform/runtime/MemoryStorage.h"

namespace gw {

/// Leaves the files as a kill after a chosen write would: every later write fails, until `revive`.
class DyingStorage : public MemoryStorage {
public:
    void dieAfter(int writes) { writesLeft_ = writes; }
    void revive() {
        writesLeft_ = 0;
        failWrites = false;
    }

    bool write(std::string_view name, std::string_view bytes) override {
        const bool written = MemoryStorage::write(name, bytes);
        if (writesLeft_ > 0 && --writesLeft_ == 0)
            failWrites = true;
        return written;
    }

private:
    int writesLeft_ = 0;
};

} // namespace gw
