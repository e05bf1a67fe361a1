/*
 * Holds the save record in memory and writes the whole of it to one file after a change. Setters
 * alter the record and end in saveData(), which does nothing while saveTogether() holds the
 * writes. On construction an existing file is loaded and its interface options are copied into
 * UIOptionsVO; without a file, a new record is written. A damaged file is moved aside before the
 * first write, so that it is never overwritten. The runtime must exist first, as it supplies the
 * storage and the clock.
 */
#include "filestorage/SaveController.h"

#include "objects/vo/UIOptionsVO.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <cmath>
#include <sstream>
#include <utility>

namespace gw {
namespace {

constexpr double kHundredths = 100;
constexpr int kMostDamagedFiles = 1000;

Storage& storage() {
    return Runtime::current().storage();
}

} // namespace

SaveController::SaveController(std::string prefix, double startMoney)
    : prefix_(std::move(prefix)), saveObj_(startMoney, Runtime::current().now()) {
    if (storage().exists(prefix_))
        load();
    else
        saveData();
}

SaveController::~SaveController() = default;

SaveController* SaveController::getInstance() {
    if (exists())
        return &Singleton::getInstance();
    trace("Error save controller no instance");
    return nullptr;
}

double SaveController::getMoneyFromSave() const {
    return saveObj_.currentMoney;
}

UnixMillis SaveController::getLastBonusPickDate() const {
    return saveObj_.lastTimeBonus;
}

const AchieveSave& SaveController::getAchievesFromSave() const {
    return saveObj_.currentAchives;
}

std::array<int, 2> SaveController::getSharedFlags() const {
    return {saveObj_.isFacebookShared, saveObj_.isTwitterShared};
}

std::vector<Receipt> SaveController::getPurchasesToCredit() const {
    std::vector<Receipt> purchases;
    std::istringstream lines(saveObj_.purchasesToCredit);
    // One purchase per line, as id, blank, token. The split is at the first blank, so an id must
    // not contain one, and neither part may contain a line break. Lines without a blank are
    // skipped.
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t blank = line.find(' '); blank != std::string::npos)
            purchases.push_back({line.substr(0, blank), line.substr(blank + 1)});
    return purchases;
}

void SaveController::updateSaveObject(double mn) {
    saveObj_.currentMoney = mn;
    saveData();
}

void SaveController::addBonus(int mn, UnixMillis collectedAt) {
    // The time is set first, so that the write made for the coins carries it too.
    saveObj_.lastTimeBonus = collectedAt;
    addBuyedMoney(mn);
}

// 1000.07 becomes 100007 hundredths, 30000 are added for 300 coins, and 130007 / 100 gives
// 1300.07.
void SaveController::addBuyedMoney(int mn) {
    // In whole hundredths: as plain doubles, 1000.07 + 300 is 1300.0700000000002.
    updateSaveObject((std::round(saveObj_.currentMoney * kHundredths) + mn * kHundredths) / kHundredths);
}

void SaveController::setSharedFlag(int numflg, int value) {
    if (numflg == 0)
        saveObj_.isFacebookShared = value;
    else if (numflg == 1)
        saveObj_.isTwitterShared = value;
    // Other flag numbers change nothing, though the file is still written.
    saveData();
}

void SaveController::addPurchaseToCredit(const Receipt& purchase) {
    saveObj_.purchasesToCredit += purchase.id + ' ' + purchase.token + '\n';
    saveData();
}

// Rebuilds the list without the entries that carry this token; an unknown token leaves the
// purchases as they are.
void SaveController::removePurchaseToCredit(const std::string& token) {
    std::string left;
    for (const Receipt& purchase : getPurchasesToCredit())
        if (purchase.token != token)
            left += purchase.id + ' ' + purchase.token + '\n';
    saveObj_.purchasesToCredit = std::move(left);
    saveData();
}

bool SaveController::checkTipIsShowed(std::string_view nm) {
    if (saveObj_.showedTipsString.find(nm) != std::string::npos)
        return true;
    saveObj_.showedTipsString.append(nm).append("_");
    // Written before the caller learns that the tip is due, so a kill while it is on screen does
    // not bring it back.
    saveData();
    return false;
}

void SaveController::setAchievesToSave(const AchieveSave& ach) {
    saveObj_.currentAchives = ach;
    saveData();
}

// The counterpart of the copying at the end of load(): an option has to be in both places to
// survive a restart.
void SaveController::updateUIConfigAndSave() {
    saveObj_.currentType = UIOptionsVO::currentType;
    saveObj_.isLinesUpShow = UIOptionsVO::isLinesUpShow;
    saveObj_.isBetUpShow = UIOptionsVO::isBetUpShow;
    saveObj_.isDoubleShow = UIOptionsVO::isDoubleShow;
    saveObj_.isShareShow = UIOptionsVO::isShareShow;
    saveData();
}

void SaveController::saveTogether(const std::function<void()>& changes) {
    // Calls may nest: an inner one finds the writes held and leaves them held, so the single write
    // comes from the outermost.
    const bool heldBefore = std::exchange(writesHeld_, true);
    changes();
    writesHeld_ = heldBefore;
    saveData();
}

void SaveController::saveData() {
    // A held write needs no queue, since the later one encodes the whole record anyway.
    if (writesHeld_)
        return;
    // If the move fails, the flag stays set, nothing is written over the file, and the next save
    // tries again.
    if (damagedFileInPlace_)
        damagedFileInPlace_ = !setDamagedFileAside();
    const auto bytes = saveObj_.encode();
    if (damagedFileInPlace_ || !bytes || !storage().write(prefix_, *bytes))
        trace("Error save file not written: " + storage().path(prefix_));
}

void SaveController::load() {
    using Decoded = SaveMobileGame::Decoded;
    trace("save file: " + storage().path(prefix_));
    const auto bytes = storage().read(prefix_);
    // A file that exists but cannot be read is treated like one that cannot be decoded.
    const Decoded decoded = bytes ? saveObj_.decode(*bytes) : Decoded::Damaged;
    damagedFileInPlace_ = decoded == Decoded::Damaged;
    // The damage flag has to be set by now, as this save is what moves the file aside. A file that
    // decoded whole is not rewritten.
    if (decoded != Decoded::Whole)
        saveData();

    UIOptionsVO::currentType = saveObj_.currentType;
    UIOptionsVO::isLinesUpShow = saveObj_.isLinesUpShow;
    UIOptionsVO::isBetUpShow = saveObj_.isBetUpShow;
    UIOptionsVO::isDoubleShow = saveObj_.isDoubleShow;
    UIOptionsVO::isShareShow = saveObj_.isShareShow;
}

bool SaveController::setDamagedFileAside() {
    // Files that were set aside before are kept too. The search is bounded, as in a folder that cannot
    // be looked into every name seems taken.
    for (int number = 1; number <= kMostDamagedFiles; ++number) {
        // The names run .damaged, .damaged.2, .damaged.3 and so on; the first free one is taken.
        const std::string name = prefix_ + ".damaged" + (number > 1 ? "." + std::to_string(number) : "");
        if (storage().exists(name))
            continue;
        // A failed rename ends the search instead of trying further names, and the caller keeps
        // its hold on writing.
        if (!storage().rename(prefix_, name))
            return false;
        trace("Error save file damaged, kept as " + storage().path(name));
        return true;
    }
    return false;
}

} // namespace gw
