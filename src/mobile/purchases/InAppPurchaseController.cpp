#include "mobile/purchases/InAppPurchaseController.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/SandboxBilling.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/mobile/LockGame.h"

namespace gw {
namespace {

using Shell = ScreenHolderForMobileBase;
using Event = BillingClient::Event;

std::string logPrefix(Event event) {
    return event == Event::AlreadyOwned     ? "allready owned "
           : event == Event::ConsumeSuccess ? "consumed "
                                            : "";
}

} // namespace

InAppPurchaseController::InAppPurchaseController(const std::string& key, std::vector<std::string> ids,
                                                 int storeKind)
    : itemsIDS(std::move(ids)), storeKind_(storeKind) {
    if (storeKind_ != ANDROID_GOOGLE || !isUnAppPurchasedEnabled())
        return;
    client_ = std::make_unique<SandboxBilling>();
    client_->answered.connect(*this, [this](Event event, const std::string& data) { onAnswer(event, data); });
    client_->init(key);
}

bool InAppPurchaseController::isUnAppPurchasedEnabled() {
    return Runtime::current().settings().manufacturer.find("Android") != std::string::npos;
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
        Shell::showSpinner(false);
        return endPurchase(Progress::Requested, false);
    case Event::RestoreSuccess:
        return onRestored();
    case Event::RestoreError:
        return endPurchase(Progress::Paid, false);
    case Event::ConsumeSuccess:
    case Event::ConsumeError:
        return endPurchase(Progress::Consuming, event == Event::ConsumeSuccess);
    }
}

bool InAppPurchaseController::isPurchaseAt(Progress progress) const {
    return !purchases_.empty() && purchases_.front().progress == progress;
}

void InAppPurchaseController::onPaid() {
    if (!isPurchaseAt(Progress::Requested))
        return;
    purchases_.front().progress = Progress::Paid;
    Shell::showSpinner(false);
    client_->restore({});
}

void InAppPurchaseController::onRestored() {
    if (purchases_.empty()) {
        readProducts();
    } else if (isPurchaseAt(Progress::Paid)) {
        purchases_.front().progress = Progress::Consuming;
        consumeItem(purchases_.front().currentPurchasedId);
    }
}

void InAppPurchaseController::readProducts() {
    productsList.clear();
    for (const std::string& id : itemsIDS) {
        const auto product = client_->details(id);
        if (!product)
            return;
        productsList.push_back(*product);
    }
    infoResponder();
    LockGame::tracer("done restore");
}

void InAppPurchaseController::endPurchase(Progress expected, bool consumed) {
    // A restore's error, for one, may be the answer to a request for the product list.
    if (!isPurchaseAt(expected))
        return;
    if (consumed)
        purchases_.front().purchaseResponder();
    purchases_.pop_front();
    if (!purchases_.empty()) {
        Shell::showSpinner(true);
        client_->purchase(purchases_.front().currentPurchasedId);
    }
}

} // namespace gw
