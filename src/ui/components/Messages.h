#pragma once

#include "objects/vo/WinMessageVO.h"
#include "platform/display/TextField.h"
#include "ui/components/MessagesBase.h"

namespace gw {

/// The message line under the reels. While win lines are shown its text moves aside for a strip with the
/// line's symbols and pay.
class Messages : public MessagesBase {
public:
    Messages();

    void setNewValue(std::string_view val) override;
    void setDoublePosition(bool flag) override;
    void setNewValueAdvance(const WinMessageVO& valA) override;
    const std::string& text() const override { return newText; }

private:
    /// Fades `view` out, unless it may change at once, then changes it and fades it in.
    void crossFade(Node& view, Job& fade, Callback change) const;
    static Tween slide(Node& view, Job& move, double toX);
    void drawSpriteContent();

    std::string newText;
    std::optional<WinMessageVO> newObject;
    /// What arrives next need not wait for a fade-out.
    bool firstMessageAdvance = true;
    bool doubled_ = false;
    Ptr<TextField> messageTxt;
    Ptr<Node> leftSpriteCtr;
    Job textFade_, textMove_, stripFade_, stripMove_;
};

} // namespace gw
