/*
 * Drives coin pack purchases as two queues, one of purchases and one of consumptions, in which
 * only the front entry is in the store's hands. Each answer of the billing client arrives in
 * `onAnswer`, which moves the front purchase from Requested to Paid to Consuming or drops it. A
 * restore either consumes the pack just bought or, with no purchase waiting, takes up packs left
 * from before and reads the product list. Every credit goes through `credit`, which marks the
 * token and updates the save file in one go.
 */
#include "mobile/purchases/InAppPurchaseController.h"

#include "filestorage/SaveController.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/SandboxBilling.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/mobile/CreditUpdater.h"
#include "ui/mobile/LockGame.h"
#include "ui/mobile/MoneyEarnedPlate.h"
#include "utils/FlashVarsData.h"
#include "utils/PlainText.h"

#include <algorithm>
#include <limits>

namespace gw {
namespace {

using Shell = ScreenHolderForMobileBase;
using Event = BillingClient::Event;

/// How far above the middle of the screen the plate of a pack taken up from the store stands.
constexpr double kTakenUpPlateRise = 70;

std::string logPrefix(Event event) {
    return event == Event::AlreadyOwned     ? "allready owned "
           : event == Event::ConsumeSuccess ? "consumed "
                                            : "";
}

bool holds(const std::vector<Receipt>& receipts, const std::string& token) {
    return std::ranges::any_of(receipts, [&token](const Receipt& receipt) { return receipt.token == token; });
}

} // namespace

InAppPurchaseController::InAppPurchaseController(const std::string& key, std::vector<std::string> ids,
                                                 int storeKind)
    : itemsIDS(std::move(ids)), storeKind_(storeKind) {
    // Without a client the purchase calls do nothing, so the other methods may use `client_`
    // unchecked: they run only on its answers.
    if (storeKind_ != ANDROID_GOOGLE || !isUnAppPurchasedEnabled())
        return;
    client_ = std::make_unique<SandboxBilling>();
    // Connected before `init`, so that an answer given during that call is not missed.
    client_->answered.connect(*this, [this](Event event, const std::string& data) { onAnswer(event, data); });
    client_->init(key);
}

bool InAppPurchaseController::isUnAppPurchasedEnabled() {
    return Runtime::current().settings().manufacturer.find("Android") != std::string::npos;
}

int InAppPurchaseController::coinsIn(std::string_view description) {
    // Only the first word counts: "500 coins" gives 500, and a word that yields no number gives 0.
    const std::string_view firstWord = description.substr(0, description.find_first_of(kWhitespace));
    return static_cast<int>(numberWithin(firstWord, 0, std::numeric_limits<int>::max()).value_or(0));
}

void InAppPurchaseController::loadInventory() {
    if (client_)
        client_->restore(itemsIDS);
    else if (storeKind_ == ANDROID_AMAZON)
        LockGame::tracer("requesting item data...");
}

void InAppPurchaseController::makePurchase(const std::string& id, Callback success) {
    if (!client_)
        return;
    Shell::showSpinner(true);
    purchases_.push_back({id, std::move(success)});
    // Only a purchase that finds the queue empty is requested at once; `endPurchase` requests the
    // others in turn.
    if (purchases_.size() == 1)
        client_->purchase(id);
}

void InAppPurchaseController::consumeItem(const std::string& id) {
    if (client_)
        client_->consume(id);
}

void InAppPurchaseController::onAnswer(Event event, const std::string& data) {
    LockGame::tracer(logPrefix(event) + data);
    switch (event) {
    case Event::InitSuccess:
        return loadInventory();
    case Event::InitError:
        return;
    case Event::PurchaseSuccess:
    case Event::AlreadyOwned:
        return onPaid();
    case Event::PurchaseError:
        // Before `endPurchase`, which turns the spinner on again if another purchase is waiting.
        Shell::showSpinner(false);
        return endPurchase(Progress::Requested);
    case Event::RestoreSuccess:
        return onRestored();
    case Event::RestoreError:
        // Ends only a purchase that is paid and awaits this restore; in any other state the error
        // changes nothing.
        return endPurchase(Progress::Paid);
    case Event::ConsumeSuccess:
    case Event::ConsumeError:
        return onConsumed(event == Event::ConsumeSuccess);
    }
}

bool InAppPurchaseController::isPurchaseAt(Progress progress) const {
    return !purchases_.empty() && purchases_.front().progress == progress;
}

void InAppPurchaseController::onPaid() {
    // A late or repeated answer finds the purchase past Requested, or none at all, and is dropped.
    if (!isPurchaseAt(Progress::Requested))
        return;
    purchases_.front().progress = Progress::Paid;
    Shell::showSpinner(false);
    // The purchase's answer is not used for its token; the receipt is looked up among the owned
    // packs once this restore succeeds.
    client_->restore({});
}

void InAppPurchaseController::onRestored() {
    // A purchase under way is the one restore that may consume it.
    if (purchases_.empty()) {
        takeUpOwned();
        readProducts();
    } else if (isPurchaseAt(Progress::Paid)) {
        consumeBought();
    }
}

void InAppPurchaseController::consumeBought() {
    Purchase& purchase = purchases_.front();
    // Set before anything else, so that a second restore answer does not consume the pack twice.
    purchase.progress = Progress::Consuming;
    const std::vector<Receipt> owned = client_->owned();
    // Matched by product id, since the purchase knows no token; the checks below then go by the
    // receipt's token.
    const auto receipt = std::ranges::find(owned, purchase.currentPurchasedId, &Receipt::id);
    // A pack taken up from an earlier run is credited by its own consumption.
    if (receipt == owned.end() || isUnderWay(receipt->token) || credited_.contains(receipt->token))
        return endPurchase(Progress::Consuming);
    queueConsumption({*receipt, purchase.purchaseResponder, true});
}

void InAppPurchaseController::takeUpOwned() {
    // The plate for a pack taken up is added to this layer, so nothing is credited until it
    // exists. The records stay for a later restore.
    if (!Shell::mainLayer)
        return;
    // A pack that is both recorded and still owned was never consumed: the first loop passes over
    // it and the second queues it. One that is recorded but no longer owned was consumed, so only
    // its coins are due.
    const std::vector<Receipt> owned = client_->owned();
    // Consumed, and the app ended before the coins were saved.
    for (const Receipt& purchase : SaveController::getInstance()->getPurchasesToCredit())
        if (const auto coins = coinsOf(purchase.id);
            coins && !holds(owned, purchase.token) && !isUnderWay(purchase.token))
            credit(purchase.token, [this, coins] { showTakenUp(*coins); });
    // Paid, and the app ended before they were consumed or credited.
    for (const Receipt& purchase : owned)
        if (const auto coins = coinsOf(purchase.id);
            coins && !isUnderWay(purchase.token) && !credited_.contains(purchase.token))
            queueConsumption({purchase, [this, coins] { showTakenUp(*coins); }});
}

void InAppPurchaseController::queueConsumption(Consumption consumption) {
    SaveController& save = *SaveController::getInstance();
    // Recorded before the store is asked, so that a kill in between leaves a trace. A pack from an
    // earlier run may have its record already and gets no second one.
    if (!holds(save.getPurchasesToCredit(), consumption.receipt.token))
        save.addPurchaseToCredit(consumption.receipt);
    consumptions_.push_back(std::move(consumption));
    // One request at a time: `onConsumed` learns only whether it succeeded, so the answer has to
    // belong to the front entry.
    if (consumptions_.size() == 1)
        consumeItem(consumptions_.front().receipt.id);
}

void InAppPurchaseController::onConsumed(bool consumed) {
    // A consumption asked for through `consumeItem` alone has no entry here, and nothing to
    // credit.
    if (consumptions_.empty())
        return;
    // Taken off the queue before crediting, so that the token no longer counts as under way and
    // the front is the next pack to consume.
    const Consumption done = std::move(consumptions_.front());
    consumptions_.pop_front();
    // A pack that was not consumed stays owned, and its record with it, until a later restore.
    if (consumed)
        credit(done.receipt.token, done.credit);
    // A failed consumption ends the purchase too, without running its callback, so that the
    // purchases behind it are not held up.
    if (done.bought)
        endPurchase(Progress::Consuming);
    if (!consumptions_.empty())
        consumeItem(consumptions_.front().receipt.id);
}

void InAppPurchaseController::credit(const std::string& token, const Callback& crediting) {
    // The store may still list the pack as owned in a late answer; the marked token keeps it from
    // being queued again.
    credited_.insert(token);
    SaveController& save = *SaveController::getInstance();
    // The record's removal and the coins belong in one save. Saved apart, a kill between them
    // would lose the coins or credit them twice, depending on the order.
    save.saveTogether([&] {
        save.removePurchaseToCredit(token);
        crediting();
    });
}

void InAppPurchaseController::showTakenUp(int coins) {
    const auto plate = Shell::mainLayer->addAt<MoneyEarnedPlate>(
        FlashVarsData::screen().center() + Point{0, -kTakenUpPlateRise * FlashVarsData::scaleYState}, coins);
    plate->setScale(FlashVarsData::scaleYState);
    plate->show();
    const SaveController& save = *SaveController::getInstance();
    // The coin bar may be gone by now, hence the weak pointer. It is set from the saved amount,
    // not by adding the coins to what it shows.
    if (const auto coinBar = save.currentMoneyPicker.lock())
        coinBar->update(save.getMoneyFromSave());
}

bool InAppPurchaseController::isUnderWay(const std::string& token) const {
    return std::ranges::any_of(consumptions_, [&token](const Consumption& consumption) {
        return consumption.receipt.token == token;
    });
}

std::optional<int> InAppPurchaseController::coinsOf(const std::string& id) const {
    const auto product = client_->details(id);
    // No value means that the store does not know the product. `takeUpOwned` then leaves the pack
    // alone rather than credit it with 0 coins.
    if (!product)
        return std::nullopt;
    return coinsIn(product->description);
}

void InAppPurchaseController::readProducts() {
    productsList.clear();
    for (const std::string& id : itemsIDS) {
        const auto product = client_->details(id);
        // One missing product ends the reading: the list stays cut short and `infoResponder` is
        // not called.
        if (!product)
            return;
        productsList.push_back(*product);
    }
    infoResponder();
    LockGame::tracer("done restore");
}

void InAppPurchaseController::endPurchase(Progress expected) {
    // A restore's error, for one, may be the answer to a request for the product list.
    if (!isPurchaseAt(expected))
        return;
    // Removed before the next request, so that the front is again the purchase that the store's
    // answers refer to.
    purchases_.pop_front();
    if (!purchases_.empty()) {
        Shell::showSpinner(true);
        client_->purchase(purchases_.front().currentPurchasedId);
    }
}

} // namespace gw
