/*
 * Drives the app harness by steps and inputs, and after them runs the checks in observe: the log,
 * the grants, the referee, the exit and the save. Two more checks need time to pass and so hang on
 * step: one for a game at rest, one for autoplay that should be spinning. The referee is made when
 * a game is loaded, and its presence is what hasGame reports. A restart drops the referee and the
 * growth record but keeps the ledger and the grants.
 */
#include "soak/WatchedApp.h"

#include "Controller.h"
#include "aplay/AutoPlayController.h"
#include "collect/CollectUtil.h"
#include "screens/RootScreen.h"
#include "screens/prototype/GameFSBase.h"
#include "soak/RestCheck.h"
#include "soak/Violation.h"
#include "soak/Workers.h"
#include "ui/UIController.h"
#include "utils/FlashVarsData.h"

namespace gw::soak {
namespace {

/// The meters may follow a count's end, or a new bar, by a fifth of a second.
constexpr int kStepsToSettle = 15;
constexpr int kStepsBetweenSignsOfLife = 4096;
constexpr int kStepsForAutoplayToGoOn = static_cast<int>(2s / kStep);
// Plain, case-sensitive substrings: "missing " needs its trailing space, and "ERROR" alone would
// match nothing here.
constexpr std::array<std::string_view, 6> kBadWords{"missing ", "malformed", "error",
                                                    "Error",    "collision", "refused"};

// Climbs from the node that was hit to its nearest named ancestor, so that an unnamed part of a
// control yields the control's name. Empty when nothing was hit or named.
std::string nameAt(Stage& stage, Point point) {
    for (const Node* node = stage.hitTest(point); node; node = node->parent())
        if (!node->name.empty())
            return node->name;
    return {};
}

} // namespace

WatchedApp::WatchedApp(const HarnessOptions& options, Tally& tally, bool telling)
    : app_(options), journal_(app_, tally, telling), ledger_(options.device != Device::Desktop),
      grants_(app_.storage(), ledger_, journal_), growth_(std::in_place, journal_) {}

// hasGame comes first, so the controller is not reached for before a game exists. With a fullWidth
// of 300, a panel at x 120 still covers the game, and one at 300 does not.
bool WatchedApp::gameInFront() const {
    const GameFSBase* host = hasGame() ? UIController::getInstance().topLevelWrapper : nullptr;
    if (!host || !host->isGameInFront())
        return false;
    // Sent away, the side panel still covers the game until it has slid off.
    for (const Ptr<Node>& child : host->children())
        if (const auto* panel = dynamic_cast<const RootScreen*>(child.get()))
            return panel->x >= panel->fullWidth;
    return true;
}

void WatchedApp::step(int steps) {
    for (; steps > 0; --steps) {
        app_.step();
        observe();
        // Renews the worker's time limit, so 4096 steps must cost less core time than that limit,
        // or a healthy run is ended.
        if (++steps_ % kStepsBetweenSignsOfLife == 0)
            showSignOfLife();

        const bool atRest = hasGame() && Controller::getInstance().isAtRest();
        // Autoplay is judged by atRest alone, while checkRest also waits for CollectUtil to be
        // inactive. It runs at the 15th, 30th and 45th still step and so on; a stage that is not
        // running holds the count instead of clearing it.
        const bool still = atRest && !CollectUtil::getInstance()->activate;
        if (!still)
            stepsAtRest_ = 0;
        else if (app_.stage().running() && ++stepsAtRest_ % kStepsToSettle == 0)
            checkRest(ledger_);
        checkAutoplayGoesOn(atRest);
    }
}

void WatchedApp::checkAutoplayGoesOn(bool atRest) {
    const bool free = atRest && app_.stage().running() && gameInFront() &&
                      AutoPlayController::getInstance().autoplayOptions.isStarted &&
                      UIController::getInstance().spinButton->enabled();
    stepsAutoplayFree_ = free ? stepsAutoplayFree_ + 1 : 0;
    require(stepsAutoplayFree_ < kStepsForAutoplayToGoOn,
            "autoplay runs at rest, with spin enabled and nothing over the game, and does not spin");
}

void WatchedApp::observe(std::string_view pressed) {
    checkLog();
    // Grants first: one may be what covers the spin that autoplay starts in the same step.
    grants_.observe();
    if (!referee_ && FlashVarsData::currentGameKeyChain)
        referee_.emplace(ledger_, journal_);
    if (referee_)
        referee_->observe(pressed);
    // The exchange is reached only after an exit, so the ledger is told of it once here, until
    // restart clears the flag.
    if (app_.runtime().exited && !std::exchange(exitSeen_, true))
        ledger_.putAway();
    if (grants_.save())
        ledger_.checkSave(*grants_.save());
}

void WatchedApp::checkLog() {
    if (app_.log().empty())
        return;
    for (const std::string& line : app_.log()) {
        journal_.tell("log: {}", line);
        for (const std::string_view word : kBadWords)
            require(line.find(word) == std::string::npos, "the log says \"{}\"", line);
    }
    app_.clearLog();
}

void WatchedApp::touch(TouchPhase phase, Point point) {
    if (phase == TouchPhase::Began) {
        held_ = nameAt(app_.stage(), point);
        journal_.tell("touch {} at {:.0f},{:.0f}", held_, point.x, point.y);
    }
    app_.stage().touch(phase, point);
    // Only the release reports a name, that of the control where the press began. It is a
    // temporary string, gone when this call ends.
    observe(phase == TouchPhase::Ended ? std::exchange(held_, {}) : "");
}

void WatchedApp::tap(Point point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void WatchedApp::drag(Point from, Point to, int steps) {
    touch(TouchPhase::Began, from);
    for (int move = 1; move <= steps; ++move) {
        step();
        // From x 100 to 180 in 4 steps, the moves go to 120, 140, 160 and 180.
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<double>(move) / steps));
    }
    touch(TouchPhase::Ended, to);
}

void WatchedApp::wheel(Point point, double notches) {
    app_.wheel(point, notches);
    observe();
}

void WatchedApp::key(Key key) {
    journal_.tell("key {}", static_cast<int>(key));
    app_.key(key);
    observe();
}

void WatchedApp::type(std::string_view text) {
    journal_.tell("type {}", text);
    app_.type(text);
    observe();
}

void WatchedApp::leave(Seconds time) {
    putAway();
    run(time);
    app_.activate();
    observe();
}

void WatchedApp::putAway() {
    journal_.reach("app: deactivated");
    app_.deactivate();
    ledger_.putAway();
    observe();
}

void WatchedApp::close() {
    journal_.reach("app: closed");
    app_.close();
    observe();
}

void WatchedApp::restart(Seconds away) {
    journal_.reach("app: restarted");
    referee_.reset();
    growth_.emplace(journal_);
    ledger_.restart();
    app_.restart(away);
    exitSeen_ = false;
    // The baseline members are declared last, so they were counted with app_ already built. A
    // freshly started app must match them exactly.
    require(Stage::liveNodes() == nodesAtStart_ && TexturePage::liveCount() == texturesAtStart_,
            "nodes or textures outlived the app");
    grants_.restart();
    observe();
}

void WatchedApp::checkQuiet() {
    const std::string_view win = UIController::getInstance().winTF->shownValue();
    require(win.empty(), "the win meter still shows {} in a quiet game", win);
    grants_.checkNothingOwed();
    growth_->sample(app_.stage());
}

} // namespace gw::soak
