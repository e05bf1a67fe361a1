#pragma once

#include "ui/controls/ITextFieldBase.h"
#include "ui/controls/UIButton.h"

namespace gw {

/// A meter between a minus and a plus button, each of which is disabled at its end of the range.
class UISpinner : public Node, public ITextFieldBase {
public:
    UISpinner(double w, double h) : mWidth(w), mHeight(h) {}

    /// The owner sets these, and the spinner's name, before it reaches the stage.
    std::string value;
    std::string maximum, minimum;
    Callback plusFunction, minusFunction;

    void setEnabled(bool on) override;
    bool enabled() const override { return mEnabled; }
    Node& view() override { return *this; }
    void setNewValue(std::string_view val) override;
    std::string_view shownValue() const override { return labelTxt ? labelTxt->text() : value; }

protected:
    void onAddetToStage() override;

private:
    Ptr<UIButton> addButton(const std::string& sign, const Callback& pressed);

    double mWidth, mHeight;
    Ptr<UIButton> plusBtn, minusBtn;
    Ptr<TextField> labelTxt;
    bool mEnabled = true;
    bool upVisible = true, downVisible = true;
};

} // namespace gw
