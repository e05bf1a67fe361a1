/*
 * Shows the host's screenshot beside two share buttons and pays for the first share on each
 * network. A tap hands the picture to client_, whose events come back through onFacebookEvent or
 * onTwitterEvent. A finished share goes to onShared, which either pays and saves the flag or
 * merely confirms. The saved flags decide which reward marks and which bottom line are shown, so
 * showRewardsLeft has to follow each change to them. The preview is separate: reinitShare must be
 * called to pick up a new screenshot.
 */
#include "screens/ShareScreen.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "filestorage/SaveController.h"
#include "platform/widgets/Alert.h"
#include "screens/prototype/GameFSBase.h"
#include "ui/UIController.h"
#include "ui/mobile/LockGame.h"
#include "ui/mobile/MoneyEarnedPlate.h"
#include "utils/Constants.h"
#include "utils/FlashVarsData.h"

namespace gw {
namespace {

using Vars = FlashVarsData;

constexpr int kReward = 1000;
constexpr const char* kPermissions = "basic_info, read_stream, user_photos";
constexpr const char* kNoFacebook =
    "Can’t get access to Facebook.\nCheck your internet connection and try again.";

constexpr double kMargin = 30;
// Indexed by Network, so the order must match the enum.
constexpr std::array<double, 2> kButtonTops{110, 360};
constexpr double kMarkDrop = 5;
constexpr Rect kMarkAmountBox{50, -5, 170, 60};
constexpr double kTextSize = 60;
constexpr double kBottomLineRise = 75;
// The upper limit; a narrow screen gets a smaller preview.
constexpr double kPreviewScale = 0.7;
/// The least room between the preview and the buttons.
constexpr double kPreviewGap = 12;
constexpr double kPlateRise = 70;

/// Shared, not copied: it is as large as the screen.
const std::shared_ptr<const Bitmap>& screenshot() {
    // This refers to the host's own pointer, so it gives whatever picture was stored last. It may
    // be null, which reinitShare checks.
    return UIController::getInstance().topLevelWrapper->shareBmp;
}

} // namespace

void ShareScreen::onAddetToStage() {
    const double scale = Vars::scaleYState;
    bgsObj = add();
    addTitle(*bgsObj, "share_big_title");
    txtDown = bgsObj->addAt<TextField>({0, Vars::stageheight - kBottomLineRise * scale}, Vars::designWidth(),
                                       kTextSize, "", Fonts::kIndicator, kTextSize);
    txtDown->setScale(scale);

    facebookBtn = addNetwork(Facebook, "facebook");
    facebookBtn->triggered.connect(*this, [this] { onFaceBookHandler(); });
    twitterBtn = addNetwork(Twitter, "twitter");
    twitterBtn->triggered.connect(*this, [this] { onTwitterBtnHandler(); });
    // The buttons, marks and text field must exist by now: this fills in the bottom line, removes
    // the marks already earned and batches the still part for the first time.
    showRewardsLeft();
    connectClient();
}

Ptr<UIButton> ShareScreen::addNetwork(Network network, const std::string& picture) {
    const double scale = Vars::scaleYState;
    auto button = addChild(UIButton::fromShell(picture));
    button->setScale(scale);
    // Set against the right margin. The scale is applied first, because the width is used here
    // beside values in screen pixels.
    button->moveTo({Vars::stagewidth - kMargin * scale - button->width(), kButtonTops[network] * scale});

    // The mark stands under the button but belongs to bgsObj, so it is drawn in the batch. The
    // button's position can be used as it is, since bgsObj lies at the page's origin.
    const auto mark = bgsObj->addAt(button->position() + Point{0, button->height() + kMarkDrop * scale});
    mark->name = picture + "_reward";
    mark->setScale(scale);
    mark->add<Image>(shellPicture("coin_big"));
    mark->addAt<TextField>(kMarkAmountBox.origin(), kMarkAmountBox.width, kMarkAmountBox.height,
                           std::to_string(kReward), Fonts::kIndicator, kTextSize, kWhite, Align::Left);
    rewardMarks_[network] = mark;
    return button;
}

void ShareScreen::showRewardsLeft() {
    const auto claimed = SaveController::getInstance()->getSharedFlags();
    // The still part is drawn as one batch, so it is opened before the marks and the text change
    // and closed again afterwards.
    bgsObj->unflatten();
    for (const Network network : {Facebook, Twitter})
        if (claimed[network])
            discard(rewardMarks_[network]);
    // Free coins are promised until both rewards are claimed; one claimed network removes only its
    // own mark.
    txtDown->setText(claimed[Facebook] && claimed[Twitter] ? "Share with your friends!"
                                                           : "Share with your friends and get free coins!");
    bgsObj->flatten();
}

void ShareScreen::connectClient() {
    client_ = SocialClient::create();
    // With both buttons off and no event connected, no share can start from this page.
    if (!client_->isSupported()) {
        LockGame::tracer("sharing is not supported on this device");
        facebookBtn->setEnabled(false);
        twitterBtn->setEnabled(false);
        return;
    }
    if (client_->isFacebookSupported()) {
        client_->initFacebook(fbId, "");
        client_->facebookEvent.connect(*this, [this](FacebookEvent event, std::string_view text) {
            LockGame::tracer("Facebook: " + std::string(text));
            onFacebookEvent(event);
        });
    } else {
        facebookBtn->setEnabled(false);
    }
    client_->twitterEvent.connect(*this, [this](TwitterEvent event, std::string_view text) {
        LockGame::tracer("Twitter: " + std::string(text));
        onTwitterEvent(event);
    });
}

void ShareScreen::reinitShare() {
    // The old preview goes before the checks, so a missing or empty screenshot leaves no outdated
    // picture behind.
    discard(preview_);
    const auto& shot = screenshot();
    if (!shot || shot->empty())
        return;
    const Bitmap& picture = *shot;
    const double margin = kMargin * Vars::scaleYState;
    // A narrow screen has less room beside the buttons.
    const double room = facebookBtn->x - (kMargin + kPreviewGap) * Vars::scaleYState;
    // With a button at x = 1000 and scaleYState 1, the room is 1000 - 42 = 958. A picture 1920
    // wide then gets 958 / 1920, about 0.5, instead of 0.7, and ends at 30 + 958 = 988, which is
    // 12 short of the button.
    const double scale = std::min(kPreviewScale, room / picture.width);

    const auto shareImg = make<Image>(Texture::fromBitmap(shot));
    shareImg->name = "share_preview";
    shareImg->setScale(scale);
    shareImg->moveTo({margin, (Vars::stageheight - picture.height * scale) / 2});
    preview_ = shareImg;
    // Index 0 puts the preview behind the title, the marks and the buttons.
    insertChild(preview_, 0);
}

void ShareScreen::onFaceBookHandler() {
    showSpinner(true);
    // Set before the login is checked, because the post may have to wait for the LoggedIn event,
    // and this flag tells onFacebookEvent that a share is pending.
    isPost = true;
    if (client_->isLoggedInToFacebook())
        postMessage();
    else
        client_->logInToFacebook(kPermissions);
}

void ShareScreen::postMessage() {
    client_->postPhoto(Constants::SHARE_MESSAGE, screenshot());
    // Cleared once the post is handed over, so that a later login does not post again.
    isPost = false;
}

void ShareScreen::onFacebookEvent(FacebookEvent event) {
    using E = FacebookEvent;
    // A login that was made for a share goes straight on to the post. The next test then returns,
    // which keeps the spinner up until the post has its own outcome.
    if (event == E::LoggedIn && isPost)
        postMessage();
    // None of these tells how a post ended. That comes as RequestResponse or RequestFailed, so the
    // spinner is left as it is.
    if (event == E::LoggedIn || event == E::LoggedOut || event == E::DialogFinished)
        return;

    showSpinner(false);
    if (event == E::RequestResponse)
        onShared(Facebook);
    else if (event == E::LoginFailed)
        tell(Facebook, "Unable to login into facebook account. Please try again later.");
    else if (event == E::LoginCancelled || event == E::RequestFailed)
        tell(Facebook, kNoFacebook);
}

void ShareScreen::onTwitterBtnHandler() {
    // Asked at each tap, not once at the start, so the answer is current when the sheet is about
    // to open.
    if (client_->isTweetSheetAvailable())
        return twitterInit();
    tell(Twitter, "To share this content please install twitter client!");
    twitterBtn->setEnabled(false);
}

void ShareScreen::twitterInit() {
    showSpinner(true);
    client_->showTweetSheet(Constants::SHARE_MESSAGE, screenshot());
}

void ShareScreen::onTwitterEvent(TwitterEvent event) {
    // Any Twitter event ends the wait, but only Finished counts as a share. The others close
    // without a message.
    showSpinner(false);
    if (event == TwitterEvent::Finished)
        onShared(Twitter);
}

void ShareScreen::onShared(Network network) {
    // The saved flag decides, not anything the page remembers, so a network that has paid once
    // only confirms further shares.
    if (SaveController::getInstance()->getSharedFlags()[network])
        tell(network, "Your share was successful!");
    else
        showEarnedAndSave(network);
}

void ShareScreen::showEarnedAndSave(Network network) {
    // The plate is placed 70 design units above the screen's centre, and the amount it gets is the
    // one the marks display.
    const auto plate =
        addAt<MoneyEarnedPlate>(Vars::screen().center() + Point{0, -kPlateRise * Vars::scaleYState}, kReward);
    plate->setScale(Vars::scaleYState);
    // The flag saved without the coins would lose the reward for good.
    SaveController& save = *SaveController::getInstance();
    save.saveTogether([&] {
        save.setSharedFlag(network);
        plate->show();
    });
    // This comes after the save, so the flags it reads include this network: its mark goes, and
    // with both claimed the bottom line changes too.
    showRewardsLeft();
}

void ShareScreen::tell(Network network, std::string message) {
    Alert::show(std::move(message), network == Facebook ? "Facebook" : "Twitter", {{"OK", {}}});
}

} // namespace gw
