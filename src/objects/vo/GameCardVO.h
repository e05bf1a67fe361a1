/*
 * Describes a card by its value as text and its suit as a number, with a colour test and a
 * comparison of both.
 */
#pragma once

#include <string>

namespace gw {

/// A playing card of the double-up.
struct GameCardVO {
    static constexpr int SUIT_DIAMONDS = 0, SUIT_HEARTS = 1, SUIT_SPADES = 2, SUIT_CLUBS = 3;
    static constexpr int CARD_VAL_ACE = 1, CARD_VAL_TWO = 2, CARD_VAL_THREE = 3, CARD_VAL_FOUR = 4,
                         CARD_VAL_FIVE = 5, CARD_VAL_SIX = 6, CARD_VAL_SEVEN = 7, CARD_VAL_EIGHT = 8,
                         CARD_VAL_NINE = 9, CARD_VAL_TEN = 10, CARD_VAL_JACK = 11, CARD_VAL_QUEEN = 12,
                         CARD_VAL_KING = 13;

    /// "1" to "13".
    std::string value;
    int suit = -1;

    // The default suit of -1 is not red, so a card without a suit answers like a spade or a club.
    bool isRed() const { return suit == SUIT_DIAMONDS || suit == SUIT_HEARTS; }
    friend bool operator==(const GameCardVO&, const GameCardVO&) = default;
};

} // namespace gw
