/*
 * Plays purchases on the screen against a sandbox store, from the tap on a pack to the saved
 * coins. A pack is paid, then consumed at the store, and only then credited; a restore finds packs
 * that were paid but not consumed. The tests make single steps fail, or end the app between two
 * writes, and check that a paid pack is credited exactly once. Storage is shared across restarts,
 * so both the store's purchases and the app's save outlive a run.
 */
#include "DyingStorage.h"
#include "mobile/purchases/InAppPurchaseController.h"
#include "platform/services/SandboxBilling.h"
#include "platform/widgets/Alert.h"
#include "screens/Launcher.h"
#include "ui/components/InAppPurchaseItem.h"
#include "ui/mobile/MoneyEarnedPlate.h"

namespace gw {
namespace {

using Step = SandboxBilling::Step;

class StoreTest : public testing::Test {
protected:
    /// The first call returns before the store has answered anything.
    SandboxBilling& sandbox() {
        EXPECT_TRUE(app.runUntil([] { return InAppPurchaseController::exists(); }));
        // The cast to a reference throws if the app runs with a billing client other than the
        // sandbox.
        return dynamic_cast<SandboxBilling&>(*InAppPurchaseController::getInstance().client());
    }
    void openStore() {
        ASSERT_TRUE(tapWhenReady(app, "buy_coins"));
        app.run(2s);
    }
    /// Up to the moment at which the pack is paid.
    void payFor(const char* pack) { ASSERT_TRUE(app.tap(pack) && tapWhenReady(app, "Buy", 2s)); }
    std::size_t tiles() { return app.findAll<InAppPurchaseItem>().size(); }
    bool storeOwns(const char* pack) {
        return storage->files["sandbox-purchases"].find(pack) != std::string::npos;
    }
    /// The coins-earned plate is on the screen now.
    bool showsPlate() {
        const auto plates = app.findAll<MoneyEarnedPlate>();
        return std::ranges::any_of(plates, [](const auto& plate) { return Harness::isShown(*plate); });
    }

    // Declared before the app, which takes it in its initializer; being held here as well, its
    // files stay within reach of the test after a restart.
    std::shared_ptr<DyingStorage> storage = std::make_shared<DyingStorage>();
    Harness app{{.device = Device::Android, .storage = storage}};
};

TEST_F(StoreTest, APackIsCreditedOnceItIsConsumedAndCanBeBoughtAgain) {
    openStore();
    EXPECT_EQ(tiles(), 6);
    ASSERT_TRUE(app.tap("coin.pack_1"));
    // The way back is closed while the store's question is open, and opens with the answer, before
    // the coins are there.
    EXPECT_FALSE(app.canTap("back"));
    app.run(1s);
    EXPECT_THAT(app.find<Alert>()->message(), testing::HasSubstr("sandbox"));
    ASSERT_TRUE(app.tap("Buy"));
    EXPECT_TRUE(app.canTap("back"));
    EXPECT_EQ(savedMoney(), 1500);
    app.run(1s);
    EXPECT_EQ(coinTotal(app), "3500");

    app.drag({1200, 300}, {100, 300});
    app.run(3s);
    EXPECT_FALSE(Alert::anyOpen());
    for (int time = 0; time < 2; ++time) {
        payFor("coin.pack_6");
        app.run(1s);
    }
    // 3500 + 2 * 250000. The second in the run between the two purchases lets the first be
    // consumed, without which the pack could not be bought again.
    EXPECT_EQ(savedMoney(), 503500);
}

TEST_F(StoreTest, ACancelledOrFailedPurchaseCreditsNothingAndLeavesNothingWaiting) {
    openStore();
    ASSERT_TRUE(app.tap("coin.pack_2") && tapWhenReady(app, "Cancel"));
    sandbox().failing = {Step::Purchase};
    ASSERT_TRUE(app.tap("coin.pack_3"));
    app.run(2s);
    EXPECT_EQ(savedMoney(), 1500);

    sandbox().failing = {};
    payFor("coin.pack_1");
    app.run(2s);
    EXPECT_EQ(savedMoney(), 3500);
}

TEST_F(StoreTest, APaidPackSurvivesAFailedRestoreAFailedConsumptionAndARestart) {
    openStore();
    // The payment goes through but the restore after it fails, so the pack stays owned and
    // uncredited.
    sandbox().failing = {Step::Restore};
    payFor("coin.pack_2");
    app.run(2s);
    sandbox().failing = {Step::Consume};
    // No Buy follows this tap: an owned pack is not paid for again, but goes on to its
    // consumption, which fails in turn.
    ASSERT_TRUE(app.tap("coin.pack_2"));
    app.run(2s);
    EXPECT_EQ(savedMoney(), 1500);

    app.restart();
    ASSERT_TRUE(app.enterLauncher());
    app.run(1s);
    EXPECT_EQ(savedMoney(), 6500) << "the store's first restore takes it up";
    EXPECT_EQ(coinTotal(app), "6500");
    EXPECT_FALSE(storeOwns("coin.pack_2"));

    openStore();
    // That Cancel appears shows that the store is asking for a payment, so it no longer holds the
    // pack as owned.
    ASSERT_TRUE(app.tap("coin.pack_2") && tapWhenReady(app, "Cancel", 2s)) << "it can be bought again";
    app.restart();
    ASSERT_TRUE(app.enterLauncher());
    app.run(2s);
    EXPECT_EQ(savedMoney(), 6500) << "and is not credited twice";
}

// The writes that follow the player's Buy: the app's record of the pack that it asks to be consumed, the
// store's consumption, and the app's credit. The app ends after each of them.
TEST_F(StoreTest, AKillAtAnyPointBetweenPaymentAndCreditCreditsThePackOnce) {
    for (const int writesBeforeTheKill : {0, 1, 2, 3}) {
        SCOPED_TRACE(writesBeforeTheKill);
        storage->revive();
        storage->files.clear();
        app.restart();
        openStore();
        payFor("coin.pack_2");
        // With 0 not even the app's record gets written. With 1 the store has not consumed the
        // pack yet, with 2 it has but the credit is missing, and with 3 the credit is saved.
        if (writesBeforeTheKill == 0)
            storage->failWrites = true;
        else
            storage->dieAfter(writesBeforeTheKill);
        app.run(2s);
        storage->revive();
        app.restart();

        ASSERT_TRUE(app.enterLauncher());
        app.run(1s);
        EXPECT_EQ(savedMoney(), 6500);
        EXPECT_EQ(coinTotal(app), "6500");
        // After three writes the coins were already saved before the kill, so the restart has
        // nothing left to credit and shows no plate.
        EXPECT_EQ(showsPlate(), writesBeforeTheKill < 3) << "where the coins come in after the restart";
        EXPECT_FALSE(storeOwns("coin.pack_2"));

        app.restart();
        ASSERT_TRUE(app.enterLauncher());
        app.run(5s);
        EXPECT_EQ(savedMoney(), 6500);
        EXPECT_FALSE(showsPlate());
    }
}

TEST_F(StoreTest, APackLeftOwnedWaitsForARestoreWhileNoPurchaseWaits) {
    openStore();
    payFor("coin.pack_2");
    app.restart();
    // Set before the store's first answer, so that the restore at the start cannot consume the
    // pack.
    sandbox().failing = {Step::Consume};
    openStore();
    ASSERT_TRUE(storeOwns("coin.pack_2"));
    sandbox().failing = {};

    payFor("coin.pack_1");
    app.run(2s);
    EXPECT_EQ(savedMoney(), 3500);
    EXPECT_TRUE(storeOwns("coin.pack_2")) << "the restore of a purchase consumes that purchase alone";

    // With no other purchase waiting, the tap takes up the owned pack without a Buy: 3500 + 5000.
    ASSERT_TRUE(app.tap("coin.pack_2"));
    app.run(2s);
    EXPECT_FALSE(Alert::anyOpen()) << "it is not paid for twice";
    EXPECT_EQ(savedMoney(), 8500);
    app.restart();
    ASSERT_TRUE(app.enterLauncher());
    app.run(2s);
    EXPECT_EQ(savedMoney(), 8500);
}

TEST_F(StoreTest, ASecondPurchaseWaitsForThePaidOne) {
    openStore();
    payFor("coin.pack_1");
    payFor("coin.pack_2");
    // The second Buy could be tapped only after the first pack was credited. The third question
    // below waits for the second pack in the same way.
    EXPECT_EQ(savedMoney(), 3500);
    app.step(20);
    ASSERT_TRUE(app.tap("coin.pack_3") && tapWhenReady(app, "Cancel", 2s));
    EXPECT_EQ(savedMoney(), 8500);
    EXPECT_TRUE(app.canTap("back"));
}

TEST_F(StoreTest, TheRowEndsBeforeAMissingProductAndTheFirstWordGivesTheCoins) {
    auto& products = sandbox().products;
    // Only the first word counts, cut to a whole number: 77. A leading space makes that word
    // empty, and 1e99 is no usable amount, so both of those packs give 0 and the sum is 1500 + 77.
    products[0].description = "77.9\tcoins";
    products[1].description = " 5000 coins";
    products[2].description = "1e99 coins";
    // Without the fourth product the row stops at three tiles, although the fifth and sixth are
    // still on offer.
    products.erase(products.begin() + 3);
    app.run(1s);
    openStore();
    EXPECT_EQ(tiles(), 3);
    for (const char* pack : {"coin.pack_1", "coin.pack_2", "coin.pack_3"})
        payFor(pack);
    app.run(2s);
    EXPECT_EQ(savedMoney(), 1577);
}

TEST_F(StoreTest, AStoreThatDidNotAnswerIsAskedAgainAtTheNextOpening) {
    sandbox().failing = {Step::Restore};
    openStore();
    EXPECT_EQ(tiles(), 0);
    sandbox().failing = {};
    ASSERT_TRUE(app.tap("back"));
    // The terms ask as well, so the row is ready by the time the store is opened.
    ASSERT_TRUE(app.tap("terms"));
    app.run(2s);
    EXPECT_EQ(tiles(), 6);
    ASSERT_TRUE(app.tap("back"));
    openStore();
    // Opening the store again does not add a second set of tiles.
    EXPECT_EQ(tiles(), 6);
}

} // namespace
} // namespace gw
