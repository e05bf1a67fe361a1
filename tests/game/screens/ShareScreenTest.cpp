/*
 * Plays the share page as a user would: open it, tap a network, answer the sheet, then compare the
 * money and the files that result. The money lives in two places, the save file and the running
 * math, and the reward checks read both. A game starts with 1500 and a network's first successful
 * share adds 1000, which gives the totals 2500 and 3500 used below. Failures are switched on
 * through SocialFaults or through the harness storage, and restart() stands for a new start on the
 * same storage.
 */
#include "DyingStorage.h"
#include "filestorage/SaveController.h"
#include "harness/Play.h"
#include "math/MathController.h"
#include "platform/services/SocialFaults.h"
#include "platform/widgets/Alert.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/UIController.h"

#include <gmock/gmock.h>

namespace gw {
namespace {

// The half second runs even when a tap failed; it gives the page time to come in before a test
// looks for its buttons.
bool openSharePage(Harness& app) {
    const bool opened = app.enterGame() && app.tap("share");
    app.run(0.5s);
    return opened;
}

// True means that both buttons could be tapped in time, not that the share succeeded: with
// "CANCEL" as the answer it is true as well.
bool share(Harness& app, std::string_view network, std::string_view answer = "SAVE") {
    return tapWhenReady(app, network, 1s) && tapWhenReady(app, answer, 1s);
}

// The comparison is exact, so a reward that reached only the save file or only the running game
// fails here.
void expectMoney(double money) {
    EXPECT_EQ(SaveController::getInstance()->getMoneyFromSave(), money);
    EXPECT_EQ(MathController::getInstance().credit_GetMoney(), money);
}

TEST(ShareScreen, PaysOnceForEachNetworkForTheLifeOfTheSaveFile) {
    Harness app(mobileLayout());
    ASSERT_TRUE(openSharePage(app));
    ASSERT_TRUE(share(app, "facebook"));
    expectMoney(2500);
    EXPECT_FALSE(app.find("facebook_reward"));

    // A repeated share still succeeds and writes a picture under the next number, but it adds no
    // money.
    ASSERT_TRUE(share(app, "facebook"));
    EXPECT_TRUE(app.showsText("Your share was successful!"));
    expectMoney(2500);
    EXPECT_TRUE(app.storage().exists("outbox/facebook-2.png"));

    // After the restart only what was saved is left, so the missing facebook marker proves that
    // the flag was stored, while twitter's reward is still on offer.
    app.restart();
    ASSERT_TRUE(openSharePage(app));
    EXPECT_FALSE(app.find("facebook_reward"));
    EXPECT_TRUE(app.isShown("twitter_reward"));
    EXPECT_TRUE(app.showsText("Share with your friends and get free coins!"));
    ASSERT_TRUE(share(app, "twitter"));
    EXPECT_TRUE(app.showsText("Share with your friends!"));
    // Both networks are used up by now: each repeat ends in an alert that OK closes, and the total
    // stays at 1500 + 2 * 1000.
    for (const char* network : {"twitter", "facebook"})
        ASSERT_TRUE(share(app, network) && tapWhenReady(app, "OK", 1s));
    expectMoney(3500);
}

TEST(ShareScreen, TheRewardIsSavedWithItsFlag) {
    const auto storage = std::make_shared<DyingStorage>();
    Harness app({.device = Device::Android, .storage = storage});
    ASSERT_TRUE(openSharePage(app));
    // The picture, the message, and the save file.
    storage->dieAfter(3);
    // The save file gets a single write before the storage dies, so money and flag must go out
    // together. Two separate writes would leave a flag without its 1000 after the restart, or the
    // 1000 without its flag.
    ASSERT_TRUE(share(app, "twitter"));
    app.restart();
    ASSERT_TRUE(app.enterGame());
    EXPECT_THAT(SaveController::getInstance()->getSharedFlags(), testing::ElementsAre(0, 1));
    expectMoney(2500);
}

TEST(ShareScreen, AShareThatFailsPaysNothingAndCanBeTriedAgain) {
    const char* noAccess = "Can’t get access to Facebook.\nCheck your internet connection and try again.";
    const struct {
        const char* network;
        // Null leaves the social services working, so the sheet opens and the answer decides the
        // outcome.
        bool SocialFaults::*fault;
        /// Pressed on the sheet, if one opens. The storage is full throughout.
        const char* answer;
        // Empty when the attempt is expected to end without an alert, as a cancelled sheet does.
        std::string alert;
    } cases[] = {
        {"facebook", &SocialFaults::loginCancelled, nullptr, noAccess},
        {"facebook", &SocialFaults::loginFails, nullptr,
         "Unable to login into facebook account. Please try again later."},
        {"facebook", &SocialFaults::sheetFails, nullptr, ""},
        {"facebook", nullptr, "CANCEL", ""},
        {"facebook", nullptr, "SAVE", noAccess},
        {"twitter", &SocialFaults::sheetFails, nullptr, ""},
        {"twitter", nullptr, "CANCEL", ""},
        {"twitter", nullptr, "SAVE", ""},
    };
    Harness app(mobileLayout());
    ASSERT_TRUE(openSharePage(app));
    app.storage().failWrites = true;
    for (const auto& attempt : cases) {
        SCOPED_TRACE(&attempt - cases);
        // Nothing is handed to the app, so the object has to work by being alive; it must stay in
        // scope until the attempt is over, and a new one for each case starts with no fault set.
        SocialFaults faults;
        if (attempt.fault)
            faults.*attempt.fault = true;
        ASSERT_TRUE(app.tap(attempt.network));
        EXPECT_TRUE(app.isShown("loader_round"));
        // Holds at once when there is no answer to press, because no sheet opens in those cases.
        ASSERT_TRUE(!attempt.answer || tapWhenReady(app, attempt.answer, 1s));
        app.run(0.5s);
        EXPECT_FALSE(app.isShown("loader_round"));
        EXPECT_EQ(Alert::anyOpen() ? app.find<Alert>()->message() : "", attempt.alert);
        // The result is ignored, since several cases leave no alert to close.
        app.tap("OK");
        expectMoney(1500);
    }
    app.storage().failWrites = false;
    // Had one of the failed attempts set a flag, its network would pay nothing now and the total
    // would stay below 3500.
    ASSERT_TRUE(share(app, "facebook") && share(app, "twitter"));
    expectMoney(3500);
}

TEST(ShareScreen, DisablesWhatTheDeviceCannotDo) {
    const struct {
        bool SocialFaults::*fault;
        bool facebook, twitter;
    } cases[] = {{&SocialFaults::noSharing, false, false},
                 {&SocialFaults::noFacebook, false, true},
                 {&SocialFaults::noTweetSheet, true, false}};
    for (const auto& device : cases) {
        SocialFaults faults;
        faults.*device.fault = true;
        Harness app(mobileLayout());
        ASSERT_TRUE(openSharePage(app));
        // A missing twitter client is noticed on the tap, not when the page opens. The button
        // therefore has to be tapped, and the alert closed, before the checks below can find it
        // disabled.
        if (faults.noTweetSheet) {
            ASSERT_TRUE(app.tap("twitter"));
            EXPECT_TRUE(app.showsText("To share this content please install twitter client!"));
            ASSERT_TRUE(app.tap("OK"));
        }
        EXPECT_EQ(app.canTap("facebook"), device.facebook);
        EXPECT_EQ(app.canTap("twitter"), device.twitter);
    }
}

TEST(ShareScreen, PutsTheScreenAsItWasAndTheMessageInTheOutbox) {
    HarnessOptions options = largeLayout();
    options.rendering = Rendering::Offscreen;
    Harness app(options);
    ASSERT_TRUE(app.enterGame());
    UIController::getInstance().topLevelWrapper->goToStats();
    app.run(1s);
    // Taken before the share page opens: this is the picture that the posted file must match byte
    // for byte, with no trace of the share page or its sheet.
    const Bitmap statistics = app.stage().drawToBitmap();
    ASSERT_TRUE(app.tap("shareL") && share(app, "twitter"));

    EXPECT_EQ(app.storage().read("outbox/twitter-1.txt"), "Grottowhelm Slot! Savage love for risk.");
    // A missing file becomes an empty string, which fails to decode and stops the test at the
    // assertion below.
    const auto posted = Bitmap::decode(app.storage().read("outbox/twitter-1.png").value_or(""));
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->width, 1024);
    EXPECT_TRUE(posted->rgba == statistics.rgba);
}

TEST(ShareScreen, ThePreviewIsTheScreenAloneAtSevenTenthsOnTheLeft) {
    for (HarnessOptions options : {mobileLayout(), largeLayout(Device::Android)}) {
        options.rendering = Rendering::Offscreen;
        Harness app(options);
        ASSERT_TRUE(app.enterGame());
        UIController::getInstance().shareGo();
        app.run(1s);
        const Point screen{options.width, options.height};
        const bool large = options.width == 1024;
        // Layouts are designed 768 units high when large and 725 when mobile. A mobile stage 725
        // high gives a scale of 1 and a preview that starts at x 30; one 1450 high gives 2 and 60.
        const double scale = screen.y / (large ? 768 : 725);
        const Rect preview = visibleArea(*app.find("share_preview"));
        EXPECT_NEAR(preview.x, 30 * scale, 0.01);
        EXPECT_NEAR(preview.width, 0.7 * screen.x, 0.01);
        // The large layout raises the panel's pages.
        EXPECT_NEAR(preview.center().y, screen.y / 2 - (large ? 22 : 0) * scale, 0.01);

        // Nothing pale stands around it: just outside, the page's dark band shows.
        const Bitmap shown = app.stage().drawToBitmap();
        for (const Point outside :
             {Point{preview.x - 3, preview.center().y}, Point{preview.center().x, preview.y - 3},
              Point{preview.center().x, preview.bottom() + 3}}) {
            // Four bytes per pixel, row after row. Both coordinates are cut to whole numbers
            // before the sum, or the fraction of y would move the index sideways. Point (27,
            // 362.5) on a bitmap 1024 wide gives 4 * (362 * 1024 + 27) = 1482860.
            const auto at = 4 * static_cast<std::size_t>(int(outside.y) * shown.width + int(outside.x));
            // The brightest of red, green and blue must be below half, so a pale pixel of any hue
            // fails.
            EXPECT_LT(std::max({shown.rgba[at], shown.rgba[at + 1], shown.rgba[at + 2]}), 0x80)
                << options.width << " at " << outside.x << ", " << outside.y;
        }
    }
}

} // namespace
} // namespace gw
