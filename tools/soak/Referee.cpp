/*
 * Compares the game after each step or input with what was remembered of the observation before,
 * and turns the differences into events, ledger entries and journal notes. A started spin sets
 * `love_` and `freeSpinsLeft_`, and both have to run down before a win may be taken or the game
 * may rest. The order of the steps in `observe` matters: `mode_` and `atRest_` are refreshed last,
 * so the steps before that still see the state from before the input. A broken rule leaves through
 * `require` as a `Violation`.
 */
#include "soak/Referee.h"

#include "Controller.h"
#include "aplay/AutoPlayController.h"
#include "objects/game/Reels.h"
#include "objects/game/minigames/IMiniGames.h"
#include "soak/Violation.h"
#include "ui/UIController.h"

namespace gw::soak {
namespace {

constexpr int kLastReel = slotmath::kReels - 1;

// With no mini-game at all the answer is false, which is how the end of a bonus is noticed.
bool isPlaying(int miniGame) {
    const auto& game = Model::getInstance().currentMiniGame;
    return game && game->id() == miniGame;
}

} // namespace

Referee::Referee(Ledger& ledger, Journal& journal) : ledger_(ledger), journal_(journal) {
    ledger_.openGame();
}

void Referee::observe(std::string_view pressed) {
    // Only a new spin orders symbols for the last reel, which is never nudged.
    const int symbolsToCome = module_.feeder().remaining(kLastReel);
    // The count falls as the reel is fed and rises when a spin orders more: from 0 to 20 a spin
    // has started, from 20 to 19 it has not. The new count is stored either way.
    if (symbolsToCome > std::exchange(symbolsToCome_, symbolsToCome))
        spinStarted(pressed);

    followLoveBonus();
    followDoubleUp(pressed);
    // A lost gamble empties the win too, so `followDoubleUp` has to book it first, or it would
    // pass here for a win taken. `reelsMoving_` still tells of the previous observation.
    if (ledger_.pendingWin() > 0 && module_.wallet().win() == 0) {
        require(!reelsMoving_ && love_ == Love::None && freeSpinsLeft_ == 0,
                "the win was taken before its game had ended");
        ledger_.takeWin();
        journal_.reach("take win");
        ++events_;
    }
    // Comes after the entries above, so that the ledger and the module are compared at the same
    // point of play.
    ledger_.checkGame(module_);
    followReels();
    followScene();
}

void Referee::spinStarted(std::string_view pressed) {
    ++events_;
    require(!reelsMoving_, "a spin started while the reels were moving");
    require(love_ == Love::None, "a spin started before the love bonus had ended");
    const int mode = Model::getInstance().globalGameMode;

    if (freeSpinsLeft_ > 0) {
        require(mode == Model::VULKAN_MODE_PLAY, "a free spin started in mode {}", mode);
        ledger_.freeSpin(module_);
        journal_.reach("spin: free");
        // The ending is noted as the closing spin starts, when the module already holds its
        // outcome, and not when its reels stop.
        if (--freeSpinsLeft_ == 0 || module_->volcano().isClosing())
            noteVolcanoEnding();
        return;
    }

    require(mode == Model::NORMAL_MODE, "a paid spin started in mode {}", mode);
    ledger_.paidSpin(module_);
    journal_.countSpin();
    // The prize is booked as dealt here, and as added once `followLoveBonus` sees it paid.
    if (module_->spin().showsBothWilds()) {
        love_ = Love::Won;
        ledger_.lovePrizeDealt(module_->love().result().prize);
    }
    freeSpinsLeft_ = module_->volcano().totalSpins();
    // Comes last, as it reads the `love_` and `freeSpinsLeft_` that this spin has just set.
    noteOutcome(pressed);
}

void Referee::noteOutcome(std::string_view pressed) {
    const slotmath::Spin& spin = module_->spin();
    const auto note = [this](bool seen, const char* what) {
        if (seen)
            journal_.reach(what);
    };
    int level = 0;
    // Counts the multiples of the total bet that the line pay reaches. If the levels were 10 and
    // 25, a pay of 300 on a bet of 20 would reach 200 but not 500, which is level 1. A smaller pay
    // is level 0, apart from no pay at all.
    for (const int multiple : MainGameObject::bigWinLevels)
        level += spin.linePay >= multiple * module_.bet().total();
    journal_.reach(spin.linePay == 0 ? "spin: no line" : fmt::format("spin: win of level {}", level));
    note(spin.hasNudge(), "spin: nudge");
    note(spin.substitutes() != 0, "spin: expanding wild");
    note(module_->longSpins() != 0, "spin: long spin");
    note(love_ == Love::Won && freeSpinsLeft_ > 0, "spin: love bonus and volcano games");
    // `atRest_` dates from before this spin: one that follows another without a rest between them
    // was not started by hand.
    note(!atRest_, "spin: by autoplay");
    note(atRest_ && pressed != "autoplay_start" &&
             AutoPlayController::getInstance().autoplayOptions.isStarted,
         "spin: by autoplay, going on from rest");
}

void Referee::noteVolcanoEnding() {
    const slotmath::VolcanoGames& games = module_->volcano();
    require(games.isClosing(), "the volcano games go on after their last spin");
    const bool full = module_->spin().volcanoCount() == slotmath::kReels * slotmath::kRows;
    // Spins may be left over only if the window is full. With 2 left and cell prizes paid, the
    // note reads "volcano ending: early full window, prizes".
    require(full || freeSpinsLeft_ == 0, "the volcano games closed with {} spins left", freeSpinsLeft_);

    std::string ending = freeSpinsLeft_ > 0 ? " early" : "";
    ending += full ? " full window" : module_->spin().lineCount > 0 ? " lines" : " no lines";
    ending += games.cellPay() > 0 ? ", prizes" : "";
    ending += games.mysteryPrize() > 0 ? ", mystery prize" : "";
    journal_.reach("volcano ending:" + ending);
    // Spins left over lapse, so the next spin is held to the rules of a paid one.
    freeSpinsLeft_ = 0;
}

// Moves at most one stage per observation. A bonus that is paid but whose mini-game does not
// appear stays at `Credited`, and the next spin or rest then breaks a rule.
void Referee::followLoveBonus() {
    const slotmath::LoveBonus& bonus = module_->love();
    if (love_ == Love::Won && !bonus.isUnpaid()) {
        ledger_.lovePrizeAdded();
        love_ = Love::Credited;
        ++events_;
    } else if (love_ == Love::Credited && isPlaying(Model::LOVE_GAME)) {
        love_ = Love::Playing;
    } else if (love_ == Love::Playing && !isPlaying(Model::LOVE_GAME)) {
        journal_.reach(bonus.result().kind == slotmath::BoxKind::Mystery
                           ? "love ending: mystery prize"
                           : fmt::format("love ending: prize on level {}", bonus.lastLevel() + 1));
        love_ = Love::None;
        ++events_;
    }
}

void Referee::followDoubleUp(std::string_view pressed) {
    const Credits win = module_.wallet().win();
    // A press that leaves the win as the ledger has it decided no gamble.
    if ((pressed != "red" && pressed != "black") || win == ledger_.pendingWin())
        return;
    // `mode_` is the mode in which the button was pressed; the gamble itself may already have
    // changed the current one.
    require(mode_ == Model::RISK_MODE, "a gamble was made in mode {}", mode_);
    // It is the card on the table that decides, not the module's word.
    const auto& cards = Model::getInstance().riskValues;
    require(!cards.empty(), "a gamble showed no card");
    // Two equal answers win: a black card with "black" pressed compares false with false, which is
    // true.
    ledger_.gamble(cards.front().isRed() == (pressed == "red"));
    journal_.reach(win == 0               ? "double-up: lost"
                   : module_->canGamble() ? "double-up: won"
                                          : "double-up: limit");
    ++events_;
}

void Referee::followReels() {
    const auto& reels = UIController::getInstance().reelsHolder->reels;
    bool moving = false;
    for (int reel = 0; reel < slotmath::kReels; ++reel)
        moving |= reels[reel]->mode() != Reel::MODE_WAIT || module_.feeder().remaining(reel) > 0;
    // Goes on only at the moment of stopping, when the reels moved at the last observation and
    // none does now.
    if (!std::exchange(reelsMoving_, moving) || moving)
        return;

    ++events_;
    const slotmath::Matrix window = module_.feeder().position();
    for (int reel = 0; reel < slotmath::kReels; ++reel)
        for (int cell = 1; cell <= slotmath::kRows; ++cell)
            require(reels[reel]->symbols[cell]->sid == window[reel][cell] && reels[reel]->offset == 0,
                    "reel {} stopped with symbol {} in row {}, not {}", reel + 1,
                    reels[reel]->symbols[cell]->sid, cell, window[reel][cell]);
}

void Referee::followScene() {
    const int mode = Model::getInstance().globalGameMode;
    const bool atRest = Controller::getInstance().isAtRest();
    require(!atRest || (!reelsMoving_ && love_ == Love::None && freeSpinsLeft_ == 0),
            "the game came to rest with a spin or a bonus still to be played");
    if (mode != mode_ || atRest != atRest_) {
        journal_.tell("mode {}{}", mode, atRest ? ", at rest" : "");
        ++events_;
    }
    mode_ = mode;
    atRest_ = atRest;
}

} // namespace gw::soak
