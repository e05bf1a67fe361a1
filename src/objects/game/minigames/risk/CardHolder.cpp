/*
 * Shuffles the open card while isPlay is set: update() then swaps the card image for a random one
 * at short intervals. play() and stop() switch that flag together with the sound loop. drawCard()
 * can also be called from outside to show a given card, but after stop(), or the next shuffle step
 * would replace it.
 */
#include "objects/game/minigames/risk/CardHolder.h"

#include "AssetsBase.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"
#include "sounds/SoundController.h"

#include <cmath>

namespace gw {
namespace {

constexpr double kSecondsPerCard = 0.1;

int rollBetween(int low, int high) {
    return static_cast<int>(std::lround(Runtime::current().cosmetic().between(low, high)));
}

} // namespace

void CardHolder::onAddetToStage() {
    add<Image>(AssetsBase::getAtlasRisk().getTexture("01"));
    drawRandomCard();
    play();
}

void CardHolder::update(double dt) {
    if (!isPlay)
        return;
    redrawCardCounter += dt;
    // The counter restarts from zero, so a long frame of 0.35 s still brings one new card, not
    // three.
    if (redrawCardCounter > kSecondsPerCard) {
        redrawCardCounter = 0;
        drawRandomCard();
    }
}

void CardHolder::drawRandomCard() {
    GameCardVO next;
    // Rolls again on a repeat, so that a step visibly changes the card.
    do {
        next.value = std::to_string(rollBetween(GameCardVO::CARD_VAL_ACE, GameCardVO::CARD_VAL_KING));
        next.suit = rollBetween(GameCardVO::SUIT_DIAMONDS, GameCardVO::SUIT_CLUBS);
    } while (next == previusCard);
    previusCard = next;
    drawCard(next);
}

void CardHolder::drawCard(const GameCardVO& cd) {
    discard(cardImg);
    cardImg = add<CardImage>(cd);
}

void CardHolder::play() {
    cardLoop = startLoop(SoundAssetsBase::getSound("red_black_cards_loop"));
    isPlay = true;
}

void CardHolder::stop() {
    SoundController::getInstance().stopLoop(cardLoop);
    isPlay = false;
}

} // namespace gw
