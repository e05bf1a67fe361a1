#pragma once

#include "ui/controls/UITextField.h"

namespace gw {

/// The ghost of the win meter's number: unseen until it is given a value to carry away.
class UITextFieldShadow : public UITextField {
public:
    template <typename... Args>
    explicit UITextFieldShadow(Args&&... args) : UITextField(std::forward<Args>(args)...) {
        alpha = 0;
    }

    void setNewValue(std::string_view val) override {
        alpha = 1;
        setText(val);
    }

    void blinkText() override { tween(kFade).delay(kLinger).alpha(0); }

private:
    static constexpr Seconds kLinger = 1s;
    static constexpr Seconds kFade = 0.5s;
};

} // namespace gw
