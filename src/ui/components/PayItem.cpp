/*
 * Scales the picture to the item's height and stacks the texts beside it as one vertically centred
 * block.
 */
#include "ui/components/PayItem.h"

#include "Fonts.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace gw {
namespace {

constexpr int TXT_SIZE = 50;
// Negative, so neighbouring text boxes overlap by 16 and the step is 34.
constexpr int TXTS_INTERVAL = -16;
constexpr int kTextStep = TXT_SIZE + TXTS_INTERVAL;
/// The texts start within the picture's empty margin.
constexpr int kTextOverlap = 10;

} // namespace

PayItem::PayItem(double ww, double hh, const Texture& sImg, std::span<const char* const> txtVec) {
    const auto baseImage = add<Image>(sImg);
    baseImage->setScale(hh / sImg.height);

    // The last text keeps its full height: three take 3 * 34 + 16 = 118, so in an item 200 high
    // the first starts at 41.
    const double blockHeight = kTextStep * static_cast<double>(txtVec.size()) - TXTS_INTERVAL;
    Point at{baseImage->width() - kTextOverlap, std::trunc((hh - blockHeight) / 2)};
    for (const char* text : txtVec) {
        addAt<TextField>(at, ww - at.x, TXT_SIZE, text, Fonts::kIndicator, TXT_SIZE);
        at.y += kTextStep;
    }
}

} // namespace gw
