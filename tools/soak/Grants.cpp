/*
 * Turns changes in two stored files into grants in the ledger. Each observation compares the files
 * with the bytes last read, and books what differs: deeds from the save, credited packs from the
 * store's record. A pack is entered when its token appears in that record, and granted once the
 * token is gone. The store's answers, heard through a listener that is renewed for each run,
 * decide whether a pack still held counts as owed.
 */
#include "soak/Grants.h"

#include "mobile/purchases/InAppPurchaseController.h"
#include "soak/Violation.h"

#include <numeric>
#include <sstream>

namespace gw::soak {
namespace {

constexpr std::string_view kSaveFile = "gwh";
constexpr std::string_view kStoreFile = "sandbox-purchases";

constexpr int kBonusCoins = 300;
/// Two hours, less the second that the countdown may round away.
constexpr std::chrono::milliseconds kBonusWait = std::chrono::hours(2) - std::chrono::seconds(2);
constexpr int kShareCoins = 1000;
constexpr std::array kPackCoins{2000, 5000, 15000, 35000, 80000, 250000};

struct Rank {
    int events;
    int prize;
};
constexpr std::array<Rank, 8> kRanks{{{150, 1000},
                                      {200, 1500},
                                      {300, 2000},
                                      {400, 3000},
                                      {500, 3500},
                                      {700, 4000},
                                      {1000, 4500},
                                      {1300, 5000}}};

// Pack ids count from 1 and the array from 0, so "coin.pack_2" gives kPackCoins[1], 5000. An
// unknown id gives 0, which followStore reports as a pack not on sale.
int coinsOf(std::string_view id) {
    for (std::size_t pack = 0; pack < kPackCoins.size(); ++pack)
        if (id == fmt::format("coin.pack_{}", pack + 1))
            return kPackCoins[pack];
    return 0;
}

} // namespace

void Grants::observe() {
    followSave();
    followStore();
    listenToStore();
}

void Grants::restart() {
    if (!paid_.empty())
        journal_.reach("store: a paid pack outlived the app");
    // The packs themselves are kept, since the purchases outlive the run; only the restores seen
    // so far stop counting.
    for (auto& [token, pack] : paid_)
        pack.restoredSince = false;
    listener_.reset();
}

void Grants::listenToStore() {
    // Tried at each observation until the controller exists, then not again until restart drops
    // the listener.
    if (listener_ || !InAppPurchaseController::exists())
        return;
    listener_.emplace();
    if (BillingClient* store = InAppPurchaseController::getInstance().client())
        store->answered.connect(
            *listener_, [this](BillingClient::Event event, const std::string&) { storeAnswered(event); });
}

void Grants::storeAnswered(BillingClient::Event event) {
    using Event = BillingClient::Event;
    if (event != Event::RestoreSuccess && event != Event::ConsumeError)
        return;
    // A restore marks the packs known at this moment, and a failed consumption clears the mark on
    // all of them. A pack entered later starts unmarked.
    for (auto& [token, pack] : paid_)
        pack.restoredSince = event == Event::RestoreSuccess;
}

void Grants::followStore() {
    const auto file = storage_.files.find(kStoreFile);
    if (file == storage_.files.end() || file->second == storeBytes_)
        return;
    storeBytes_ = file->second;

    // One purchase to a line: the pack's id, a blank and the purchase's token.
    std::map<std::string, std::string> held;
    std::istringstream lines(storeBytes_);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        require(blank != std::string::npos, "the store's record of a pack has no token: {}", line);
        // Keyed by token, as the same pack can be bought more than once: "coin.pack_2 abc" becomes
        // held["abc"] = "coin.pack_2".
        held[line.substr(blank + 1)] = line.substr(0, blank);
    }
    for (auto pack = paid_.begin(); pack != paid_.end();) {
        if (held.contains(pack->first)) {
            ++pack;
            continue;
        }
        // Granted before the erase, which destroys the id. The erase also moves the loop on, so
        // the loop's head has no increment.
        grant("purchase of " + pack->second.id, coinsOf(pack->second.id));
        pack = paid_.erase(pack);
    }
    for (const auto& [token, id] : held)
        if (paid_.try_emplace(token, Pack{id}).second)
            require(coinsOf(id) > 0, "the store holds a pack that is not on sale: {}", id);
}

void Grants::checkNothingOwed() const {
    for (const auto& [token, pack] : paid_)
        require(!pack.restoredSince, "{} was paid for, and a restore has passed without crediting it ({})",
                pack.id, token);
}

void Grants::followSave() {
    const auto file = storage_.files.find(kSaveFile);
    if (file == storage_.files.end() || file->second == bytes_)
        return;
    bytes_ = file->second;

    SaveMobileGame now(0, 0);
    require(now.decode(bytes_) == SaveMobileGame::Decoded::Whole, "the save file does not load");
    // The first save read has nothing to be compared with, so it books no grant and only becomes
    // the baseline.
    if (save_)
        book(*save_, now);
    save_ = std::move(now);
}

void Grants::book(const SaveMobileGame& before, const SaveMobileGame& now) {
    if (const auto waited = now.lastTimeBonus - before.lastTimeBonus; waited != 0) {
        // Both times are in milliseconds, and the wait must be at least 7,198,000. A time that
        // moved backwards gives a negative wait, and fails here as well.
        require(waited >= kBonusWait.count(), "the bonus was paid again after {} ms", waited);
        grant("two-hourly bonus", kBonusCoins);
    }

    require(now.isFacebookShared >= before.isFacebookShared && now.isTwitterShared >= before.isTwitterShared,
            "the save forgot a share");
    if (now.isFacebookShared > before.isFacebookShared)
        grant("Facebook share", kShareCoins);
    if (now.isTwitterShared > before.isTwitterShared)
        grant("Twitter share", kShareCoins);

    const AchieveSave& counts = now.currentAchives;
    require(counts.ownedMain >= before.currentAchives.ownedMain &&
                counts.ownedMain == std::accumulate(counts.ownedMedals.begin(), counts.ownedMedals.end(), 0),
            "the rank's count, {}, fell or is not the sum of the medals'", counts.ownedMain);
    // A rank is paid when the count passes its threshold between two saves, and one step can pass
    // several: from 140 to 210 events grants 1000 for the 150 and 1500 for the 200.
    for (const Rank& rank : kRanks)
        if (before.currentAchives.ownedMain < rank.events && rank.events <= counts.ownedMain)
            grant(fmt::format("rank prize of {}", rank.prize), rank.prize);
}

void Grants::grant(const std::string& deed, int coins) {
    journal_.reach("grant: " + deed);
    ledger_.grant(coins);
}

} // namespace gw::soak
