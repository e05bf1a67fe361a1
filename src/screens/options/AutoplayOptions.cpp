/*
 * Edits the autoplay options in place: the rules and the rounds picker write straight into the
 * controller's `AutoplayOptionsVO` and have the active button bar redraw, and the page keeps no
 * copy. `reinitWhenSelect` goes the other way and fills the controls from the options, so it can
 * run only when all of them are built.
 */
#include "screens/options/AutoplayOptions.h"

#include "AssetsMobileBase.h"
#include "aplay/AutoPlayController.h"
#include "ui/IButtonBar.h"
#include "ui/UIController.h"
#include "ui/components/tabs/Caption.h"

namespace gw {
namespace {

constexpr Point kSwitchFaceAt{20, 16};
constexpr Point kStopSignAt{20, 130};

// The first rule's row.
constexpr Rect kRuleCaption{198, 137, 380, 60};
constexpr Point kRuleSwitchAt{612, 130};
constexpr Point kRuleInputAt{580, 130};
// Rows count from 0: the last, row 4, has its input at y = 130 + 4 * 82 = 458 and its caption at
// 465.
constexpr Point kRowStep{0, 82};

constexpr Point kRoundsAt{850, 116};
constexpr Point kRoundsCaptionAt{922, 56};
constexpr double kRoundsCaptionWidth = 190;

// Returned by reference, so that the controls change the controller's own options and not a copy.
AutoplayOptionsVO& options() {
    return AutoPlayController::getInstance().autoplayOptions;
}

void redrawBar() {
    UIController::getInstance().activeButtonBar->autoPlayIsOn();
}

} // namespace

void AutoplayOptions::onAddetToStage() {
    disabledSprite = baseCont->add();
    // Both faces stand at the same point, outside `disabledSprite`, so the visible one can still
    // be pressed while autoplay is off.
    onOffBtn = addSwitchFace("autoplay_enabled");
    onOffBtnOff = addSwitchFace("autoplay_disabled");

    disabledSprite->addAt<Image>(kStopSignAt, shellPicture("settings_autoplay_stop"));
    anyWinOnOff = addSwitchRule(0, "ON ANY WIN", "stop_any_win", options().stop_if_any_win);
    freesOnOff = addSwitchRule(1, "IF BONUS GAMES WON", "stop_bonus", options().stop_if_free_spins);
    winExcseed = addNumberRule(2, "IF TOTAL WIN OVER", "stop_win_over");
    creditDecreased = addNumberRule(3, "IF CREDIT BELOW", "stop_credit_below");
    creditIncreased = addNumberRule(4, "IF CREDIT OVER", "stop_credit_over");

    disabledSprite->addAt<Caption>(kRoundsCaptionAt, "ROUNDS", kRoundsCaptionWidth);
    const auto& rounds = options().roundsList;
    autoRoundsBar = disabledSprite->addAt<OptionsList>(
        kRoundsAt, std::vector<ListItemObjectVO>(rounds.begin(), rounds.end()));
    autoRoundsBar->name = "rounds_picker";
    autoRoundsBar->onChangeFunction = [this] {
        // The label must hold a number: `std::stoi` throws on a text that does not begin with one.
        options().autoplay_rounds = std::stoi(autoRoundsBar->selectedLbl->text());
        redrawBar();
    };
    // The controls are built without the current values; this fills them in and leaves one face
    // visible.
    reinitWhenSelect();
}

Ptr<UIButton> AutoplayOptions::addSwitchFace(const std::string& stem) {
    auto face = baseCont->addChild(UIButton::fromShell(stem));
    face->moveTo(kSwitchFaceAt);
    face->triggered.connect(*this, [this] {
        AutoPlayController::getInstance().autoplayBtnEnabled(!options().isActivate);
        // The state is read back from the options rather than assumed, so the face shows what the
        // controller made of the press.
        reinitWhenSelect();
    });
    return face;
}

void AutoplayOptions::addRuleCaption(int row, std::string_view caption) {
    disabledSprite->addAt<TextField>(kRuleCaption.origin() + kRowStep * row, kRuleCaption.width,
                                     kRuleCaption.height, caption, Fonts::kIndicator, kRuleCaption.height,
                                     kWhite, Align::Left);
}

Ptr<ToggleSwitchMobile> AutoplayOptions::addSwitchRule(int row, std::string_view caption,
                                                       std::string ruleName, bool& rule) {
    addRuleCaption(row, caption);
    // The switch writes through this reference for as long as it lives, so the rule has to be a
    // field that outlives it, not a local.
    auto toggle = disabledSprite->addAt<ToggleSwitchMobile>(kRuleSwitchAt + kRowStep * row, [&rule](bool on) {
        rule = on;
        redrawBar();
    });
    toggle->name = std::move(ruleName);
    return toggle;
}

Ptr<TextInputMobile> AutoplayOptions::addNumberRule(int row, std::string_view caption, std::string ruleName) {
    addRuleCaption(row, caption);
    auto input = disabledSprite->addAt<TextInputMobile>(kRuleInputAt + kRowStep * row);
    input->name = std::move(ruleName);
    input->onChange = [this] { readNumbers(); };
    return input;
}

// A change to one input stores all three numbers, so the inputs can share this handler without
// saying which of them changed.
void AutoplayOptions::readNumbers() {
    options().stop_if_single_win_more = winExcseed->number();
    options().stop_if_credit_decreases = creditDecreased->number();
    options().stop_if_credit_increases = creditIncreased->number();
    redrawBar();
}

void AutoplayOptions::reinitWhenSelect() {
    const AutoplayOptionsVO& rules = options();
    disabledSprite->touchable = onOffBtn->visible = rules.isActivate;
    disabledSprite->greyed = onOffBtnOff->visible = !rules.isActivate;

    anyWinOnOff->setOn(rules.stop_if_any_win);
    freesOnOff->setOn(rules.stop_if_free_spins);
    winExcseed->setText(std::to_string(rules.stop_if_single_win_more));
    creditDecreased->setText(std::to_string(rules.stop_if_credit_decreases));
    creditIncreased->setText(std::to_string(rules.stop_if_credit_increases));
    // With nothing selected, picking the same number again still refills the rounds.
    autoRoundsBar->setTopText(std::to_string(rules.autoplay_rounds));
}

} // namespace gw
