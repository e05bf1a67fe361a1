/*
 * Runs the double-up table as a cycle of turns. offerTurn() enables the two colour buttons; a
 * press leads to choose(), which gets the card from the maths, shows it and passes on to winTurn()
 * or loseTurn(). A win that allows another turn comes back to offerTurn() after a pause, while the
 * other outcomes end in the main controller's takeWin(). riskMoney carries the stake through the
 * cycle, doubled by a win and set to zero by a loss. The delayed steps hang on this node, so
 * stop() can cancel them together.
 */
#include "objects/game/minigames/risk/RiskGame.h"

#include "AssetsBase.h"
#include "Fonts.h"
#include "IMainController.h"
#include "Model.h"
#include "achieve/AchievementsController.h"
#include "collect/CollectUtil.h"
#include "math/IMathController.h"
#include "sounds/SoundController.h"
#include "ui/BigWinHolder.h"
#include "ui/UIControllerBase.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr Point ptB = Model::CP + Point{-300, 30};
constexpr Point ptR = Model::CP + Point{300, 30};
constexpr int kLabelSize = 32;
constexpr Seconds kLightBeat = 0.5s;

constexpr Point kLeftClipAt = Model::CP + Point{-170, -130};
constexpr double kClipOverlap = 10;
constexpr double kClipScale = 1.3;
constexpr double kClipFps = 20;
/// The two cards, each from the clip that covers it.
constexpr Point kCardBackShift{-3, 35};
constexpr Point kShufflerShift{15, 35};

constexpr Point kHistoryAt{245, 107};
constexpr Point kHistoryCoverAt{186, 102};
constexpr std::size_t kHistoryLength = 9;
constexpr Point kFirstSuitAt{3, 3};
constexpr Point kHistoryStep{60, 0};
constexpr Seconds kHistorySlide = 0.6s;

constexpr Rect kHeader{0, Model::gameArea.height - 70, Model::gameArea.width, 50};
constexpr int kHeaderSize = 48;
constexpr Seconds kHeaderFade = 0.3s;

/// From a turn's result to the next turn, or to the end.
constexpr Seconds kResultPause = 3s;
constexpr Seconds kNewGameMessage = 2.5s;

Texture picture(std::string_view name) {
    return AssetsBase::getAtlasRisk().getTexture(name);
}

} // namespace

// The first stake is the win that the maths holds when the table is created.
RiskGame::RiskGame(const GameControlChainsVO& controllersObj)
    : mainControllers(controllersObj), riskMoney(controllersObj.mathController->credit_GetWin()) {}

int RiskGame::id() const {
    return Model::RISK_GAME;
}

void RiskGame::onAddetToStage() {
    // The order of adding is the order of drawing: the history lies over the background and under
    // its cover, from beneath which a new suit slides out.
    centered(addAt<Image>(Model::CP, picture("fon_double")));
    historySprite = addAt(kHistoryAt);
    addAt<Image>(kHistoryCoverAt, picture("fon_double2"));

    if (FlashVarsData::isMobileUI()) {
        // Double and spin lie over these two, but being disabled they let the touches through.
        blButton = mainControllers.uiController->riskLeftBtn;
        rdButton = mainControllers.uiController->riskRightBtn;
    } else {
        drawOwnButtons();
    }
    // From here on both layouts are alike, since the two pointers are set whichever buttons they
    // stand for.
    blButton->triggered.connect(*this, [this] { choose(kOnBlack); });
    rdButton->triggered.connect(*this, [this] { choose(kOnRed); });

    drawCards();
    drawHistory();
    textMessage = addAt<TextField>(kHeader.origin(), kHeader.width, kHeader.height, "", Fonts::kGold,
                                   kHeaderSize, Fonts::kGoldColor);
    offerTurn();
    showTotalWin();
}

void RiskGame::drawOwnButtons() {
    light = centered(add<Image>(picture("light")));
    moveLight(ptB);

    const auto addButton = [this](Point at, const std::string& label, const char* buttonName) {
        centered(addAt<Image>(at, picture("button_ring")));
        const std::string stem = "button_" + label;
        auto button =
            centered(addAt<HoverButton>(at, picture(stem + "_off"), Texture{}, picture(stem + "_on")));
        button->name = buttonName;
        button->setLabel(Fonts::kGold, kLabelSize, Fonts::kGoldColor);
        button->setText(label);
        return button;
    };
    blButton = addButton(ptB, "BLACK", "black");
    rdButton = addButton(ptR, "RED", "red");
}

void RiskGame::moveLight(Point to) {
    light->moveTo(to);
    // Schedules itself again, so the light swaps sides twice a second until stop() cancels the
    // timer. It goes on while the light is hidden.
    after(kLightBeat, [this, to] { moveLight(to == ptB ? ptR : ptB); });
}

void RiskGame::drawCards() {
    // The card back and the shuffler are added before the clips, so that the clips cover them
    // while the player chooses.
    addAt<Image>(kLeftClipAt + kCardBackShift, picture("00"));
    shuffler_ = mainControllers.modelBase->cardFC = add<CardHolder>();

    const auto addClip = [this](Point at, std::string_view prefix) {
        auto clip = addAt<Clip>(at, AssetsBase::getAtlasRisk().getTextures(prefix), Play::Loop, kClipFps);
        clip->setScale(kClipScale);
        return clip;
    };
    card1 = addClip(kLeftClipAt, "back_");
    // The x comes from the first clip's width, so that clip must exist already; the two overlap by
    // 10 units.
    card2 = addClip(kLeftClipAt + Point{card1->width() - kClipOverlap, 0}, "suit_");
    shuffler_->moveTo(card2->position() + kShufflerShift);
}

void RiskGame::drawHistory() {
    // The strip is rebuilt from the stored cards, newest first, so it also fills up when a new
    // table opens on earlier results.
    historySprite->releaseChildren();
    Point at = kFirstSuitAt;
    for (const GameCardVO& card : mainControllers.modelBase->riskValues) {
        historySprite->addAt<Image>(at, picture(CardImage::suitName(card.suit) + "2"));
        at = at + kHistoryStep;
    }
}

void RiskGame::offerTurn() {
    setChoosing(true);
    setTextMessage("DOUBLE UP TO " + std::to_string(2 * riskMoney) + "!");
}

void RiskGame::setChoosing(bool on) {
    blButton->setEnabled(on);
    rdButton->setEnabled(on);
    // Hiding the clips uncovers the card back and the open card beneath them.
    card1->visible = card2->visible = on;
    if (light)
        light->visible = on;
}

void RiskGame::choose(Choice choice) {
    // The last turn's count would go on writing its own win to the meter.
    CollectUtil::getInstance()->fastCollect();
    playBaseSound("red_black_button");
    // Disabled before the result is fetched, so that a second press cannot stake the same money
    // again; offerTurn() enables the buttons for the next turn.
    setChoosing(false);

    IMathController& math = *mainControllers.mathController;
    // The choice goes to the maths, which returns a result, and the result gives the card. Whether
    // the turn is won is then read from the card's colour, so picture and outcome agree.
    const GameCardVO card = math.getRiskCard(math.getRiskResult(choice));
    // The shuffle has to stop first, or update() would soon draw a random card over the result.
    shuffler_->stop();
    shuffler_->drawCard(card);
    addToHistory(card);

    if (card.isRed() == (choice == kOnRed))
        winTurn();
    else
        loseTurn();
}

void RiskGame::addToHistory(const GameCardVO& card) {
    auto& history = mainControllers.modelBase->riskValues;
    // The newest card goes to the front. A tenth card pushes out the oldest, at the back.
    history.insert(history.begin(), card);
    if (history.size() > kHistoryLength)
        history.pop_back();
    drawHistory();
    // Starts one step to the left, where the older suits still appear in their former places, and
    // slides right to bring in the new one.
    historySprite->moveTo(kHistoryAt - kHistoryStep);
    historySprite->tween(kHistorySlide).moveTo(kHistoryAt);
}

void RiskGame::winTurn() {
    UIControllerBase& ui = *mainControllers.uiController;
    MainGameObject& game = mainControllers.modelBase->mainGameObject;
    // Captures the controller and the game object but not this table, so the count does not touch
    // the table while it writes to the meter.
    const auto collectFunctionUpdate = [&ui, &game](Credits win, Credits /*credit*/) {
        game.selectedWin = win;
        ui.updateInfos(true);
    };
    // The count takes the stake before it is doubled, so it must come before the multiplication:
    // with 40 staked it gets 40 twice, and riskMoney then becomes 80.
    CollectUtil::getInstance()->collectMoneyBase(riskMoney, collectFunctionUpdate, {}, {}, true, riskMoney,
                                                 game.selectedCredit);
    riskMoney *= 2;
    ui.showWinInMoney();
    ui.updateInfos();

    if (mainControllers.mathController->risk_isActive()) {
        playBaseSound("risk_win");
        setTextMessage("DOUBLE WIN");
        // The table keeps the drawn card in view for the pause; then the shuffle resumes and the
        // doubled stake is offered.
        after(kResultPause, [this] {
            shuffler_->play();
            offerTurn();
        });
    } else {
        setTextMessage("CONGRATULATIONS");
        // The win is about to be taken by the sound's callback, so the player's own button is
        // switched off meanwhile.
        ui.takeWinButton->setEnabled(false);
        const auto congrGo = [this] { mainControllers.mainController->takeWin(Take::Counted); };
        SoundController::getInstance().playSound(SoundAssetsBase::getSound("risk_congratulations"),
                                                 guard(congrGo));
        AchievementsController::getInstance().updateAchievement("md");
    }
    showTotalWin();
}

void RiskGame::loseTurn() {
    UIControllerBase& ui = *mainControllers.uiController;
    IMainController& controller = *mainControllers.mainController;
    // Stake and shown win are cleared together, before updateInfos() refreshes the display.
    riskMoney = mainControllers.modelBase->mainGameObject.selectedWin = 0;
    ui.hideWinInMoney();
    ui.updateInfos();
    ui.takeWinButton->setEnabled(false);
    playBaseSound("risk_lose");
    ui.globalBigWin->returnToBasic("");

    setTextMessage("DOUBLE LOST");
    controller.addMessage("");
    // The message comes at 2.5 s and the win of zero is taken at 3 s, which ends the game. Calling
    // stop() earlier cancels both.
    after(kNewGameMessage, [&controller] { controller.addMessage(AssetsBase::INS_COIN); });
    after(kResultPause, [&controller] { controller.takeWin(); });
}

void RiskGame::setTextMessage(std::string textmsg) {
    // A fade still running is cancelled first, so that an older message cannot come back over the
    // new one. The text changes while it is invisible, 0.3 s after the call.
    textMessage->cancelTweens();
    textMessage->tween(kHeaderFade).alpha(0).then([this, text = std::move(textmsg)] {
        textMessage->setText(text);
        textMessage->tween(kHeaderFade).alpha(1);
    });
}

void RiskGame::showTotalWin() const {
    mainControllers.mainController->addMessage(AssetsBase::TTL_WIN + std::to_string(riskMoney));
}

void RiskGame::stop() {
    // The next spin may start while the table still fades, so nothing of the game may wait that long.
    cancelAll();
    // A win can be taken before the table has come on stage.
    if (!shuffler_)
        return;
    // Ends the sound loop too. In the mobile layout the buttons belong to the bar and outlast the
    // table, so they must not stay enabled.
    shuffler_->stop();
    blButton->setEnabled(false);
    rdButton->setEnabled(false);
}

void RiskGame::dispose() {
    // The model may be gone before the table is. While it exists, its pointer to the shuffler is
    // cleared, so that it does not outlive the table.
    if (Model::exists())
        Model::getInstance().cardFC = nullptr;
}

} // namespace gw
