#pragma once

#include "platform/display/Image.h"

namespace gw {

/// The one overlay above all screens. It darkens them and takes their touches while the menu is open,
/// while the app waits for a service, and during a swipe hint.
class LockGame : public Node {
public:
    static constexpr int TYPE_TAP_TO_GO = 0;
    static constexpr int TYPE_LOADING = 1;
    // A swipe hint switches the overlay off by itself.
    static constexpr int TYPE_H_SWIPE_RL = 2;
    static constexpr int TYPE_H_SWIPE_LR = 3;
    static constexpr int TYPE_V_SWIPE_UD = 4;
    static constexpr int TYPE_V_SWIPE_DU = 5;

    void setActivity(bool flg, int type = TYPE_TAP_TO_GO);
    bool isActive() const { return layer_->visible; }

    /// Writes to the debug log.
    static void tracer(std::string_view message);

protected:
    void onAddetToStage() override;

private:
    Ptr<Image> addPicture(std::string_view picture, Point at);
    void turnLoader();
    void showSwipe(int type);

    Ptr<Node> layer_;
    Ptr<Image> message_, arrow_, hand_, loader_;
};

} // namespace gw
