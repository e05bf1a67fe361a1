/*
 * Saves social posts to local storage, after asking the player, instead of sending them. Photo
 * posts and tweets both go through share(), which starts compressing the picture, shows a sheet
 * and reports the outcome as an event on the signal it was given. SocialFaults can make a feature
 * unavailable, or make a sheet or login fail.
 */
#include "platform/services/LocalSocialClient.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/SocialFaults.h"
#include "platform/widgets/Alert.h"

#include <fmt/format.h>

#include <cctype>
#include <future>

namespace gw {
namespace {

constexpr const char* kOutbox = "outbox";

/// The message is written last, so a picture without one is a share that failed, and its name is free.
bool putInOutbox(std::string network, std::string_view message, const std::string& png) {
    // Only the first letter is lowered, so the first "Twitter" share is outbox/twitter-1.txt. The
    // network's name must not be empty, since front() needs a character.
    network.front() = static_cast<char>(std::tolower(network.front()));
    const auto file = [&network](int number, const char* type) {
        return fmt::format("{}/{}-{}.{}", kOutbox, network, number, type);
    };
    Storage& storage = Runtime::current().storage();
    // A folder that cannot be searched claims to hold every name, so only what can be read counts as taken.
    int number = 1;
    // With facebook-1.txt and facebook-2.txt there, the number is 3, and a facebook-3.png left by
    // a failed share is overwritten.
    while (storage.read(file(number, "txt")))
        ++number;

    // The chain stops at the first failure, so no message is written without its picture. A share
    // with no picture fails here too.
    return !png.empty() && storage.write(file(number, "png"), png) &&
           storage.write(file(number, "txt"), message);
}

} // namespace

std::unique_ptr<SocialClient> SocialClient::create() {
    return std::make_unique<LocalSocialClient>();
}

// The callbacks hold `report` by reference, so the signal must outlive them; `endings` is copied
// into each.
template <typename Event>
void LocalSocialClient::share(const std::string& network, const std::string& message,
                              std::shared_ptr<const Bitmap> picture,
                              const Signal<Event, std::string_view>& report, Endings<Event> endings) {
    if (SocialFaults::has(&SocialFaults::sheetFails)) {
        pending_.after({}, [&report, endings] { report(endings.noSheet, "the sheet did not open"); });
        return;
    }
    const auto cancel = [&report, endings] { report(endings.cancelled, "the sheet was cancelled"); };
    // A screen's picture takes longer to compress than a frame lasts, and the player takes longer still to
    // answer the sheet.
    const std::shared_future<std::string> png = std::async(
        std::launch::async, [picture = std::move(picture)] { return picture ? picture->toPng() : ""; });
    // get() waits if the picture is still being compressed, so a quick SAVE can hold up the game.
    // After CANCEL, dropping the last copy of the future waits likewise, as std::async's futures
    // do.
    const auto save = [&report, endings, network, message, png] {
        if (putInOutbox(network, message, png.get()))
            report(endings.written, "saved to the outbox");
        else
            report(endings.notWritten, "the outbox could not be written");
    };
    Alert::show(fmt::format("\"{}\"\n\nNothing goes online: your picture and this message\n"
                            "will be saved, ready for you to post, in\n{}",
                            message, Runtime::current().storage().path(kOutbox)),
                "Share on " + network, {{"CANCEL", pending_.guard(cancel)}, {"SAVE", pending_.guard(save)}});
}

bool LocalSocialClient::isSupported() const {
    return !SocialFaults::has(&SocialFaults::noSharing);
}

bool LocalSocialClient::isFacebookSupported() const {
    return !SocialFaults::has(&SocialFaults::noFacebook);
}

void LocalSocialClient::logInToFacebook(std::string_view /*permissions*/) {
    pending_.after({}, [this] {
        // The faults are read when the callback runs, not when the login is asked for, and a
        // cancelled login wins over a failed one.
        if (SocialFaults::has(&SocialFaults::loginCancelled))
            return facebookEvent(FacebookEvent::LoginCancelled, "the login was cancelled");
        if (SocialFaults::has(&SocialFaults::loginFails))
            return facebookEvent(FacebookEvent::LoginFailed, "the login failed");
        loggedIn_ = true;
        facebookEvent(FacebookEvent::LoggedIn, "logged in");
    });
}

void LocalSocialClient::postPhoto(std::string_view message, std::shared_ptr<const Bitmap> photo) {
    using E = FacebookEvent;
    // The message is copied into a string, as the view may be gone by the time the player answers.
    share("Facebook", std::string(message), std::move(photo), facebookEvent,
          {E::DialogFailed, E::DialogCancelled, E::RequestFailed, E::RequestResponse});
}

bool LocalSocialClient::isTweetSheetAvailable() const {
    return !SocialFaults::has(&SocialFaults::noTweetSheet);
}

void LocalSocialClient::showTweetSheet(std::string_view message, std::shared_ptr<const Bitmap> picture) {
    using E = TwitterEvent;
    // Failed stands both for a sheet that did not open and for a post that was not saved; only the
    // text tells them apart.
    share("Twitter", std::string(message), std::move(picture), twitterEvent,
          {E::Failed, E::Cancelled, E::Failed, E::Finished});
}

} // namespace gw
