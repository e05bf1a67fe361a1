/*
 * Runs two views side by side, the message text and the strip of a win, each with one job for its
 * fade and one for its slide. New content is stored at once but drawn between fade-out and
 * fade-in, so the drawing step uses the latest value. setDoublePosition(true) has to come before a
 * win is posted, or the strip stays empty.
 */
#include "ui/components/Messages.h"

#include "Assets.h"
#include "AssetsBase.h"
#include "Controller.h"
#include "Fonts.h"
#include "platform/display/Image.h"

namespace gw {
namespace {

constexpr double ctrlsWidth = 330;
constexpr double ctrlsHeight = 42;
constexpr double kFontSize = 40;
// The text's and the strip's x, in the single and in the double position.
constexpr double txtFldXInit = 172, txtFldXTo = 335;
constexpr double sprtXInit = 122, sprtXTo = 0;
constexpr double kStripFirstX = 10;
constexpr Seconds kChange = 0.5s;

constexpr Point kFirstIconAt{50, 7};
constexpr double kIconStep = 35;
constexpr Point kPayAt{235, 0};
constexpr double kPayWidth = 140;

} // namespace

Messages::Messages() : newText(Assets::INS_COIN) {
    touchable = false;
    messageTxt = addAt<TextField>({txtFldXInit, 0}, ctrlsWidth, ctrlsHeight, newText,
                                  Fonts::getMessageFont().fontName, kFontSize);
    leftSpriteCtr = addAt({kStripFirstX, 0});
}

// The callback refers to view and fade after this method has returned, so both must live as long
// as the message line.
void Messages::crossFade(Node& view, Job& fade, Callback change) const {
    const auto fadeIn = [&view, &fade, change = std::move(change)] {
        view.alpha = 0;
        change();
        fade = view.tween(kChange, Ease::Out).alpha(1);
    };
    fade.cancel();
    if (firstMessageAdvance)
        fadeIn();
    else
        fade = view.tween(kChange, Ease::In).alpha(0).then(fadeIn);
}

Tween Messages::slide(Node& view, Job& move, double toX) {
    move.cancel();
    Tween tween = view.tween(kChange, Ease::In).x(toX);
    move = tween;
    return tween;
}

void Messages::setNewValue(std::string_view val) {
    newText = val;
    crossFade(*messageTxt, textFade_, [this] { messageTxt->setText(newText); });
}

// Closing drops the win even when the early return follows, so a strip fade still under way finds
// nothing to draw.
void Messages::setDoublePosition(bool flag) {
    if (!flag)
        newObject.reset();
    // Nothing to do if the line is already in that position. The strip's first x, 10, is the
    // exception: it lets an initial call with false through, which moves the strip to 122.
    if (flag == doubled_ && leftSpriteCtr->x != kStripFirstX)
        return;
    doubled_ = firstMessageAdvance = flag;

    // Opening also lets the next content appear without a fade-out.
    slide(*messageTxt, textMove_, flag ? txtFldXTo : txtFldXInit);
    Tween stripMove = slide(*leftSpriteCtr, stripMove_, flag ? sprtXTo : sprtXInit);
    // The old strip stays visible during the slide; with the win dropped, this call just clears
    // it.
    if (!flag)
        stripMove.then([this] { drawSpriteContent(); });
}

void Messages::setNewValueAdvance(const WinMessageVO& valA) {
    newObject = valA;
    crossFade(*leftSpriteCtr, stripFade_, [this] { drawSpriteContent(); });
    // Cleared after crossFade has read it, so the next win in the same double position fades the
    // last one out first.
    firstMessageAdvance = false;
}

void Messages::drawSpriteContent() {
    leftSpriteCtr->releaseChildren();
    if (!newObject || newObject->isEmpty() || !doubled_)
        return;

    const SymbolDataVO* symbol = Controller::getInstance().getSumbolDataById(newObject->iconsArray.front());
    const Texture icon = Assets::getAtlasUI().getTexture(symbol->pngname + "_small");
    const Texture dash = AssetsBase::getAtlasUIButton().getTexture("dash");
    for (int i = 0; i < MainGameObject::reelCount; ++i) {
        // A win of three symbols gets the icon in places 0 to 2 and dashes in the rest. The first
        // symbol's icon stands for them all.
        const bool wins = i < std::ssize(newObject->iconsArray);
        const auto place =
            leftSpriteCtr->addAt<Image>(kFirstIconAt + Point{kIconStep * i, 0}, wins ? icon : dash);
        place->tint = wins ? kWhite : newObject->color;
    }
    leftSpriteCtr->addAt<TextField>(kPayAt, kPayWidth, ctrlsHeight, newObject->messageText,
                                    Fonts::getMessageFont().fontName, kFontSize, newObject->color,
                                    Align::Left);
}

} // namespace gw
