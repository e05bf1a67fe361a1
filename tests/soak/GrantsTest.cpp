#include "soak/Grants.h"
#include "harness/Play.h"
#include "mobile/purchases/InAppPurchaseController.h"
#include "platform/services/SandboxBilling.h"
#include "soak/Violation.h"

#include <gmock/gmock.h>

namespace gw::soak {
namespace {

using Step = SandboxBilling::Step;

constexpr Hundredths kStartMoney = Ledger::kStartCoins * 100;
constexpr Hundredths kPackMoney = 5000 * 100;

/// What the store does in one run, from its start.
struct StoreRun {
    std::set<Step> failing;
    /// Without its details the store still holds the pack, and nothing takes it up.
    bool packListed = true;
    /// By the soak's books, once the run has settled.
    bool owed = false;
};

struct Case {
    const char* story;
    StoreRun first;
    StoreRun second;
};

// Each case buys a pack and ends the app before the store has consumed it, then starts it twice.
const std::array<Case, 6> kCases{{
    {"the first restore credits it", {}, {}},
    {"the first restore passes it by", {.packListed = false, .owed = true}, {}},
    {"a restart forgets nothing owed",
     {.packListed = false, .owed = true},
     {.packListed = false, .owed = true}},
    {"the restore fails, and the next passes it by",
     {.failing = {Step::Restore}},
     {.packListed = false, .owed = true}},
    {"the consumption fails, and the next restore passes it by",
     {.failing = {Step::Consume}},
     {.packListed = false, .owed = true}},
    {"the consumption fails, and the next restore credits it", {.failing = {Step::Consume}}, {}},
}};

/// The soak's books of one device, kept across its restarts.
struct Books {
    explicit Books(Harness& app) : journal(app, tally, false), grants(app.storage(), ledger, journal) {}

    bool owe() const {
        try {
            grants.checkNothingOwed();
            return false;
        } catch (const Violation&) {
            return true;
        }
    }

    Tally tally;
    Journal journal;
    Ledger ledger{true};
    Grants grants;
};

class GrantsTest : public testing::Test {
protected:
    GrantsTest() {
        app.aroundStep = [this](const Callback& takeStep) {
            takeStep();
            if (books)
                books->grants.observe();
        };
    }

    /// The first call after a start returns before the store has answered anything.
    SandboxBilling& sandbox() {
        EXPECT_TRUE(app.runUntil([] { return InAppPurchaseController::exists(); }));
        return dynamic_cast<SandboxBilling&>(*InAppPurchaseController::getInstance().client());
    }
    /// And waits until the store has restored for the purchase, and not yet consumed it.
    void payFor(std::string_view pack) {
        ASSERT_TRUE(tapWhenReady(app, "buy_coins") && tapWhenReady(app, pack) && tapWhenReady(app, "Buy"));
        app.run(SandboxBilling::kAnswerTime * 1.5);
    }
    /// Ends the app, starts it again, and has the store of the new run behave as told.
    void restart(const StoreRun& run) {
        app.restart();
        books->grants.restart();
        sandbox().failing = run.failing;
        if (!run.packListed)
            std::erase_if(sandbox().products,
                          [](const ProductDetails& product) { return product.id == kPack; });
        books->grants.observe();
        EXPECT_FALSE(books->owe()) << "nothing is owed before the store has answered";
        app.run(3s);
    }

    static constexpr std::string_view kPack = "coin.pack_2";

    Harness app{{.device = Device::Android}};
    std::optional<Books> books;
};

TEST_F(GrantsTest, APackCutOffByTheEndOfTheAppIsOwedOnceARestorePassesWithNoFailedConsumption) {
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.story);
        books.reset();
        app.storage().files.clear();
        app.restart();
        books.emplace(app);
        payFor(kPack);
        ASSERT_TRUE(app.storage().files["sandbox-purchases"].starts_with(kPack)) << "the pack is paid for";

        for (const StoreRun& run : {each.first, each.second}) {
            restart(run);
            EXPECT_EQ(books->owe(), run.owed);
        }
        EXPECT_EQ(books->ledger.money(), kStartMoney + (each.second.owed ? 0 : kPackMoney))
            << "credited once";
        ASSERT_TRUE(books->grants.save());
        EXPECT_NO_THROW(books->ledger.checkSave(*books->grants.save()));
    }
}

} // namespace
} // namespace gw::soak
