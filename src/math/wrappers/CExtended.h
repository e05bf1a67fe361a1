// The last prize, and outcomes on request for the debug menu.
#pragma once

#include "math/wrappers/MathWrapperBase.h"

namespace gw {

class CExtended : public MathWrapperBase {
public:
    using MathWrapperBase::MathWrapperBase;

    static constexpr int PRIZE_ID__NONE = 0;
    static constexpr int PRIZE_ID__J_X_3 = 3;
    static constexpr int PRIZE_ID__Q_X_3 = 4;
    static constexpr int PRIZE_ID__K_X_3 = 5;
    static constexpr int PRIZE_ID__A_X_3 = 6;
    static constexpr int PRIZE_ID__SKULL_X_3 = 7;
    static constexpr int PRIZE_ID__ROCK_X_3 = 8;
    static constexpr int PRIZE_ID__PLANT_X_3 = 9;
    static constexpr int PRIZE_ID__MAMMOTH_X_3 = 10;
    static constexpr int PRIZE_ID__DINO_X_3 = 11;
    static constexpr int PRIZE_ID__J_X_4 = 14;
    static constexpr int PRIZE_ID__Q_X_4 = 15;
    static constexpr int PRIZE_ID__K_X_4 = 16;
    static constexpr int PRIZE_ID__A_X_4 = 17;
    static constexpr int PRIZE_ID__SKULL_X_4 = 18;
    static constexpr int PRIZE_ID__ROCK_X_4 = 19;
    static constexpr int PRIZE_ID__PLANT_X_4 = 20;
    static constexpr int PRIZE_ID__MAMMOTH_X_4 = 21;
    static constexpr int PRIZE_ID__DINO_X_4 = 22;
    static constexpr int PRIZE_ID__J_X_5 = 25;
    static constexpr int PRIZE_ID__Q_X_5 = 26;
    static constexpr int PRIZE_ID__K_X_5 = 27;
    static constexpr int PRIZE_ID__A_X_5 = 28;
    static constexpr int PRIZE_ID__SKULL_X_5 = 29;
    static constexpr int PRIZE_ID__ROCK_X_5 = 30;
    static constexpr int PRIZE_ID__PLANT_X_5 = 31;
    static constexpr int PRIZE_ID__MAMMOTH_X_5 = 32;
    static constexpr int PRIZE_ID__DINO_X_5 = 33;
    static constexpr int PRIZE_ID__MULTI_LINE_PRIZE = 34;
    static constexpr int PRIZE_ID__VOLCANO_BONUS = 35;
    static constexpr int PRIZE_ID__EXTERNAL_BONUS = 36;
    static constexpr int PRIZE_ID__VOLCANO_BONUS_MAX_PRIZE = 38;
    static constexpr int PRIZE_ID__VOLCANO_BONUS_X3 = 39;
    static constexpr int PRIZE_ID__VOLCANO_BONUS_X4 = 40;
    static constexpr int PRIZE_ID__VOLCANO_BONUS_X5 = 41;
    static constexpr int PRIZE_ID__BONUS_VERTICAL_WILD = 42;
    static constexpr int PRIZE_ID__EXTERNAL_BONUS_PRIZE = 43;
    static constexpr int PRIZE_ID__EXTERNAL_BONUS_NEXT_LEVEL = 44;
    static constexpr int PRIZE_ID__EXTERNAL_BONUS_MISTERY_PRIZE = 45;
    static constexpr int PRIZE_ID__EXTERNAL_BONUS_PLUS_VOLCANO_BONUS = 46;
    static constexpr int PRIZE_ID__LINE_WIN_PLUS_VOLCANO_BONUS = 47;

    /// The current spin's lines; the love prize once it is registered; on the closing free spin, lines
    /// and cell prizes without the mystery prize.
    Credits getLastPrize() const;
    /// Makes the next paid spin produce the outcome of a prize id. An unused id is ignored.
    void requestDemoDirect(int id_demo);
};

} // namespace gw
