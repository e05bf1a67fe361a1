#pragma once

#include "GameUniversalAddons.h"
#include "objects/game/MainGameObject.h"
#include "objects/vo/GameCardVO.h"
#include "objects/vo/SymbolDataVO.h"
#include "objects/vo/WinLineBaseVO.h"

namespace gw {

class CardHolder;
class IMiniGames;

/// The state that every part of the running game shares. It runs no logic: its users read and write it.
class ModelBase {
public:
    static constexpr int NORMAL_MODE = 0;
    static constexpr int RISK_MODE = 4;
    static constexpr const char* CURRENCY_SIGN = "$";

    /// The reel window on the game screen, and its centre in its own coordinates.
    static constexpr Rect gameArea{33, 55, MainGameObject::S_WIDTH* MainGameObject::reelCount,
                                   MainGameObject::S_HEIGHT* MainGameObject::rowCount};
    static constexpr Point CP{gameArea.width / 2, gameArea.height / 2};
    /// The top-left corner of a visible cell in the reel window; both count from 0.
    static constexpr Point cellOrigin(int reel, int row) {
        return {reel * MainGameObject::S_WIDTH, row * MainGameObject::S_HEIGHT};
    }

    bool isWinTaked = false;
    /// The scale at which the background and loading atlases are built: 1, at which they were baked.
    double assetsScaleFactor = 1;
    /// The spin-end join: how many of the count-up and the first pass over the lines are still to end.
    int isWinLineShowedAndCollected = 0;
    MainGameObject mainGameObject;
    int globalGameMode = NORMAL_MODE;
    bool debugMode = false;
    std::vector<SymbolDataVO> symbolsData;
    Ptr<Node> mainGameScreen;
    Ptr<IMiniGames> currentMiniGame;
    bool isReelsSpined = false;
    std::string defaultStartMessage;
    std::vector<Ptr<WinLineBaseVO>> currentWinLinesList;
    /// The colour of the win line on show; 0 before the first.
    Color currentWinLineShowColor = 0;
    /// The double-up's cards, newest first.
    std::vector<GameCardVO> riskValues;
    /// The shuffling card, while a double-up runs.
    Ptr<CardHolder> cardFC;
    std::optional<GameUniversalAddons> gameAddons;
};

} // namespace gw
