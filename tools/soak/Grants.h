#pragma once

#include "platform/runtime/MemoryStorage.h"
#include "soak/Journal.h"
#include "soak/Ledger.h"

namespace gw::soak {

/// Follows the save file, and books a grant for each deed that it records: a bonus collected, a first share,
/// a rank reached; and likewise the store's record of what was paid for. The amounts are its own, so a deed
/// that pays twice, or not at all, unbalances the books.
class Grants {
public:
    Grants(const MemoryStorage& storage, Ledger& ledger, Journal& journal)
        : storage_(storage), ledger_(ledger), journal_(journal) {}

    void observe();
    /// A pack that the end of the app cut off is taken up by the store's first restore after the start, or
    /// by a later one if that fails; meanwhile it is owned, and not yet owed.
    void restart() { cutOff_ = owned_; }
    void checkNothingOwed() const;
    /// The save as it is in the file; nothing before the first start has written it.
    const std::optional<SaveMobileGame>& save() const { return save_; }

private:
    void followSave();
    void followStore();
    void book(const SaveMobileGame& before, const SaveMobileGame& now);
    void grant(const std::string& deed, int coins);

    const MemoryStorage& storage_;
    Ledger& ledger_;
    Journal& journal_;
    std::string bytes_;
    /// The packs that are paid for and not yet consumed, one to a line.
    std::string owned_;
    std::string cutOff_;
    std::optional<SaveMobileGame> save_;
};

} // namespace gw::soak
