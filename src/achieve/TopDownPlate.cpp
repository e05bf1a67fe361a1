/*
 * Draws one plate picture and puts on it what the type asks for: a caption picture, a text, or
 * both with a coin. The text argument is used for Level and Prize and ignored for the others.
 */
#include "achieve/TopDownPlate.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr double kAchievedY = -4, kPromotedY = -7, kEarnedY = -5;
constexpr double kLevelY = -8, kPrizeY = 8;
constexpr double kTextWidth = 400;
constexpr double kTextSize = 42;
constexpr Point kCoinAt{-80, 9};

} // namespace

TopDownPlate::TopDownPlate(bool isTop, Type type, std::string_view txt) {
    // One picture serves both plates: a scaleY of -1 mirrors it for the lower one. The flip is on
    // the image, not on the plate, so captions and texts stay upright.
    centered(add<Image>(shellPicture("rank_plate")))->scaleY = isTop ? 1 : -1;
    switch (type) {
    case Type::Achieved:
        addCaption("u_achieved", kAchievedY);
        break;
    case Type::Level:
        addText(txt, kLevelY);
        break;
    case Type::Promoted:
        addCaption("u_were_promoted", kPromotedY);
        break;
    case Type::Prize:
        addCaption("u_earned", kEarnedY);
        addText(txt, kPrizeY);
        addAt<Image>(kCoinAt, shellPicture("coin_w_stroke"));
        break;
    }
}

void TopDownPlate::addCaption(std::string_view picture, double atY) {
    centered(addAt<Image>({0, atY}, shellPicture(picture)));
}

void TopDownPlate::addText(std::string_view txt, double atY) {
    // The field runs from -200 to 200, which centres it on the plate; atY is its top edge, whereas
    // for a caption it is the centre.
    addAt<TextField>({-kTextWidth / 2, atY}, kTextWidth, kTextSize, txt, Fonts::kClarendon, kTextSize);
}

} // namespace gw
