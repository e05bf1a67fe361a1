#pragma once

#include "platform/display/Image.h"

namespace gw {

/// A miniature of the game screen with the mobile bar's buttons as the display options have them.
class DisplayPreview : public Node {
public:
    /// Rebuilds the game's own buttons, and their pictures here.
    void redrawUI();

protected:
    void onAddetToStage() override;

private:
    /// `anchor` is the place on the pad, from (0, 0), the top left corner, to (1, 1).
    Ptr<Image> addButton(std::string_view picture, Point anchor);

    Ptr<Image> mainImg;
    Ptr<Node> buttons_;
};

} // namespace gw
