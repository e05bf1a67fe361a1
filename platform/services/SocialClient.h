#pragma once

#include "platform/display/Signal.h"
#include "platform/runtime/Bitmap.h"

#include <memory>

namespace gw {

enum class FacebookEvent {
    DialogCancelled,
    DialogFailed,
    DialogFinished,
    LoggedIn,
    LoggedOut,
    LoginCancelled,
    LoginFailed,
    RequestFailed,
    RequestResponse,
};

enum class TwitterEvent { Cancelled, Failed, Finished };

/// The device's link to the social networks. An event never comes from within the call that asked for it.
class SocialClient {
public:
    /// The client of this device.
    static std::unique_ptr<SocialClient> create();
    virtual ~SocialClient() = default;

    // The text is an account of the event for the debug log.
    Signal<FacebookEvent, std::string_view> facebookEvent;
    Signal<TwitterEvent, std::string_view> twitterEvent;

    virtual bool isSupported() const = 0;

    virtual bool isFacebookSupported() const = 0;
    virtual void initFacebook(std::string_view appId, std::string_view urlSuffix) = 0;
    virtual bool isLoggedInToFacebook() const = 0;
    /// Answers LoggedIn, LoginCancelled or LoginFailed.
    virtual void logInToFacebook(std::string_view permissions) = 0;
    /// Answers RequestResponse or RequestFailed, or DialogCancelled if the player is asked and declines.
    virtual void postPhoto(std::string_view message, std::shared_ptr<const Bitmap> photo) = 0;

    virtual bool isTweetSheetAvailable() const = 0;
    /// Answers Finished, Cancelled or Failed.
    virtual void showTweetSheet(std::string_view message, std::shared_ptr<const Bitmap> picture) = 0;
};

} // namespace gw
