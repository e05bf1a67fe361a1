#pragma once

#include "platform/services/SocialClient.h"
#include "screens/PanelPage.h"
#include "ui/controls/UIButton.h"

#include <array>

namespace gw {

/// The side panel's share page: the latest screenshot, and a button for each network. The first share on
/// each network pays a reward.
class ShareScreen : public PanelPage {
public:
    explicit ShareScreen(std::string _fbId) : fbId(std::move(_fbId)) {}

    /// Shows the game host's latest screenshot.
    void reinitShare();

protected:
    void onAddetToStage() override;

private:
    /// Also the number of its flag in the save file.
    enum Network { Facebook, Twitter };

    Ptr<UIButton> addNetwork(Network network, const std::string& picture);
    /// Brings the bottom line and the reward marks into line with the saved flags.
    void showRewardsLeft();
    void connectClient();

    void onFaceBookHandler();
    void postMessage();
    void onFacebookEvent(FacebookEvent event);
    void onTwitterBtnHandler();
    void twitterInit();
    void onTwitterEvent(TwitterEvent event);
    void onShared(Network network);
    void showEarnedAndSave(Network network);
    static void tell(Network network, std::string message);

    std::string fbId;
    std::unique_ptr<SocialClient> client_;
    Ptr<Node> preview_;
    Ptr<UIButton> facebookBtn, twitterBtn;
    /// The page's still part, which is drawn as one batch.
    Ptr<Node> bgsObj;
    Ptr<TextField> txtDown;
    std::array<Ptr<Node>, 2> rewardMarks_;
    /// A Facebook share is waiting for the login.
    bool isPost = false;
};

} // namespace gw
