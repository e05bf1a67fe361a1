#pragma once

#include "platform/services/BillingClient.h"
#include "utils/Singleton.h"

#include <deque>
#include <set>

namespace gw {

/// Buys coin packs through the store's billing client. A purchase is requested, paid, restored, consumed,
/// and only then credited. One that breaks off after it was paid stays owned in the store; the next restore
/// while no purchase waits takes it up, the first after a start among them, and so does the next attempt to
/// buy that pack. The save file keeps each pack from the moment its consumption is asked for until its coins
/// are in, so that a kill between the two neither loses it nor credits it twice.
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
    /// A pack's description opens with its number of coins.
    static int coinsIn(std::string_view description);
    /// Null where there is no store.
    BillingClient* client() { return client_.get(); }

    void loadInventory();
    /// `success` runs once the pack is consumed, and credits it. A purchase waits its turn behind one that is
    /// under way.
    void makePurchase(const std::string& id, Callback success);
    void consumeItem(const std::string& id);

private:
    enum class Progress { Requested, Paid, Consuming };
    struct Purchase {
        std::string currentPurchasedId;
        Callback purchaseResponder;
        Progress progress = Progress::Requested;
    };
    /// A pack that the store is asked to consume, one at a time, and what credits it once it is.
    struct Consumption {
        Receipt receipt;
        Callback credit;
        /// Of the first purchase, rather than taken up from what the store had.
        bool bought = false;
    };

    void onAnswer(BillingClient::Event event, const std::string& data);
    bool isPurchaseAt(Progress progress) const;
    void onPaid();
    void onRestored();
    void consumeBought();
    void takeUpOwned();
    void queueConsumption(Consumption consumption);
    void onConsumed(bool consumed);
    void credit(const std::string& token, const Callback& crediting);
    void showTakenUp(int coins);
    bool isUnderWay(const std::string& token) const;
    std::optional<int> coinsOf(const std::string& id) const;
    void readProducts();
    void endPurchase(Progress expected);

    int storeKind_;
    std::unique_ptr<BillingClient> client_;
    /// The first is the one that the store is working on.
    std::deque<Purchase> purchases_;
    /// Likewise.
    std::deque<Consumption> consumptions_;
    /// The tokens credited in this run, which an answer that the store gave late cannot bring back.
    std::set<std::string> credited_;
};

} // namespace gw
