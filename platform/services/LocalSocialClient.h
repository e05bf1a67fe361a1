#pragma once

#include "platform/services/SocialClient.h"

namespace gw {

/// Sharing without a network. A sheet asks the player, and what they confirm goes into the storage's outbox
/// folder as "facebook-1.png" and "facebook-1.txt", then -2 and so on. The login needs no account.
class LocalSocialClient : public SocialClient {
public:
    bool isSupported() const override;

    bool isFacebookSupported() const override;
    void initFacebook(std::string_view /*appId*/, std::string_view /*urlSuffix*/) override {}
    bool isLoggedInToFacebook() const override { return loggedIn_; }
    void logInToFacebook(std::string_view permissions) override;
    void postPhoto(std::string_view message, std::shared_ptr<const Bitmap> photo) override;

    bool isTweetSheetAvailable() const override;
    void showTweetSheet(std::string_view message, std::shared_ptr<const Bitmap> picture) override;

private:
    /// How a network reports each way in which a share can end.
    template <typename Event>
    struct Endings {
        Event noSheet, cancelled, notWritten, written;
    };

    template <typename Event>
    void share(const std::string& network, const std::string& message, std::shared_ptr<const Bitmap> picture,
               const Signal<Event, std::string_view>& report, Endings<Event> endings);

    Owner pending_;
    bool loggedIn_ = false;
};

} // namespace gw
