#pragma once

#include "platform/services/BillingClient.h"
#include "utils/Singleton.h"

#include <deque>

namespace gw {

/// Buys coin packs through the store's billing client. A purchase is requested, paid, restored, consumed,
/// and only then credited. One that breaks off after it was paid stays owned in the store, and the next
/// attempt to buy that pack takes it up again.
class InAppPurchaseController : public Singleton<InAppPurchaseController>, public Owner {
public:
    /// The kinds of store. Only the first has a client.
    static constexpr int ANDROID_GOOGLE = 0, ANDROID_AMAZON = 1, ANDROID_YANDEX = 2, IOS_APPLE = 3;

    InAppPurchaseController(const std::string& key, std::vector<std::string> ids, int storeKind);

    const std::vector<std::string> itemsIDS;
    /// In the order of `itemsIDS`, up to the first product that the store does not have.
    std::vector<ProductDetails> productsList;
    /// Called when the list has come and is complete.
    Callback infoResponder = [] {};

    static bool isUnAppPurchasedEnabled();
    /// Null where there is no store.
    BillingClient* client() { return client_.get(); }

    void loadInventory();
    /// `success` runs once the pack is consumed. A purchase waits its turn behind one that is under way.
    void makePurchase(const std::string& id, Callback success);
    void consumeItem(const std::string& id);

private:
    enum class Progress { Requested, Paid, Consuming };
    struct Purchase {
        std::string currentPurchasedId;
        Callback purchaseResponder;
        Progress progress = Progress::Requested;
    };

    void onAnswer(BillingClient::Event event, const std::string& data);
    bool isPurchaseAt(Progress progress) const;
    void onPaid();
    void onRestored();
    void readProducts();
    void endPurchase(Progress expected, bool consumed);

    int storeKind_;
    std::unique_ptr<BillingClient> client_;
    /// The first is the one that the store is working on.
    std::deque<Purchase> purchases_;
};

} // namespace gw
