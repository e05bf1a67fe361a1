/*
 * Joins a text field to the meter interface, so that a controller can place, fill and blink it
 * through ITextFieldBase.
 */
#pragma once

#include "platform/display/TextField.h"
#include "ui/controls/ITextFieldBase.h"

namespace gw {

/// A plain text meter, placed by its centre.
class UITextField : public TextField, public ITextFieldBase {
public:
    UITextField(int boxWidth, int boxHeight, std::string_view firstText, std::string_view fontName,
                double fontSize, Color textColor = kWhite, Align align = Align::Center);

    /// Values are shown as money.
    bool isCurrencyField = false;

    // Only stored and reported: setNewValue and blinkText work the same either way.
    void setEnabled(bool on) override { mEnabled = on; }
    bool enabled() const override { return mEnabled; }
    Node& view() override { return *this; }
    void setNewValue(std::string_view val) override;
    std::string_view shownValue() const override { return text(); }
    void blinkText() override;

private:
    bool mEnabled = true;
    // Set from the start of a blink until its rest is over.
    bool isBlinked = false;
};

} // namespace gw
