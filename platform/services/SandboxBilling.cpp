#include "platform/services/SandboxBilling.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/Alert.h"

#include <sstream>

namespace gw {
namespace {

/// The ids of the owned products, one to a line.
constexpr const char* kOwnedFile = "sandbox-purchases";
/// What takes its place once a consumption has been reported.
constexpr const char* kNextOwnedFile = "sandbox-purchases.next";

bool writeIds(const char* file, const std::set<std::string>& ids) {
    std::string lines;
    for (const std::string& id : ids)
        lines += id + '\n';
    return Runtime::current().storage().write(file, lines);
}

} // namespace

SandboxBilling::SandboxBilling()
    : products{
          {"coin.pack_1", "$0.99", "2000 coins"},   {"coin.pack_2", "$1.99", "5000 coins"},
          {"coin.pack_3", "$4.99", "15000 coins"},  {"coin.pack_4", "$9.99", "35000 coins"},
          {"coin.pack_5", "$19.99", "80000 coins"}, {"coin.pack_6", "$49.99", "250000 coins"},
      } {
    std::istringstream lines(Runtime::current().storage().read(kOwnedFile).value_or(""));
    for (std::string id; std::getline(lines, id);)
        owned_.insert(id);
}

void SandboxBilling::answerLater(Step step, Event error, Callback serve) {
    after(kAnswerTime, [this, step, error, serve = std::move(serve)] {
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
        listed_.insert(ids.begin(), ids.end());
        answered(Event::RestoreSuccess, "products owned: " + std::to_string(owned_.size()));
    });
}

std::optional<ProductDetails> SandboxBilling::details(const std::string& id) const {
    for (const ProductDetails& product : products)
        if (product.id == id && listed_.contains(id))
            return product;
    return std::nullopt;
}

void SandboxBilling::purchase(const std::string& id) {
    answerLater(Step::Purchase, Event::PurchaseError, [this, id] {
        if (owned_.contains(id))
            answered(Event::AlreadyOwned, id);
        else if (const auto product = details(id))
            askToConfirm(*product);
        else
            answered(Event::PurchaseError, "no such product: " + id);
    });
}

void SandboxBilling::askToConfirm(const ProductDetails& product) {
    const auto buy = [this, id = product.id] {
        owned_.insert(id);
        if (writeIds(kOwnedFile, owned_))
            return answered(Event::PurchaseSuccess, id);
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
    std::set<std::string> left = owned_;
    if (left.erase(id) == 0 || !writeIds(kNextOwnedFile, left))
        return answered(Event::ConsumeError, "cannot consume " + id);
    owned_ = std::move(left);
    answered(Event::ConsumeSuccess, id);
    // The store's file and the app's cannot change as one. The app goes first, so that a kill between the
    // two leaves the product owned, not lost.
    if (!Runtime::current().storage().rename(kNextOwnedFile, kOwnedFile))
        trace("Error consumption not recorded: " + id);
}

} // namespace gw
