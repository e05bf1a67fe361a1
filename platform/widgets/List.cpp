/*
 * Lays texts out in rows of equal height inside a scrolling container, so that a row's index and
 * its position follow from each other. A release on a row leads to select, which moves one
 * highlight bar, scrolls and announces the change; a second, fainter bar follows the pointer
 * through reactTo and hover if the theme wants it.
 */
#include "platform/widgets/List.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/widgets/Hover.h"
#include "platform/widgets/Theme.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

constexpr double kRowHeight = 58;
constexpr double kFontSize = 52;
constexpr double kBackCorner = 16;
/// The chosen row's bar, faint.
constexpr double kHoverAlpha = 0.35;

} // namespace

List::List(double viewWidth, double viewHeight, std::vector<std::string> items)
    : ScrollContainer(viewWidth, viewHeight, Axis::Vertical), items_(std::move(items)) {
    const Theme& theme = Theme::current();
    // Goes behind the content, and onto the list itself rather than into the content, so it stays
    // put while the rows scroll.
    insertChild(
        make<NineSlice>(theme.skin.getTexture("list_back"), kBackCorner, Point{viewWidth, viewHeight}), 0);
    const Texture bar = theme.skin.getTexture("list_selected");
    if (theme.showsHover) {
        hoverBar_ = content().add<NineSlice>(bar, kBackCorner, Point{viewWidth, kRowHeight});
        hoverBar_->alpha = kHoverAlpha;
        hoverBar_->visible = false;
    }
    // Both bars are added before the rows and therefore lie beneath the texts.
    highlight_ = content().add<NineSlice>(bar, kBackCorner, Point{viewWidth, kRowHeight});
    highlight_->visible = false;

    int index = 0;
    for (const std::string& item : items_) {
        const auto row = content().addAt<TextField>({0, index * kRowHeight}, viewWidth, kRowHeight, item,
                                                    theme.textFont, kFontSize);
        row->name = item;
        row->handCursor = true;
        row->touched.connect(*this, [this, index](const Touch& touch) {
            if (touch.phase == TouchPhase::Ended &&
                touch.target->bounds().contains(touch.target->fromStage(touch.position)))
                select(index);
        });
        ++index;
    }
}

void List::select(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        index = kNone;
    highlight_->visible = index != kNone;
    if (index != kNone) {
        const double top = index * kRowHeight;
        highlight_->y = top;
        // Scrolls no further than needed. In a view 200 high at position 0, row 5 has its top at
        // 290 and gives 290 + 58 - 200 = 148, its bottom on the view's edge; from there row 1
        // gives 58, its own top.
        scrollTo(std::min(top, std::max(scrollPosition(), top + kRowHeight - bounds().height)));
    }
    // Stored before the signal, so listeners read the new selection; choosing the same row again
    // only scrolls.
    if (std::exchange(selected_, index) != index)
        changed();
}

void List::reactTo(const Touch& touch) {
    ScrollContainer::reactTo(touch);
    if (!hoverBar_)
        return;
    const bool resting = touch.phase == TouchPhase::Hover || touch.phase == TouchPhase::Ended;
    if (!resting || !leavesPointerOn(*this, touch, bounds()))
        return hover(kNone);
    // Measured in the content, so the scroll position is already included: 130 / 58 gives row 2.
    // Rounding down, not towards zero, keeps a point just above the first row from counting as row
    // 0.
    hover(static_cast<int>(std::floor(content().fromStage(touch.position).y / kRowHeight)));
}

void List::hover(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        index = kNone;
    hovered_ = index;
    hoverBar_->visible = index != kNone;
    hoverBar_->y = index * kRowHeight;
}

} // namespace gw
