#pragma once

#include "math/objects/MathTypes.h"

#include <array>

namespace gw {

/// The game's geometry and limits, and the values that the meters show.
struct MainGameObject {
    static constexpr int LAST_REEL_STOP_RULE = 0;

    static constexpr int S_WIDTH = 192;
    static constexpr int S_HEIGHT = 192;
    static constexpr int reelCount = 5;
    static constexpr int rowCount = 3;
    static constexpr int maxLines = 20;
    static constexpr int minLines = 5;
    static constexpr int linesStep = 5;
    static constexpr int maxBet = 25;
    static constexpr int minBet = 1;
    static constexpr int betStep = 1;
    static constexpr double maxDenominate = 1;
    static constexpr double minDenominate = 0.01;
    static constexpr int spinStopRule = LAST_REEL_STOP_RULE;
    /// Multiples of the total bet.
    static constexpr std::array<int, 4> bigWinLevels{8, 20, 30, 50};

    // A mirror of the slot maths. While an amount is being counted, win, credit and cash lag behind it.
    Credits selectedBet = 0;
    Credits selectedWin = 0;
    Credits selectedCredit = 0;
    double selectedCash = 0;
    double selectedDenom = 0;
    int selectedLines = 0;
    int selectedLineBet = 0;

    /// How many of the big-win levels the amount reaches at the present bet: 0 to 4.
    int bigWinLevel(Credits amount) const {
        int level = 0;
        for (const int multiple : bigWinLevels)
            level += amount >= multiple * selectedBet;
        return level;
    }
};

} // namespace gw
