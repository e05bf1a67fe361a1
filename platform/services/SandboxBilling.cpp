/*
 * Plays an app store out of a price list in code and a file in the storage. A step goes through
 * answerLater, which waits and then either reports an error or serves it; init has to succeed
 * before the others are served, and restore has to name an id before details finds it or purchase
 * offers it. What the player has is held in owned_ and mirrored in the file, while owned() hands
 * out restored_, which restore fills and a consumption trims.
 */
#include "platform/services/SandboxBilling.h"

#include "platform/runtime/Runtime.h"
#include "platform/widgets/Alert.h"

#include <sstream>

namespace gw {
namespace {

/// The owned products, one to a line: the id, a blank and the purchase's token.
constexpr const char* kOwnedFile = "sandbox-purchases";

// Rewrites the whole file, so a caller passes the complete new state and treats false as nothing
// recorded. An id must hold no blank, because the constructor cuts each line at its first one.
bool writeOwned(const std::map<std::string, std::string>& owned) {
    std::string lines;
    for (const auto& [id, token] : owned)
        lines += id + ' ' + token + '\n';
    return Runtime::current().storage().write(kOwnedFile, lines);
}

} // namespace

SandboxBilling::SandboxBilling()
    : products{
          {"coin.pack_1", "$0.99", "2000 coins"},   {"coin.pack_2", "$1.99", "5000 coins"},
          {"coin.pack_3", "$4.99", "15000 coins"},  {"coin.pack_4", "$9.99", "35000 coins"},
          {"coin.pack_5", "$19.99", "80000 coins"}, {"coin.pack_6", "$49.99", "250000 coins"},
      } {
    std::istringstream lines(Runtime::current().storage().read(kOwnedFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // A line of an older store holds the id alone, which then serves as its token.
        const std::size_t blank = line.find(' ');
        // "coin.pack_2 t7" gives the id "coin.pack_2" and the token "t7".
        owned_[line.substr(0, blank)] = blank == std::string::npos ? line : line.substr(blank + 1);
    }
}

void SandboxBilling::answerLater(Step step, Event error, Callback serve) {
    after(kAnswerTime, [this, step, error, serve = std::move(serve)] {
        // Both conditions are read when the answer falls due, not when the step was asked for.
        // Init is exempt from ready_ because it is the step that sets it.
        if (failing.contains(step) || (step != Step::Init && !ready_))
            answered(error, "the store is not available");
        else
            serve();
    });
}

void SandboxBilling::init(const std::string& /*publicKey*/) {
    answerLater(Step::Init, Event::InitError, [this] {
        ready_ = true;
        answered(Event::InitSuccess, "sandbox store ready");
    });
}

void SandboxBilling::restore(const std::vector<std::string>& ids) {
    answerLater(Step::Restore, Event::RestoreError, [this, ids] {
        // Ids add up over several restores, whereas the receipts start afresh each time.
        listed_.insert(ids.begin(), ids.end());
        restored_.clear();
        for (const auto& [id, token] : owned_)
            restored_.push_back({id, token});
        answered(Event::RestoreSuccess, "products owned: " + std::to_string(owned_.size()));
    });
}

std::optional<ProductDetails> SandboxBilling::details(const std::string& id) const {
    for (const ProductDetails& product : products)
        if (product.id == id && listed_.contains(id))
            return product;
    return std::nullopt;
}

std::vector<Receipt> SandboxBilling::owned() const {
    return restored_;
}

void SandboxBilling::purchase(const std::string& id) {
    answerLater(Step::Purchase, Event::PurchaseError, [this, id] {
        // Ownership is tested first, so a product kept from an earlier run answers AlreadyOwned
        // even before a restore has listed it.
        if (owned_.contains(id))
            answered(Event::AlreadyOwned, id);
        else if (const auto product = details(id))
            askToConfirm(*product);
        else
            answered(Event::PurchaseError, "no such product: " + id);
    });
}

void SandboxBilling::askToConfirm(const ProductDetails& product) {
    // The id is copied because the player answers long after the product passed in here has gone.
    const auto buy = [this, id = product.id] {
        // The moment tells this purchase from every earlier one of the same pack.
        owned_[id] = id + '.' + std::to_string(Runtime::current().now());
        if (writeOwned(owned_))
            return answered(Event::PurchaseSuccess, id);
        // Takes the entry back, so that memory again agrees with what was last saved.
        owned_.erase(id);
        answered(Event::PurchaseError, "cannot record the purchase of " + id);
    };
    const auto cancel = [this] { answered(Event::PurchaseError, "cancelled by the player"); };
    Alert::show("Buy " + product.description + " for " + product.price +
                    "?\nThis is a sandbox: no money is charged.",
                "Sandbox store", {{"Buy", guard(buy)}, {"Cancel", guard(cancel)}});
}

void SandboxBilling::consume(const std::string& id) {
    answerLater(Step::Consume, Event::ConsumeError, [this, id] { handOver(id); });
}

void SandboxBilling::handOver(const std::string& id) {
    std::map<std::string, std::string> left = owned_;
    // Works on a copy, so a failed write leaves owned_ as it was; an id that is not owned never
    // reaches the file.
    if (left.erase(id) == 0 || !writeOwned(left))
        return answered(Event::ConsumeError, "cannot consume " + id);
    owned_ = std::move(left);
    std::erase_if(restored_, [&id](const Receipt& receipt) { return receipt.id == id; });
    answered(Event::ConsumeSuccess, id);
}

} // namespace gw
