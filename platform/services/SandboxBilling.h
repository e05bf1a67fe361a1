#pragma once

#include "platform/services/BillingClient.h"

#include <map>
#include <set>

namespace gw {

/// The local store. It charges nothing, and says so when it asks the player to confirm. Like a real one it
/// takes its time, remembers across restarts what was bought and not consumed, and records a consumption
/// before it reports it.
class SandboxBilling : public BillingClient, public Owner {
public:
    enum class Step { Init, Restore, Purchase, Consume };
    static constexpr Seconds kAnswerTime = 0.25s;

    SandboxBilling();

    /// What is on sale.
    std::vector<ProductDetails> products;
    /// These steps answer with their error.
    std::set<Step> failing;

    void init(const std::string& publicKey) override;
    void restore(const std::vector<std::string>& ids) override;
    std::optional<ProductDetails> details(const std::string& id) const override;
    std::vector<Receipt> owned() const override;
    void purchase(const std::string& id) override;
    void consume(const std::string& id) override;

private:
    /// Runs `serve` after the answer time, or reports `error` if the step cannot be served.
    void answerLater(Step step, Event error, Callback serve);
    void askToConfirm(const ProductDetails& product);
    void handOver(const std::string& id);

    bool ready_ = false;
    std::set<std::string> listed_;
    /// The token of each product owned, by id.
    std::map<std::string, std::string> owned_;
    /// As the last restore found it.
    std::vector<Receipt> restored_;
};

} // namespace gw
