#pragma once

#include "platform/display/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace gw {

struct ProductDetails {
    std::string id;
    /// With its currency, as the store shows it.
    std::string price;
    std::string description;
};

/// A product that the player owns, and the store's mark of that one purchase of it.
struct Receipt {
    std::string id;
    std::string token;
};

/// A store of consumable products. Every request is answered later, on the game's thread, by one event.
class BillingClient {
public:
    enum class Event {
        InitSuccess,
        InitError,
        RestoreSuccess,
        RestoreError,
        PurchaseSuccess,
        AlreadyOwned,
        PurchaseError,
        ConsumeSuccess,
        ConsumeError,
    };

    virtual ~BillingClient() = default;

    /// The event, and a text for the log.
    Signal<Event, const std::string&> answered;

    virtual void init(const std::string& publicKey) = 0;
    /// Fetches what the player owns, and the details of the listed products.
    virtual void restore(const std::vector<std::string>& ids) = 0;
    /// Nothing unless a restore has listed the product and the store has it.
    virtual std::optional<ProductDetails> details(const std::string& id) const = 0;
    /// What the player owned when the last restore was answered. A product is no longer there once its
    /// consumption has been reported.
    virtual std::vector<Receipt> owned() const = 0;
    /// A product stays owned, and cannot be bought again, until it is consumed.
    virtual void purchase(const std::string& id) = 0;
    virtual void consume(const std::string& id) = 0;
};

} // namespace gw
