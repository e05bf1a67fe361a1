/*
 * Joins three pickers to the slot maths and shows the bet, credit and cash that result. A pick
 * passes as a label through one of the setters to `MathController`, and `refreshTexts` then reads
 * the outcome from the main game object. A pick made when the bet may not change is dropped, and
 * `reinitWhenSelect` puts the pickers back to the bet in force.
 */
#include "screens/options/BetsOption.h"

#include "AssetsMobileBase.h"
#include "Controller.h"
#include "math/MathController.h"
#include "ui/UIController.h"
#include "ui/components/LineSelectorsBase.h"
#include "ui/components/tabs/Caption.h"
#include "utils/GamePortingHalper.h"

#include <cmath>

namespace gw {
namespace {

constexpr Point kFirstPickerAt{50, 116};
constexpr double kPickerStep = 190;
constexpr double kCaptionY = 56;

constexpr Point kTotalCaptionAt{690, 70};
constexpr double kTotalCaptionWidth = 140;
constexpr Point kTotalPlateAt{764, 24};
constexpr Rect kTotalBox{780, 36, 208, 100};
constexpr Point kTotalCoinAt{790, 148};
constexpr Rect kMoneyBox{826, 133, 160, 65};

constexpr Rect kCreditPlate{624, 270, 380, 92};
constexpr Rect kCreditBox{644, 275, 340, 80};
constexpr Rect kCashPlate{624, 430, 380, 92};
constexpr Point kCashCoinAt{650, 458};
constexpr Rect kCashBox{694, 435, 288, 80};
constexpr double kCoinScale = 0.7;

MathController& math() {
    return MathController::getInstance();
}

const MainGameObject& game() {
    return Model::getInstance().mainGameObject;
}

std::string wholeText(int number) {
    return std::to_string(number);
}

// `Value` is deduced from both arguments, so the list's elements must have exactly the type that
// `write` takes.
template <typename Value>
std::vector<ListItemObjectVO> entriesOf(const std::vector<Value>& values, std::string (*write)(Value)) {
    std::vector<ListItemObjectVO> entries;
    entries.reserve(values.size());
    for (const Value value : values)
        entries.emplace_back(write(value));
    return entries;
}

// The number goes both to the maths and to the line selector, which must agree on it.
void setLines(const std::string& label) {
    const int lines = std::stoi(label);
    math().bet_SetLines(lines);
    UIController::getInstance().lineSelector->setLinesSelector(lines);
}

void setLineBet(const std::string& label) {
    math().bet_SetBets(std::stoi(label));
}

void setDenomination(const std::string& label) {
    // The label is in whole units and the maths takes hundredths: "0.25" becomes 25. The rounding
    // matters, as 0.29 * 100 comes to just under 29 in binary, and a plain cast would give 28.
    math().bet_SetDenominate(static_cast<int>(std::lround(std::stod(label) * 100)));
}

} // namespace

void BetsOption::onAddetToStage() {
    const auto caption = [this](int column, std::string_view text, double atY = kCaptionY) {
        // Centres a caption over its picker: column 2 starts at x = 50 + 2 * 190 = 430, and half a
        // list's width is added.
        baseCont->addAt<Caption>({kFirstPickerAt.x + column * kPickerStep + OptionsList::kWidth / 2, atY},
                                 text, kPickerStep);
    };
    caption(0, "LINES");
    // This caption has two lines; the first is raised so that the second is level with its
    // neighbours.
    caption(1, "LINE", kCaptionY - Caption::kLineStep);
    caption(1, "BET");
    caption(2, "DENOM");

    constexpr auto denomText = GamePortingHalper::denominateString;
    // The current value is written by the same function as the entries, so that its label has the
    // same form as theirs.
    linesBar = addPicker(0, "lines_picker", entriesOf(math().getLinesList(), wholeText),
                         wholeText(game().selectedLines), setLines);
    betsBar = addPicker(1, "bet_picker", entriesOf(math().getBetsList(), wholeText),
                        wholeText(game().selectedLineBet), setLineBet);
    denomBar = addPicker(2, "denom_picker", entriesOf(math().getDenominationsList(), denomText),
                         denomText(game().selectedDenom), setDenomination);
    // The meters stay empty until `refreshTexts` first runs, called by `reinitWhenSelect` or after
    // a pick.
    addMeters();
}

Ptr<OptionsList> BetsOption::addPicker(int column, std::string pickerName,
                                       const std::vector<ListItemObjectVO>& entries, std::string_view first,
                                       void (*apply)(const std::string&)) {
    auto picker =
        baseCont->addAt<OptionsList>(kFirstPickerAt + Point{column * kPickerStep, 0}, entries, first);
    picker->name = std::move(pickerName);
    // The label is reached by reference: a captured `picker` would make the picker hold a pointer
    // to itself.
    picker->onChangeFunction = [this, apply, &label = *picker->selectedLbl] {
        // A game in play and its win keep the bet that they were staked at: the picker springs back.
        if (!Controller::getInstance().isAtRest() || math().credit_GetWin() != 0)
            return reinitWhenSelect();
        apply(label.text());
        // Comes after `apply`, as the meters show what the maths has made of the new bet.
        refreshTexts();
    };
    return picker;
}

void BetsOption::addMeters() {
    Node& page = *baseCont;
    const auto value = [&page](const char* valueName, const Rect& box) {
        auto field =
            page.addAt<TextField>(box.origin(), box.width, box.height, "", Fonts::kIndicator, box.height);
        field->name = valueName;
        return field;
    };
    const auto coin = [&page](Point at) {
        page.addAt<Image>(at, shellPicture("coin_big"))->setScale(kCoinScale);
    };
    const auto longPlate = [&page](std::string_view caption, const Rect& plate) {
        page.addAt<Caption>({plate.center().x, plate.y - Caption::kSize}, caption, plate.width);
        page.addAt<Image>(plate.origin(), shellPicture("settings_screen_long"));
    };

    page.addAt<Caption>(kTotalCaptionAt, "TOTAL", kTotalCaptionWidth);
    page.addAt<Caption>(kTotalCaptionAt + Point{0, Caption::kLineStep}, "BET", kTotalCaptionWidth);
    // Each plate goes in before its coin and number, which would otherwise be hidden behind it.
    page.addAt<Image>(kTotalPlateAt, shellPicture("settings_screen_square"));
    selectedBetTotal = value("bets_total", kTotalBox);
    coin(kTotalCoinAt);
    selectedBetMoney = value("bets_money", kMoneyBox);

    longPlate("CREDIT", kCreditPlate);
    selectedCredit = value("bets_credit", kCreditBox);

    longPlate("CASH", kCashPlate);
    coin(kCashCoinAt);
    selectedCash = value("bets_cash", kCashBox);
}

void BetsOption::reinitWhenSelect() {
    linesBar->changeSelectedItem(ListItemObjectVO(wholeText(game().selectedLines)));
    betsBar->changeSelectedItem(ListItemObjectVO(wholeText(game().selectedLineBet)));
    denomBar->changeSelectedItem(ListItemObjectVO(GamePortingHalper::denominateString(game().selectedDenom)));
    refreshTexts();
}

void BetsOption::refreshTexts() {
    UIController& ui = UIController::getInstance();
    // While a game is in play the meters count by themselves, and must not give its outcome away.
    ui.updateInfos(!Controller::getInstance().isAtRest());
    ui.isBetAvilableCheck(true);

    selectedBetTotal->setText(std::to_string(game().selectedBet));
    // Multiplied as `double`, so that a large bet at a high denomination cannot overflow
    // whole-number arithmetic.
    selectedBetMoney->setText(
        GamePortingHalper::numberString(static_cast<double>(game().selectedBet) * game().selectedDenom));
    selectedCredit->setText(std::to_string(game().selectedCredit));
    selectedCash->setText(GamePortingHalper::numberString(game().selectedCash));
}

} // namespace gw
