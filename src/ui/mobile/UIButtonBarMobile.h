#pragma once

#include "ui/IButtonBar.h"

namespace gw {

/// The control bar of the mobile layout: a board of meters under the reels, and buttons pinned to the
/// device's edges, where the thumbs are.
class UIButtonBarMobile : public IButtonBar {
public:
    void redrawConfiguredButtons() override;
    void setUIhide(bool flg) override { btnsCont->visible = !flg; }

    /// The device's edges, in design units of the game screen.
    static int getLeftCorner();
    static int getRightCorner();
    /// The y in the bar at which `obj` stands halfway up the screen.
    int getCenterY(const Node& obj) const;

protected:
    void onAddetToStage() override;

private:
    /// The pictures "<stem>_n" and, pressed, "<stem>_a".
    Ptr<UIButton> addButton(const std::string& stem);
    Ptr<UIButton> addShareButton();
    void placeButtons(bool small);

    Ptr<Node> btnsCont;
};

} // namespace gw
