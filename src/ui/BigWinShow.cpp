/*
 * Builds and animates the show from two words, a plate and a particle shower. open() slides the
 * words in while flyPlate() brings the plate; on landing, changePlate() sets up the standing plate
 * and its number, and then the caller's callback runs. close() sends the words and the plate back
 * out. ramkaCont holds one stage of the plate at a time, so it is emptied before the next is
 * added.
 */
#include "ui/BigWinShow.h"

#include "Assets.h"
#include "AssetsBase.h"
#include "Fonts.h"
#include "ModelBase.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Point kCentre = ModelBase::CP;
constexpr Point kShowCentre{kCentre.x + ModelBase::gameArea.x, kCentre.y + 120};
constexpr Seconds kPlateFlight = 0.4s;
constexpr Seconds kPlateBump = 0.1s;

constexpr double kWordsY = kCentre.y - 100;
// The words start beyond opposite sides, one left and one right, and close() sends each back to
// where it came from.
constexpr double kBigOutX = -300, kBigInX = kCentre.x - 335;
constexpr double kWinOutX = ModelBase::gameArea.width + 300, kWinInX = kCentre.x + 30;
constexpr Seconds kWordsFadeIn = 0.1s;
constexpr Seconds kWordsIn = 0.5s;
constexpr Seconds kWordsOut = 0.3s;

constexpr Point kShowerAt{kCentre.x + 10, kWordsY + 110};
constexpr double kShowerSpread = 350;
constexpr Seconds kShowerWidening = 2s;

constexpr double kNumberSize = 185;
constexpr double kPulseScale = 1.1;
constexpr Seconds kPulseHalf = 0.4s;

Frames frames(std::string_view prefix) {
    return AssetsBase::getAtlasBigWin().getTextures(prefix);
}

} // namespace

BigWinShow::BigWinShow()
    : boomPS(add<ParticleEmitter>("big_win", Assets::getAtlasEffects())), textsCont(add()), ramkaCont(add()) {
    boomPS->emitterX = kShowerAt.x;
    boomPS->emitterY = kShowerAt.y;
}

void BigWinShow::open(Point from, Callback arrived) {
    bgwText1 = addWord("word_big_", kBigOutX, kBigInX);
    bgwText2 = addWord("word_win_", kWinOutX, kWinInX);
    flyPlate(false, from, kShowCentre, [this, arrived = std::move(arrived)] {
        // Creates moneyTF, so it must precede arrived(); a setNumber() call made there would have
        // no effect otherwise.
        changePlate();
        arrived();
    });
}

Ptr<Clip> BigWinShow::addWord(std::string_view prefix, double fromX, double toX) {
    auto word = textsCont->addAt<Clip>({fromX, kWordsY}, frames(prefix));
    word->name = prefix;
    word->alpha = 0;
    word->tween(kWordsFadeIn).alpha(1);
    word->tween(kWordsIn, Ease::OutBack).x(toX);
    return word;
}

void BigWinShow::flyPlate(bool backwards, Point from, Point to, Callback landed) {
    Frames rotation = frames("big_win_plate_rotation_");
    if (backwards)
        std::reverse(rotation.begin(), rotation.end());
    const auto plateRotate = centered(ramkaCont->addAt<Clip>(from, std::move(rotation), Play::Once));
    plateRotate->tween(kPlateFlight).moveTo(to).then([this, landed = std::move(landed)] {
        // Emptied before the callback, which may put the standing plate into the same container.
        ramkaCont->releaseChildren();
        landed();
    });
}

void BigWinShow::changePlate() {
    boomPS->start();
    // clear() sets the spread back to 0, so that the next shower widens again.
    boomPS->tween(kShowerWidening).value(boomPS->spreadX, kShowerSpread);

    const auto plateStand = centered(ramkaCont->addAt<Clip>(kShowCentre, frames("big_win_plate_animate_")));
    plateStand->tween(kPlateBump).scale(kPulseScale).repeat(2).reverse();

    moneyTF = centered(ramkaCont->addAt<TextField>(kShowCentre, plateStand->width(), kNumberSize, "",
                                                   Fonts::kAvalanche, kNumberSize));
    moneyTF->name = "big_number";
    moneyTF->tween(kPulseHalf).scale(kPulseScale).repeat(Tween::kForever).reverse();
}

void BigWinShow::setNumber(std::string_view text) {
    // There is a number between the landing of the plate and the next clear(); text set outside
    // that time is dropped.
    if (moneyTF)
        moneyTF->setText(text);
}

void BigWinShow::close(Point to, Callback gone) {
    const auto slideOut = [](const Ptr<Clip>& word, double toX) {
        if (!word)
            return;
        word->cancelTweens();
        word->tween(kWordsOut).x(toX).alpha(0).thenRelease();
    };
    // The members are emptied first, or clear() below would discard the words before they had slid
    // out.
    slideOut(std::exchange(bgwText1, nullptr), kBigOutX);
    slideOut(std::exchange(bgwText2, nullptr), kWinOutX);
    clear();
    // Has to follow clear(), which would release the returning plate as well.
    flyPlate(true, kShowCentre, to, std::move(gone));
}

void BigWinShow::clear() {
    boomPS->cancelTweens();
    boomPS->stop();
    boomPS->spreadX = 0;
    discard(bgwText1);
    discard(bgwText2);
    moneyTF = nullptr;
    ramkaCont->releaseChildren();
}

} // namespace gw
