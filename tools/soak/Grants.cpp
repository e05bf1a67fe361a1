#include "soak/Grants.h"

#include "soak/Violation.h"

#include <numeric>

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

} // namespace

void Grants::observe() {
    followSave();
    followStore();
}

void Grants::followStore() {
    const auto file = storage_.files.find(kStoreFile);
    if (file == storage_.files.end() || file->second == owned_)
        return;
    for (std::size_t pack = 0; pack < kPackCoins.size(); ++pack) {
        const std::string id = fmt::format("coin.pack_{}", pack + 1);
        if (owned_.find(id) != std::string::npos && file->second.find(id) == std::string::npos)
            grant("purchase of " + id, kPackCoins[pack]);
    }
    owned_ = file->second;
}

void Grants::checkNothingOwed() const {
    require(owned_.size() <= cutOff_.size(), "paid for and never credited: {}", owned_);
}

void Grants::followSave() {
    const auto file = storage_.files.find(kSaveFile);
    if (file == storage_.files.end() || file->second == bytes_)
        return;
    bytes_ = file->second;

    SaveMobileGame now(0, 0);
    require(now.decode(bytes_) == SaveMobileGame::Decoded::Whole, "the save file does not load");
    if (save_)
        book(*save_, now);
    save_ = std::move(now);
}

void Grants::book(const SaveMobileGame& before, const SaveMobileGame& now) {
    if (const auto waited = now.lastTimeBonus - before.lastTimeBonus; waited != 0) {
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
    for (const Rank& rank : kRanks)
        if (before.currentAchives.ownedMain < rank.events && rank.events <= counts.ownedMain)
            grant(fmt::format("rank prize of {}", rank.prize), rank.prize);
}

void Grants::grant(const std::string& deed, int coins) {
    journal_.reach("grant: " + deed);
    ledger_.grant(coins);
}

} // namespace gw::soak
