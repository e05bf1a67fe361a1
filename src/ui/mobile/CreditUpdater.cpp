/*
 * Builds the coin bar with its bonus parts hidden, then shows the saved total and asks the content
 * server for the time. The answer is set against the time of the last bonus in the save: either
 * the bonus button appears at once, or a countdown runs frame by frame and ends in the same
 * button. Collecting the bonus writes it to the save and goes through the same round again. The
 * moment of the answer is kept along with its time, so that a later press can be dated without
 * another request.
 */
#include "ui/mobile/CreditUpdater.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "filestorage/SaveController.h"
#include "platform/display/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/Alert.h"
#include "ui/TutorialTipController.h"
#include "ui/mobile/LockGame.h"
#include "ui/mobile/MoneyEarnedPlate.h"
#include "utils/ContentServer.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

constexpr int kBonusCoins = 300;
constexpr std::chrono::seconds kBonusInterval = 2h;

constexpr Point kLabelAt{44, 34};
constexpr Rect kTimeBox{176, 35, 140, 60};
constexpr double kTimeSize = 60;
constexpr Point kBonusButtonAt{30, 15};
constexpr Point kBuyButtonAt{362, 16};
constexpr Point kCoinAt{714, 41};
constexpr Rect kMoneyBox{764, 25, 214, 80};
constexpr double kMoneySize = 80;
constexpr double kPlateRise = 300;

} // namespace

void CreditUpdater::onAddetToStage() {
    const auto addField = [this](const Rect& box, double size) {
        return addAt<TextField>(box.origin(), box.width, box.height, "", Fonts::kIndicator, size);
    };
    add<Image>(shellPicture("coins_pad"));
    addAt<Image>(kCoinAt, shellPicture("coin_big"));
    moneyField = addField(kMoneyBox, kMoneySize);
    moneyField->name = "coin_total";

    lbl = addAt<Image>(kLabelAt, shellPicture("bonus_timer"));
    lbl->name = "bonus_timer";
    timeField = addField(kTimeBox, kTimeSize);
    timeField->name = "bonus_countdown";
    lbl->visible = timeField->visible = false;

    getMoneyBtn = addButton("getbonus", kBonusButtonAt, [this] { getBonusMoney(); });
    buyCoinsBtn = addButton("buy_coins", kBuyButtonAt, [this] { buyCoinsButtonGo(); });
    loadSaveInit();
}

// The button starts hidden, because neither the bonus nor the store is offered until the server
// has answered.
Ptr<UIButton> CreditUpdater::addButton(const std::string& stem, Point at, Callback pressed) {
    auto button = addChild(UIButton::fromShell(stem));
    button->moveTo(at);
    button->visible = false;
    button->triggered.connect(*this, std::move(pressed));
    return button;
}

void CreditUpdater::update(double mn) {
    moneyField->setText(GamePortingHalper::numberString(mn));
}

void CreditUpdater::setBuyBtnEnabled() {
    buyCoinsBtn->setEnabled(true);
}

// The plate stands 300 units above the bar, centred on its width. The `true` keeps show() from
// crediting the coins.
void CreditUpdater::showEarnedMoney(int mn) {
    addAt<MoneyEarnedPlate>({kSize.x / 2, -kPlateRise}, mn, true)->show();
}

// The total comes from the save alone, so it is on display even when the request for the time
// fails.
void CreditUpdater::loadSaveInit() {
    update(SaveController::getInstance()->getMoneyFromSave());
    getCurrentDate();
}

void CreditUpdater::getCurrentDate() {
    // The handler captures `this`, so the bar passes itself as the asker: an answer that comes
    // after the bar has gone is dropped.
    ContentServer::get(*this, ContentServer::kClockPath, [this](const HttpResult& answer) {
        if (answer.ok)
            urlLoader_complete(answer.body);
        else
            errorHandler(answer.error);
    });
}

void CreditUpdater::urlLoader_complete(std::string_view body) {
    buyCoinsBtn->visible = true;
    lbl->visible = true;

    const UnixMillis lastBonusPick = SaveController::getInstance()->getLastBonusPickDate();
    // An answer that is no time counts as no time having passed.
    currDate = ContentServer::readClock(body).value_or(lastBonusPick);
    // Read together with currDate, because serverTime() adds to that time whatever this clock has
    // counted since.
    answeredAt_ = Clock::realTime().now();
    const std::chrono::milliseconds rd(currDate - lastBonusPick);
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(rd);
    // At exactly two hours the countdown still starts, with nothing left, and its first tick shows
    // the button. An unreadable answer gives a difference of zero and so the full wait.
    if (secs > kBonusInterval)
        return showBonusBtn();
    intervalBNS = kBonusInterval - secs;
    timeField->visible = true;
    runTimerTime();
}

void CreditUpdater::errorHandler(const std::string& error) {
    trace("server clock: " + error);
    ErrorConnection();
}

void CreditUpdater::ErrorConnection() {
    Alert::show(" The game can not be connected to the server,\n bonus credits are unavailable.\n"
                " Check the internet connection.",
                "Connection error", {{"  OK  ", {}}});
}

void CreditUpdater::runTimerTime() {
    // So that the first frame ticks.
    second = 1;
    countdown_ = everyFrame([this](double passed) { onEnterFrame(passed); });
}

// Takes one second off each time more than a second of frame time has gathered. With a bonus
// collected 30 minutes ago 5400 seconds remain, and the first frame shows 5399 of them,
// "01:29:59".
void CreditUpdater::onEnterFrame(double passed) {
    second += passed;
    if (second <= 1)
        return;
    second = 0;
    if (--intervalBNS > 0s)
        return timeField->setText(GamePortingHalper::dateToString(intervalBNS));
    countdown_.cancel();
    showBonusBtn();
}

void CreditUpdater::showBonusBtn() {
    getMoneyBtn->visible = true;
}

void CreditUpdater::buyCoinsButtonGo() {
    TutorialTipController::getInstance().showTip("buycoins", LockGame::TYPE_H_SWIPE_RL);
    buyCoinsBtn->setEnabled(false);
    buyCoinsHandler();
}

void CreditUpdater::getBonusMoney() {
    // Hidden before anything else, so that one bonus cannot be collected twice.
    getMoneyBtn->visible = false;
    // Has to come before loadSaveInit(), which reads the total and the last collection from the
    // save again.
    SaveController::getInstance()->addBonus(kBonusCoins, serverTime());
    showEarnedMoney(kBonusCoins);
    // The plate is shown without crediting, so a running game has to be told of the coins here.
    MoneyEarnedPlate::addToRunningGame(kBonusCoins);
    timeField->setText("");
    loadSaveInit();
}

// A press 90 seconds after the answer gives currDate + 90,000 milliseconds.
UnixMillis CreditUpdater::serverTime() const {
    const std::chrono::nanoseconds since(Clock::realTime().now() - answeredAt_);
    return currDate + std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

} // namespace gw
