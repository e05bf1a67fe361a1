#pragma once

#include "achieve/AchieveSave.h"
#include "filestorage/SaveMobileGame.h"
#include "platform/runtime/Time.h"
#include "platform/services/BillingClient.h"
#include "utils/Singleton.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace gw {

class CreditUpdater;

/// Owns the one save file. It is read once, on construction; every change rewrites it whole.
/// Amounts are money, not credits.
class SaveController : public Singleton<SaveController> {
public:
    SaveController(std::string prefix, double startMoney);
    ~SaveController();

    /// Never creates one: null, and a line in the log, before the shell has.
    static SaveController* getInstance();

    /// The launcher's coin bar, for those who have to refresh it.
    std::weak_ptr<CreditUpdater> currentMoneyPicker;

    double getMoneyFromSave() const;
    UnixMillis getLastBonusPickDate() const;
    const AchieveSave& getAchievesFromSave() const;
    /// Facebook, then Twitter: 1 once the reward has been paid.
    std::array<int, 2> getSharedFlags() const;
    /// The packs that the store has been asked to consume and whose coins are not yet credited.
    std::vector<Receipt> getPurchasesToCredit() const;

    void updateSaveObject(double mn);
    /// `collectedAt` is the server's time of the collection: a device's clock may be set back at will.
    void addBonus(int mn, UnixMillis collectedAt);
    void addBuyedMoney(int mn);
    void setSharedFlag(int numflg, int value = 1);
    /// Before the store is asked to consume the pack: a kill after that may leave it consumed and not
    /// credited.
    void addPurchaseToCredit(const Receipt& purchase);
    /// In the same write as the pack's coins (`saveTogether`).
    void removePurchaseToCredit(const std::string& token);
    /// Whether the tip has been shown; if not, it counts as shown from now on.
    bool checkTipIsShowed(std::string_view nm);
    void setAchievesToSave(const AchieveSave& ach);
    void updateUIConfigAndSave();
    /// A write that fails is logged, and leaves the file as it was.
    void saveData();
    /// Runs `changes` and writes the file once, after them, so that a kill leaves all of them or none.
    void saveTogether(const std::function<void()>& changes);

private:
    void load();
    bool setDamagedFileAside();

    std::string prefix_;
    SaveMobileGame saveObj_;
    /// The file could not be read. Nothing is written until it has been moved out of the way.
    bool damagedFileInPlace_ = false;
    bool writesHeld_ = false;
};

} // namespace gw
