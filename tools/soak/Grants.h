#pragma once

#include "platform/display/Owner.h"
#include "platform/runtime/MemoryStorage.h"
#include "platform/services/BillingClient.h"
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
    /// The app was ended. A pack that it cut off is taken up by the store's first restore after the start,
    /// or by a later one if that fails; meanwhile it is owned, and not yet owed.
    void restart();
    /// Once a restore has passed since a pack was paid, since the last start and since the last failed
    /// consumption, the pack should have been credited. The store takes a moment to consume each pack, far
    /// less than a quiet game lasts.
    void checkNothingOwed() const;
    /// The save as it is in the file; nothing before the first start has written it.
    const std::optional<SaveMobileGame>& save() const { return save_; }

private:
    /// One purchase that the store holds, and that has not been credited yet.
    struct Pack {
        std::string id;
        bool restoredSince = false;
    };

    void followSave();
    void followStore();
    void listenToStore();
    void storeAnswered(BillingClient::Event event);
    void book(const SaveMobileGame& before, const SaveMobileGame& now);
    void grant(const std::string& deed, int coins);

    const MemoryStorage& storage_;
    Ledger& ledger_;
    Journal& journal_;
    std::string bytes_;
    /// The store's file as last read.
    std::string storeBytes_;
    /// By the token of their purchase.
    std::map<std::string, Pack> paid_;
    /// The store's answers are heard from the start of each run.
    std::optional<Owner> listener_;
    std::optional<SaveMobileGame> save_;
};

} // namespace gw::soak
