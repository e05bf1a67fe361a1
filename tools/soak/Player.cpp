#include "soak/Player.h"

#include "Controller.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "objects/game/minigames/IMiniGames.h"
#include "soak/Violation.h"
#include "ui/UIController.h"

namespace gw::soak {
namespace {

constexpr std::array<Player::Mood, 7> kMoods{{{"patient", 0, 0, 0},
                                              {"patient and lucky", 0.7, 0, 0},
                                              {"hurried", 0.15, 0.05, 0.5},
                                              {"hurried", 0, 0.05, 0.5},
                                              {"hammering", 0.05, 0.6, 0.1},
                                              {"hammering and lucky", 0.8, 0.4, 0.1},
                                              {"ruinous", 1, 0.1, 0.3, true}}};
constexpr int kLongestMood = 16;

constexpr std::array kLineRows{
    "K X 5",       "A X 5",    "SKULL X 5",        "ROCK X 5",           "PLANT X 5",
    "MAMMOTH X 5", "DINO X 5", "MULTI LINE PRIZE", "BONUS VERTICAL WILD"};
constexpr std::array kBonusRows{"BONUS WILD",          "BONUS WILD NEXT LEVEL",   "BONUS WILD MAX PRIZE",
                                "VOLCANO BONUS",       "VOLCANO BONUS MAX PRIZE", "BONUS PLUS VOLCANO",
                                "WINLINE PLUS VOLCANO"};
constexpr std::array kBetControls{"betmax",      "denom_plus",  "denom_minus", "lines_plus",
                                  "lines_minus", "bet_plus",    "bet_minus",   "lines_up",
                                  "bet_up",      "5_lines_off", "20_lines_off"};

/// No scene stands still for this long, and no spin with all that it wins lasts this long.
constexpr Seconds kLongestStandstill = 40s;
constexpr Seconds kLongestSpin = 3600s;
constexpr Seconds kQuiet = 6s;
constexpr int kSpinsBetweenQuiets = 6;
constexpr Seconds kMenuFade = 0.25s;
constexpr Seconds kBonusDue = 7300s;
/// Of being ended in the background, at each look at a game in the middle of a win or a bonus.
constexpr double kEndsWhileAway = 0.0005;
/// Of being ended by the close, which puts it away itself, rather than killed once it has been put away.
constexpr double kClosedRatherThanKilled = 0.5;
/// Of being put away, at each look at a spin whose bonus is still to come; it is resumed a while later.
constexpr double kAwayBeforeBonus = 0.005;

bool isAtRest() {
    return Controller::getInstance().isAtRest();
}

/// From the press of a spin that has won a bonus to the bonus's start: its prize is dealt, and not yet shown.
bool beforeBonus() {
    if (isAtRest() || Model::getInstance().globalGameMode != Model::NORMAL_MODE)
        return false;
    return Module()->love().isUnpaid() || MathController::getInstance().isVulkanoBonusWon();
}

/// The win or the bonus under way, if any.
const char* holdingMoment() {
    const Model& model = Model::getInstance();
    if (model.globalGameMode == Model::RISK_MODE)
        return "double-up";
    if (beforeBonus())
        return "spin before its bonus";
    if (model.currentMiniGame && model.currentMiniGame->id() == Model::LOVE_GAME)
        return "love bonus";
    if (model.globalGameMode != Model::NORMAL_MODE)
        return "volcano games";
    return CollectUtil::getInstance()->activate ? "count-up" : nullptr;
}

} // namespace

void Player::play(std::int64_t spins) {
    tourist_.arrive();
    while (true) {
        if (!app_.gameInFront() || app_.harness().runtime().exited) {
            tourist_.returnToGame();
            lastProgress_ = app_.harness().elapsed();
        }
        if (app_.journal().spins() >= spins && isAtRest())
            return;
        watchProgress();
        if (burstIn_ == 0) {
            burstIn_ = -1;
            hammer_.burst(1 + finger_.upTo(finger_.chance(0.8) ? 30 : 240));
        } else if (isAtRest()) {
            actAtRest();
        } else {
            actInPlay();
        }
    }
}

void Player::watchProgress() {
    const Seconds now = app_.harness().elapsed();
    if (const auto spins = app_.journal().spins(); std::exchange(spinsSeen_, spins) != spins)
        lastSpin_ = now;
    require(now - lastSpin_ < kLongestSpin, "no paid spin for an hour");

    const bool event = std::exchange(eventsSeen_, app_.events()) != app_.events();
    const Credits win = Model::getInstance().mainGameObject.selectedWin;
    if (std::exchange(winShown_, win) != win || event || isAtRest())
        lastProgress_ = now;
    require(now - lastProgress_ < kLongestStandstill, "the game hangs in mode {}, and offers no choice",
            Model::getInstance().globalGameMode);

    if (event && burstIn_ < 0 && finger_.chance(mood_.hammers))
        burstIn_ = finger_.upTo(finger_.chance(0.5) ? 90 : 900);
}

void Player::changeMood() {
    mood_ = finger_.oneOf(kMoods);
    moodUntil_ = app_.journal().spins() + 1 + finger_.upTo(kLongestMood);
    app_.journal().reach(std::string("mood: ") + mood_.name);
    if (mood_.ruinous && !finger_.press("betmax"))
        tourist_.chooseBet(true);
    for (int step = 0; mood_.ruinous && step < 3; ++step)
        finger_.press("denom_plus");
}

void Player::actAtRest() {
    const int pause = finger_.upTo(finger_.chance(mood_.hurries) ? 3 : 60);
    burstIn_ = burstIn_ > 0 ? std::max(0, burstIn_ - pause) : burstIn_;
    app_.step(pause);

    const bool won = app_.ledger().pendingWin() > 0;
    if (app_.journal().spins() >= moodUntil_)
        changeMood();
    else if (app_.journal().spins() >= nextQuiet_)
        goQuiet();
    else if (won && finger_.chance(0.5))
        finger_.press(finger_.chance(0.5) ? "takewin" : "risk");
    else if (!app_.ledger().covers(Module()))
        findMoney();
    else if (finger_.chance(0.05))
        changeBet();
    else if (finger_.chance(0.04))
        tourist_.visitSomewhere();
    else if (finger_.chance(0.01))
        tourist_.switchAutoplayOn();
    else if (finger_.chance(0.02))
        interrupt();
    else
        spin();
}

void Player::spin() {
    if (finger_.chance(mood_.forces))
        force(mood_.ruinous         ? "NO PRIZE"
              : finger_.chance(0.5) ? finger_.oneOf(kLineRows)
                                    : finger_.oneOf(kBonusRows));

    const std::int64_t before = app_.journal().spins();
    // Spin waits for the end of the count where it is the win being taken that covers the bet.
    if (finger_.press("autoplay_start") || !UIController::getInstance().spinButton->enabled())
        return;
    if (finger_.chance(0.2))
        app_.key(Key::Space);
    if (app_.journal().spins() == before)
        finger_.press("spin");
    require(app_.journal().spins() > before, "spin cannot be pressed, or does nothing, at rest with cover");
}

void Player::force(std::string_view row) {
    if (!finger_.find(row)) {
        finger_.press("demo");
        app_.run(kMenuFade);
    }
    finger_.press(row);
    app_.run(kMenuFade);
}

void Player::changeBet() {
    for (int presses = 1 + finger_.upTo(12); presses > 0; --presses) {
        finger_.press(finger_.oneOf(kBetControls));
        app_.step(finger_.upTo(8));
    }
}

void Player::findMoney() {
    app_.journal().reach("money: bet not covered");
    // The referee objects if either of these starts a spin.
    finger_.press("spin");
    if (finger_.press("autoplay_start")) {
        app_.journal().reach("autoplay: started without cover");
        // Lit, it waits for the cover that what follows may find, and then goes on by itself.
        require(AutoPlayController::getInstance().autoplayOptions.isStarted && finger_.find("autoplay_pause"),
                "autoplay started without cover does not wait, lit");
    }
    if (!isAtRest())
        return;
    if (finger_.chance(0.2))
        tourist_.visitSomewhere();
    else if (finger_.chance(0.1))
        tourist_.switchAutoplayOn();
    else if (finger_.chance(0.4))
        tourist_.chooseBet(false);
    else if (finger_.chance(0.7))
        changeBet();
    else
        tourist_.restart(kBonusDue);
}

void Player::goQuiet() {
    // A spin without a win first: the last bonus is cleared away only when the next spin starts.
    if (Module()->spin().linePay > 0 || Module()->love().isWon() || Module()->volcano().isClosing()) {
        ++nextQuiet_;
        return;
    }
    nextQuiet_ = app_.journal().spins() + kSpinsBetweenQuiets;
    app_.run(kQuiet);
    app_.checkQuiet();
}

void Player::actInPlay() {
    // In short stretches, so that a burst can begin at any frame.
    int steps = 1 + finger_.upTo(20);
    if (burstIn_ > 0) {
        steps = std::min(steps, burstIn_);
        burstIn_ -= steps;
    }
    app_.step(steps);

    if (finger_.chance(0.3) && makeChoice())
        return;
    const UIController& ui = UIController::getInstance();
    if (ui.stopButton->visible && finger_.chance(mood_.hurries) && finger_.press("stop"))
        app_.journal().reach("stop pressed");
    else if (ui.autoPlayButtonOn->visible && finger_.chance(0.003))
        finger_.press("autoplay_pause");
    else if (finger_.chance(0.001))
        interrupt();
    else if (finger_.chance(kEndsWhileAway))
        endWhileAway();
    else if (beforeBonus() && finger_.chance(kAwayBeforeBonus))
        leaveBeforeBonus();
}

void Player::leaveBeforeBonus() {
    app_.journal().reach("app: put away before a bonus");
    app_.leave(kStep * finger_.upTo(300));
    lastProgress_ = app_.harness().elapsed();
}

bool Player::endWhileAway() {
    const char* moment = holdingMoment();
    if (!moment)
        return false;
    if (finger_.chance(kClosedRatherThanKilled)) {
        app_.journal().reach(fmt::format("app: closed, in the {}", moment));
        app_.close();
    } else {
        app_.journal().reach(fmt::format("app: ended while away, in the {}", moment));
        app_.putAway();
    }
    tourist_.restart(kStep * finger_.upTo(600));
    lastProgress_ = app_.harness().elapsed();
    return true;
}

bool Player::makeChoice() {
    const Model& model = Model::getInstance();
    switch (model.globalGameMode) {
    case Model::VULKAN_MODE_BEGIN:
        return finger_.press("volcano_selector");
    case Model::RISK_MODE:
        return finger_.press(finger_.chance(0.05) ? "takewin" : finger_.chance(0.5) ? "red" : "black");
    default:
        return model.currentMiniGame && finger_.press("love_box");
    }
}

void Player::interrupt() {
    if (finger_.chance(0.6)) {
        app_.leave(kStep * finger_.upTo(300));
    } else if (finger_.chance(0.95)) {
        // The help and the exit prompt come up over whatever is going on.
        app_.key(finger_.chance(0.5) ? Key::F1 : Key::Back);
        app_.step(finger_.upTo(600));
    } else {
        tourist_.restart(finger_.chance(0.5) ? kBonusDue : 5s);
    }
    lastProgress_ = app_.harness().elapsed();
}

} // namespace gw::soak
