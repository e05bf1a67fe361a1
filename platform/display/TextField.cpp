/*
 * Lays text out in a fixed box and keeps the result until the text changes. A reader of the
 * bounds, the scale or the glyphs goes through layout(), which asks fitLines for line breaks and a
 * scale, then typesets each line into one mesh. The colour is applied only in paint, so changing
 * it needs no new layout.
 */
#include "platform/display/TextField.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <limits>

namespace gw {
namespace {

constexpr double kShrinkStep = 0.97;

} // namespace

TextField::TextField(double boxWidth, double boxHeight, std::string_view text, std::string_view fontName,
                     double fontSize, Color textColor, Align align)
    : color(textColor), box_(0, 0, boxWidth, boxHeight), font_(Stage::current().font(fontName)),
      fontSize_(fontSize), align_(align) {
    setText(text);
}

void TextField::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layout_.current = false;
    font_->reportMissing(text_);
}

Rect TextField::textBounds() const {
    return layout().bounds;
}

double TextField::fitScale() const {
    return layout().scale;
}

// Returns the lines and sets `scale` to go with them. Text that fits the width unbroken has an
// unbrokenScale of 1, so the loop never runs. A line of 400 in a box 200 wide gives 0.5, and
// wrapped layouts are then tried at 1, 0.97, 0.9409 and so on, as long as the scale is above 0.5.
std::vector<std::string_view> TextField::fitLines(double& scale) const {
    const auto widest = [this](const std::vector<std::string_view>& lines, double size) {
        double most = 0;
        for (const std::string_view line : lines)
            most = std::max(most, font_->measure(line, size));
        return most;
    };
    auto unbroken = font_->wrap(text_, fontSize_, std::numeric_limits<double>::infinity());
    const double needed = widest(unbroken, fontSize_);
    const double unbrokenScale = needed > box_.width && box_.width > 0 ? box_.width / needed : 1;

    // Breaking between words is only worth it while it allows larger letters than not breaking does.
    for (scale = 1; scale > unbrokenScale; scale *= kShrinkStep) {
        const double size = fontSize_ * scale;
        // Wrapping needs room for two lines. With a box 50 high and a font size of 30, the first
        // size tried is about 25, after six shrinks.
        if (2 * size > box_.height)
            continue;
        auto lines = font_->wrap(text_, size, box_.width);
        // The width is checked again because a single word can be wider than the box.
        if (static_cast<double>(lines.size()) * size <= box_.height && widest(lines, size) <= box_.width)
            return lines;
    }
    scale = unbrokenScale;
    return unbroken;
}

const TextField::Layout& TextField::layout() const {
    if (std::exchange(layout_.current, true))
        return layout_;

    const auto lines = fitLines(layout_.scale);
    const double size = fontSize_ * layout_.scale;
    const double height = static_cast<double>(lines.size()) * size;
    // The share of a line's free width that goes to its left: a line of 120 in a box of 200 starts
    // at 0, 40 or 80.
    const double slackOnLeft = align_ == Align::Left ? 0 : align_ == Align::Center ? 0.5 : 1;
    const double top = (box_.height - height) / 2;

    layout_.glyphs.clear();
    double widest = 0;
    double lineTop = top;
    for (const std::string_view line : lines) {
        const double width = font_->measure(line, size);
        font_->typeset(line, size, {(box_.width - width) * slackOnLeft, lineTop}, layout_.glyphs);
        widest = std::max(widest, width);
        lineTop += size;
    }
    layout_.bounds = {(box_.width - widest) * slackOnLeft, top, widest, height};
    return layout_;
}

void TextField::paint(Painter& painter) const {
    painter.draw(layout().glyphs, color);
}

} // namespace gw
