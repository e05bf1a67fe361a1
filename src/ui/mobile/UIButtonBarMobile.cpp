/*
 * Builds the mobile control bar and hands its parts to the UI controller, which reaches the meters
 * and buttons through its own pointers. The meters are made once, when the bar comes on stage. The
 * buttons are made anew by each redrawConfiguredButtons(), from the button atlas chosen at that
 * time, then placed at the device's edges and wired. The menu button is the exception: it is made
 * once and carried over from one set to the next.
 */
#include "ui/mobile/UIButtonBarMobile.h"

#include "AssetsBase.h"
#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "Model.h"
#include "screens/Game.h"
#include "screens/prototype/ScreenHolderForMobileBase.h"
#include "ui/MirroredPair.h"
#include "ui/UIController.h"
#include "ui/components/Messages.h"
#include "ui/controls/UITextField.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

#include <algorithm>

namespace gw {
namespace {

constexpr Point kMessagesAt{175, -2};

// The meters' centres and widths.
constexpr int txtYPos = 64;
constexpr int kMeterSize = 60;
constexpr int kLinesX = 180, kLinesWidth = 100;
constexpr int kLineBetX = 326, kLineBetWidth = 150;
constexpr int kBetX = 750, kBetWidth = 150;
/// The room beside the credit's caption; a longer number is drawn smaller.
constexpr int kCreditLeft = 860, kCreditRight = 1008;
/// On a screen narrower than the board, the credit stays this far inside the edge.
constexpr int kCreditMargin = 8;
/// The meters that are never shown: the denomination's size, and the small money meters'.
constexpr int kDenomSize = 55;
constexpr int kMoneyMeterSize = 16;

/// Buttons are centred on this much of the screen's height, then shifted, and tucked past the edge.
constexpr int kButtonsHeight = 710;
constexpr int kMainShift = -40;
constexpr int kTakeWinShift = 210;
constexpr int kShareShift = 200;
constexpr int kTuck = 20;
constexpr int kSmallCornerTuck = 10;
constexpr int kCornerY = -3;
constexpr int kMenuButtonY = 675;
constexpr double kMenuButtonDisabledAlpha = 0.6;
constexpr double kShareIconDrop = 30;

constexpr Rect kBigRoundsBox{142, 248, 100, 60};
constexpr Rect kSmallRoundsBox{120, 138, 80, 40};

} // namespace

// Negative when the device is wider than the board: with 200 units to spare the left edge is at
// -100, and the right edge 100 past the board's width. On a narrower device it is positive.
int UIButtonBarMobile::getLeftCorner() {
    return -static_cast<int>((FlashVarsData::designWidth() - Game::kWidth) / 2);
}

int UIButtonBarMobile::getRightCorner() {
    return static_cast<int>(Game::kWidth) - getLeftCorner();
}

// The bar's own y is taken off because the result is a position inside the bar. For a button 110
// high in a bar at y 600, that is 300 - 600 = -300. The bar must therefore be in its place before
// its buttons are.
int UIButtonBarMobile::getCenterY(const Node& obj) const {
    return static_cast<int>((kButtonsHeight - obj.height()) / 2) - static_cast<int>(y);
}

void UIButtonBarMobile::onAddetToStage() {
    UIController& ui = UIController::getInstance();
    const auto board = addAt<MirroredPair>({Game::kWidth / 2, 0}, shellPicture("board"));
    board->flatten();
    // Added before the meters, so the buttons are drawn beneath them.
    btnsCont = add();

    const auto lineBetDenomSprite = add();
    // The meters lie over the buttons and must let touches through to them.
    lineBetDenomSprite->touchable = false;
    lineBetDenomSprite->add<Image>(shellPicture("indicators"));
    const auto meter = [](int boxWidth, Align align = Align::Center) {
        return make<UITextField>(boxWidth, kMeterSize, "", Fonts::kIndicator, kMeterSize, kWhite, align);
    };
    const auto onBoard = [&lineBetDenomSprite](int centreX, const Ptr<UITextField>& field) {
        field->moveTo({centreX, txtYPos});
        return lineBetDenomSprite->addChild(field);
    };
    ui.betTF = onBoard(kBetX, meter(kBetWidth));
    ui.linesTF = onBoard(kLinesX, meter(kLinesWidth));
    ui.linesTF->setNewValue(std::to_string(Model::getInstance().mainGameObject.selectedLines));
    ui.linesBetTF = onBoard(kLineBetX, meter(kLineBetWidth));
    // A right edge at 1000 leaves 1000 - 8 - 860 = 132 units, centred at 926. The width never
    // exceeds 148 or falls below 100, however wide or narrow the device is.
    const int creditWidth =
        std::clamp(getRightCorner() - kCreditMargin - kCreditLeft, kLinesWidth, kCreditRight - kCreditLeft);
    ui.creditTF = onBoard(kCreditLeft + creditWidth / 2, meter(creditWidth, Align::Right));
    ui.messagesTF = lineBetDenomSprite->addAt<Messages>(kMessagesAt);

    ui.homeBtn = UIButton::fromShell("allsettings");
    // The constant counts from the top of the screen, so the bar's y is taken off here as well.
    ui.homeBtn->moveTo({getLeftCorner(), kMenuButtonY - y});
    ui.homeBtn->alphaWhenDisabled = kMenuButtonDisabledAlpha;
    ui.homeBtn->triggered.connect(*this, ScreenHolderForMobileBase::showMenu);

    // Never shown here; they let the UI controller work alike in both layouts. Their texts are plain,
    // without the money format of the large bar.
    ui.maxBetButton = make<UIButton>(AssetsBase::getAtlasUIButton().getTexture("betmax_n"));
    const MainGameObject& game = Model::getInstance().mainGameObject;
    const auto moneyMeter = [](const std::string& firstText) {
        return make<UITextField>(kBetWidth, kMoneyMeterSize, firstText + ModelBase::CURRENCY_SIGN,
                                 Fonts::kVerdana, kMoneyMeterSize);
    };
    ui.cashTF = moneyMeter(GamePortingHalper::numberString(game.selectedCash));
    ui.denominateTF = make<UITextField>(kBetWidth, kMeterSize, "", Fonts::kIndicator, kDenomSize);
    ui.betTF2 = moneyMeter(
        GamePortingHalper::numberString(static_cast<double>(game.selectedBet) * game.selectedDenom));
    ui.winTF2 = moneyMeter("0");

    // Needs the button container and the menu button, both made above.
    redrawConfiguredButtons();
    refreshMetersSoon();
}

void UIButtonBarMobile::redrawConfiguredButtons() {
    UIController& ui = UIController::getInstance();
    // Taken out first, so that it is not released with the old buttons. It is the one button not
    // made again below.
    ui.homeBtn->removeFromParent();
    btnsCont->releaseChildren();

    // From here on the UI controller's pointers to the old buttons are replaced one by one. All of
    // them must be new before the buttons are placed and wired.
    ui.autoPlayButton = addButton("autoplay_play");
    ui.autoPlayButtonOn = addButton("autoplay_pause");
    ui.takeWinButton = addButton("takewin");
    ui.stopButton = addButton("stop");
    ui.spinButton = addButton("spin");
    ui.riskRightBtn = addButton("red");
    ui.riskLeftBtn = addButton("black");
    ui.betUpBtn = addButton("bet_up");
    ui.linesUpBtn = addButton("lines_up");
    ui.riskButton = addButton("risk");
    ui.shareButton = addShareButton();
    btnsCont->addChild(ui.homeBtn);

    // Disabling one of these makes it vanish, which lets several share a place: red stands where
    // spin does, and black where risk does. Stop and the two autoplay buttons are left out and
    // keep their usual look when disabled.
    for (const auto& button : {ui.takeWinButton, ui.spinButton, ui.riskRightBtn, ui.riskLeftBtn, ui.betUpBtn,
                               ui.linesUpBtn, ui.riskButton, ui.shareButton})
        button->alphaWhenDisabled = 0;
    // Hidden at the start, so that spin and risk are what shows in those places.
    ui.riskRightBtn->setEnabled(false);
    ui.riskLeftBtn->setEnabled(false);
    // The connections belong to the buttons just made, so they are set up anew on every redraw.
    onPress(*ui.betUpBtn, &UIController::LineBetPlusHandler, ui);
    onPress(*ui.linesUpBtn, &UIController::linesPlusHandler, ui);
    onPress<UIControllerBase>(*ui.shareButton, &UIControllerBase::shareGo, ui);

    const bool small = UIOptionsVO::currentType == UIOptionsVO::LITTLE_MOBILE_UI;
    placeButtons(small);
    wireMainButtons(small ? kSmallRoundsBox : kBigRoundsBox);
    ui.configureMobileUI();
}

Ptr<UIButton> UIButtonBarMobile::addButton(const std::string& stem) {
    const Atlas& atlas = AssetsBase::chosenMobileButtons();
    auto button = btnsCont->add<UIButton>(atlas.getTexture(stem + "_n"), atlas.getTexture(stem + "_a"));
    button->name = stem;
    return button;
}

Ptr<UIButton> UIButtonBarMobile::addShareButton() {
    const Atlas& atlas = AssetsBase::chosenMobileButtons();
    // Its pictures do not follow the "_n" and "_a" naming, so addButton() cannot make it.
    auto button = btnsCont->add<UIButton>(atlas.getTexture("share_result_unactive"),
                                          atlas.getTexture("share_result_touch"));
    button->name = "share";

    Frames icon = atlas.getTextures("sh_anim_");
    // The frames run forwards and then back: with 01 to 03 in the atlas the icon plays 01, 02, 03,
    // 02, 01.
    icon.push_back(atlas.getTexture("sh_anim_02"));
    icon.push_back(atlas.getTexture("sh_anim_01"));
    button->setIconPosition({button->width() / 2, button->height() / 2 + kShareIconDrop});
    button->setAnimateIcon(std::move(icon));
    return button;
}

void UIButtonBarMobile::placeButtons(bool small) {
    UIController& ui = UIController::getInstance();
    const auto onLeft = [this](Node& button, int shift) {
        button.moveTo({getLeftCorner() - kTuck, getCenterY(button) + shift});
    };
    // The button's width is taken off to align its right side, then the tuck pushes it out. With
    // the edge at 1100, a button 200 wide stands at 920 and reaches 20 units past the edge.
    const auto onRight = [this](Node& button, int shift) {
        button.moveTo({getRightCorner() - button.width() + kTuck, getCenterY(button) + shift});
    };

    // Placed first, because the next three copy its position.
    onRight(*ui.spinButton, kMainShift);
    for (const auto& button : {ui.stopButton, ui.autoPlayButton, ui.autoPlayButtonOn})
        button->moveTo(ui.spinButton->position());
    onRight(*ui.riskRightBtn, kMainShift);
    onRight(*ui.takeWinButton, kTakeWinShift);
    onLeft(*ui.riskButton, kMainShift);
    onLeft(*ui.riskLeftBtn, kMainShift);
    onLeft(*ui.shareButton, kShareShift);

    // The corner buttons are tucked in two directions, sideways and upwards. In the large layout
    // their top is 23 units above the screen's top (3 + 20), in the small one 13.
    const int tuck = small ? kSmallCornerTuck : kTuck;
    const double top = kCornerY - tuck - y;
    ui.linesUpBtn->moveTo({getLeftCorner() - tuck, top});
    ui.betUpBtn->moveTo({getRightCorner() - ui.betUpBtn->width() + tuck, top});
}

} // namespace gw
