/*
 * Edits a string of digits with the keyboard for as long as the input has the focus. A release
 * inside the box calls focus, which hangs the listeners, the watch on reach and the blinking on
 * one Owner; blur destroys that Owner and so ends them together. Typing goes through edit, which
 * announces a change, while setText called from outside stays silent.
 */
#include "platform/widgets/DigitInput.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Alert.h"
#include "platform/widgets/Reach.h"
#include "platform/widgets/Theme.h"

#include <algorithm>

namespace gw {
namespace {

constexpr double kFontSize = 52;
constexpr double kMargin = 12;
constexpr Point kCaret{3, 38};
constexpr double kCaretGap = 2;
constexpr Seconds kBlinkTime = 0.5s;

// Drops signs, blanks and letters as well: "12a-3" becomes "123".
std::string digitsOf(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

} // namespace

DigitInput::DigitInput(double boxWidth, double boxHeight)
    : box_(0, 0, boxWidth, boxHeight), font_(Stage::current().font(Theme::current().textFont)),
      field_(addAt<TextField>({kMargin, 0}, boxWidth - 2 * kMargin, boxHeight, "", Theme::current().textFont,
                              kFontSize)),
      caret_(addAt<Quad>({boxWidth / 2, (boxHeight - kCaret.y) / 2}, kCaret.x, kCaret.y)) {
    handCursor = true;
    caret_->visible = false;
}

void DigitInput::setText(std::string_view digits) {
    text_ = digitsOf(digits);
    std::size_t shown = 0;
    const auto tail = [this](std::size_t count) {
        return std::string_view(text_).substr(text_.size() - count);
    };
    // Grows the tail from the last digit until one more would not fit. In a box 200 wide, 176 are
    // free; if digits were 30 wide, five would show, so "123456789" appears as "56789" while text_
    // keeps it whole.
    while (shown < text_.size() && font_->measure(tail(shown + 1), kFontSize) <= box_.width - 2 * kMargin)
        ++shown;
    field_->setText(tail(shown));
    caret_->x = kMargin + field_->textBounds().right() + kCaretGap;
}

bool DigitInput::focused() const {
    return focus_ != nullptr;
}

void DigitInput::reactTo(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && !focused() && box_.contains(fromStage(touch.position)))
        focus();
}

void DigitInput::dispose() {
    blur();
}

void DigitInput::focus() {
    Stage& stage = Stage::current();
    // Has to exist before the connections below, which it owns.
    focus_ = std::make_unique<Owner>();
    Runtime::current().setTextInput(true);
    stage.textTyped.connect(*focus_, [this](std::string_view typed) { edit(text_ + digitsOf(typed)); });
    stage.keyPressed.connect(*focus_, [this](Key key) {
        if (key == Key::Enter)
            blur();
        else if (key == Key::Backspace && !text_.empty())
            edit(text_.substr(0, text_.size() - 1));
    });
    stage.touched.connect(*focus_, [this](const Touch& touch) {
        // Focus is taken on a release, so the touch that gives it has its Began behind it and
        // cannot end it here.
        if (touch.phase == TouchPhase::Began && !contains(touch.target))
            blur();
    });
    focus_->everyFrame([this](double) {
        // Checked in every frame, since hiding a parent or opening an alert sends this input no
        // event.
        if (!isWithinReach(*this) || Alert::anyOpen())
            blur();
    });
    blink();
}

void DigitInput::blur() {
    // Without this, an unfocused input being disposed of would switch off text input that another
    // one is using.
    if (!focused())
        return;
    focus_.reset();
    caret_->visible = false;
    Runtime::current().setTextInput(false);
}

void DigitInput::edit(const std::string& edited) {
    // Typing nothing but letters ends here, without a change being announced.
    if (edited == text_)
        return;
    setText(edited);
    // Shows the caret at its new place at once, even in the dark half of a blink.
    caret_->visible = true;
    changed();
}

void DigitInput::blink() {
    caret_->visible = !caret_->visible;
    focus_->after(kBlinkTime, [this] { blink(); });
}

} // namespace gw
