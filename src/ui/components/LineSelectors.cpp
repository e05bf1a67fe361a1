/*
 * Keeps a dark and a lit picture for each line count and shows one of the two. A touch does not
 * move the highlight by itself: it sets the count in MathController and tells UIController, and
 * the highlight changes when setLinesSelector is called.
 */
#include "ui/components/LineSelectors.h"

#include "Assets.h"
#include "math/MathController.h"
#include "ui/UIController.h"

namespace gw {
namespace {

struct Place {
    int count;
    double y;
};
constexpr std::array<Place, 4> kPlaces{{{20, 70}, {15, 215}, {10, 355}, {5, 500}}};
constexpr double Xoffset = 0;
constexpr double XoffsetBlue = 10;
constexpr Seconds kSlide = 0.3s;

} // namespace

LineSelectors::LineSelectors() {
    for (const Place& place : kPlaces)
        choices_.push_back({place.count, addPicture("_lines_off", place.y, place.count), nullptr});
    // A second pass, so that the lit pictures lie above all the dark ones.
    for (Choice& choice : choices_)
        choice.lit = addPicture("_lines", choice.dark->y, choice.count);
    setLinesSelector(Model::getInstance().mainGameObject.selectedLines);
}

Ptr<Image> LineSelectors::addPicture(const char* look, double atY, int count) {
    const std::string picture = std::to_string(count) + look;
    auto image = addAt<Image>({Xoffset, atY}, Assets::getAtlasUI().getTexture(picture));
    image->name = picture;
    image->handCursor = true;
    image->touched.connect(*this, [count](const Touch& touch) {
        if (touch.phase != TouchPhase::Began)
            return;
        MathController::getInstance().bet_SetLines(count);
        UIController::getInstance().linesChanged();
    });
    return image;
}

void LineSelectors::setLinesSelector(int num) {
    for (const Choice& choice : choices_) {
        choice.lit->visible = choice.count == num;
        choice.dark->visible = choice.count != num;
        choice.lit->cancelTweens();
        choice.lit->x = Xoffset;
        // Going from 20 to 15, the lit 15 slides from x 0 to 10, while the dark 20 starts at 10,
        // where its lit twin stood, and slides back to 0.
        if (choice.count == num) {
            choice.lit->tween(kSlide, Ease::In).x(XoffsetBlue);
        } else if (choice.count == previusSelect) {
            choice.dark->cancelTweens();
            choice.dark->x = XoffsetBlue;
            choice.dark->tween(kSlide).x(Xoffset);
        }
    }
    // Stored last, because the loop still needs the count chosen before.
    previusSelect = num;
}

} // namespace gw
