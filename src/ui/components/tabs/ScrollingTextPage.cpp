/*
 * Builds a scrolling column in which headings, lines and pictures all pass through addToCont. It
 * places each at the running yOffset and advances that by the caller's step. A transparent quad is
 * kept at the lowest bottom edge so far, as a margin.
 */
#include "ui/components/tabs/ScrollingTextPage.h"

#include "Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "utils/FlashVarsData.h"

#include <algorithm>

namespace gw {
namespace {

constexpr int kMargin = 25;
constexpr int txtWi = TabBarLayerBase::layerWith - 2 * kMargin;
constexpr int TXT_SIZE = 60;
constexpr int kLineStep = 40;
constexpr int kHeadingSize = 42;
constexpr int kHeadingStep = 60;

} // namespace

// The box's left edge lies at (designWidth - 1024) / 2, so a design width of 1200 puts it at 88
// and leaves 1112 up to the screen's right edge. The other two members are built inside
// _container, which must therefore stay declared before them.
ScrollingTextPage::ScrollingTextPage()
    : _container(baseCont->add<ScrollContainer>((FlashVarsData::designWidth() + layerWith) / 2, layerHeight,
                                                Axis::Vertical)),
      imgCont(_container->content().addAt({kMargin, 0})),
      bottomMargin_(_container->content().add<Quad>(1, kMargin, kBlack, 0)) {}

void ScrollingTextPage::addHeading(std::string_view text) {
    addToCont(
        make<TextField>(txtWi, kHeadingSize, text, Fonts::kClarendon, kHeadingSize, kWhite, Align::Left),
        kHeadingStep);
}

void ScrollingTextPage::addLines(std::initializer_list<std::string_view> lines, int step, int indent) {
    // Lines before the last advance by 40 and the last by `step`: three lines with a step of 70
    // move the column on by 150.
    std::size_t left = lines.size();
    for (const std::string_view line : lines)
        addToCont(
            make<TextField>(txtWi - indent, TXT_SIZE, line, Fonts::kIndicator, TXT_SIZE, kWhite, Align::Left),
            --left > 0 ? kLineStep : step, indent);
}

void ScrollingTextPage::addPicture(const Texture& picture, double scale, int step, int indent) {
    const auto image = make<Image>(picture);
    image->setScale(scale);
    addToCont(image, step, indent);
}

void ScrollingTextPage::addToCont(const Ptr<Node>& item, int step, int indent) {
    item->moveTo({indent, yOffset});
    imgCont->addChild(item);
    yOffset += step;
    // The maximum keeps a short line beside a tall picture from pulling the margin up.
    bottomMargin_->y = std::max(bottomMargin_->y, item->transform().apply(item->bounds()).bottom());
}

} // namespace gw
