/*
 * Builds the large control bar when it joins the stage, and stores its buttons and meters in the
 * UI controller's slots, through which the rest of the game reaches them. The shared wiring runs
 * once the main buttons exist, and the first meter refresh follows a little later. A desktop also
 * gets help, sound and full-screen controls; other devices get a home button instead.
 */
#include "ui/UIButtonBar.h"

#include "AssetsBase.h"
#include "Fonts.h"
#include "ModelBase.h"
#include "platform/runtime/Runtime.h"
#include "screens/prototype/GameFSBase.h"
#include "sounds/SoundController.h"
#include "ui/UIController.h"
#include "ui/components/Messages.h"
#include "ui/controls/UISlider.h"
#include "ui/controls/UISpinner.h"
#include "utils/FlashVarsData.h"
#include "utils/GamePortingHalper.h"

namespace gw {
namespace {

// The bar is placed at x 20 on the screen, so -20 brings the backdrop to the screen's left edge.
constexpr Point kBackdropAt{-20, 0};
constexpr Point kMessagesAt{290, 1};

constexpr int btnY = 44;
constexpr Point kTakeWinAt{-13, btnY};
constexpr Point kDenomAt{342, btnY};
constexpr Point kLinesAt{452, btnY};
constexpr Point kLineBetAt{562, btnY};
constexpr Point kMaxBetAt{675, btnY};
constexpr Point kRiskAt{756, btnY};
// Spin, stop and both autoplay buttons share this place, so their visibility decides which one the
// player can press.
constexpr Point kSpinAt{838, btnY};
constexpr Point kSpinnerSize{108, 55};
constexpr Rect kRoundsBox{27, 18, 80, 40};

// Meters are placed by their centres.
constexpr Point kCreditAt{245, 108};
constexpr Point kBetAt{953, 22};
constexpr Point kCashAt{430, 117};
constexpr Point kBetMoneyAt{548, 117};
constexpr Point kWinMoneyAt{658, 117};
constexpr int kCreditWidth = 150, kBetWidth = 80, kCashWidth = 100, kMoneyWidth = 80;
constexpr int kMeterHeight = 42;
constexpr double kMeterFontSize = 40;
constexpr int kMoneyMeterSize = 16;

constexpr Point kHelpAt{12, 101};
constexpr Point kSoundAt{712, 101};
constexpr Point kFullScreenAt{970, 101};
// The window runs from x 705 to 753, around the sound button at 712, and clips the slider to the
// bar's top 122 units.
constexpr Point kSliderWindowAt{705, 0};
constexpr Rect kSliderWindow{0, 0, 48, 122};

/// On the game screen, not on the bar.
constexpr Point kHomeAt{5, 5};
/// The picture is the bottom menu's. At its own size it would reach under the line selector.
constexpr double kHomeHeight = 64;

Texture picture(std::string_view name) {
    return AssetsBase::getAtlasUIButton().getTexture(name);
}

} // namespace

void UIButtonBar::onAddetToStage() {
    UIController& ui = UIController::getInstance();
    using Game = MainGameObject;

    addAt<Image>(kBackdropAt, picture("buttons_wrapper"));
    ui.takeWinButton = addButton("takewin", kTakeWinAt);
    // The limits are formatted by the same function that updateInfos uses for this meter's value,
    // so all three read alike.
    ui.denominateTF = addSpinner("denom", kDenomAt, GamePortingHalper::denominateString(Game::minDenominate),
                                 GamePortingHalper::denominateString(Game::maxDenominate),
                                 &UIController::denomMinusHandler, &UIController::denomPlusHandler);
    ui.linesTF = addSpinner("lines", kLinesAt, std::to_string(Game::minLines), std::to_string(Game::maxLines),
                            &UIController::linesMinusHandler, &UIController::linesPlusHandler);
    ui.linesBetTF = addSpinner("bet", kLineBetAt, std::to_string(Game::minBet), std::to_string(Game::maxBet),
                               &UIController::LineBetMinusHandler, &UIController::LineBetPlusHandler);
    ui.maxBetButton = addButton("betmax", kMaxBetAt);
    onPress(*ui.maxBetButton, &UIController::maxBetSet, ui);
    ui.riskButton = addButton("risk", kRiskAt);
    // The waiting button has the "autoplay2" pictures and the running one "autoplay". Their names
    // are replaced in wireMainButtons, so look them up by "autoplay_start" and "autoplay_pause".
    ui.autoPlayButton = addButton("autoplay2", kSpinAt);
    ui.autoPlayButtonOn = addButton("autoplay", kSpinAt);
    ui.spinButton = addButton("spin", kSpinAt);
    ui.stopButton = addButton("stop", kSpinAt);
    // Must follow the creation of take win, risk, stop, spin and both autoplay buttons, because it
    // dereferences all six slots.
    wireMainButtons(kRoundsBox);

    ui.messagesTF = addAt<Messages>(kMessagesAt);
    ui.creditTF = addAt<UITextField>(kCreditAt, kCreditWidth, kMeterHeight, "", Fonts::kIndicator,
                                     kMeterFontSize, kWhite, Align::Right);
    ui.betTF = addAt<UITextField>(kBetAt, kBetWidth, kMeterHeight, "", Fonts::kIndicator, kMeterFontSize,
                                  kWhite, Align::Right);
    ui.cashTF = addMoneyMeter(kCashAt, kCashWidth);
    ui.betTF2 = addMoneyMeter(kBetMoneyAt, kMoneyWidth);
    ui.winTF2 = addMoneyMeter(kWinMoneyAt, kMoneyWidth);

    if (FlashVarsData::isDesktop())
        addDesktopControls();
    else
        addHomeButton();
    // The refresh also writes to winTF, which this bar does not create, so it cannot simply be
    // called here.
    refreshMetersSoon();
}

// The stem "spin" loads "spin_n" and "spin_h". The other overload names the button "spin_n", so
// the name is set again to the bare stem.
Ptr<UIButton> UIButtonBar::addButton(const std::string& stem, Point at) {
    auto button = addButton(stem + "_n", stem + "_h", at);
    button->name = stem;
    return button;
}

// Serves pictures that do not follow the stem pattern, such as "sound_n_off", where the state is
// not at the end. The button is named after its normal picture.
Ptr<UIButton> UIButtonBar::addButton(const std::string& normal, const std::string& hover, Point at) {
    auto button = addAt<UIButton>(at, picture(normal), Texture{}, picture(hover));
    button->name = normal;
    return button;
}

// The spinner is returned as a plain text field, so updateInfos can write to it like to the other
// meters. Limits and handlers are set before it joins the bar, and the controller is looked up at
// each press.
Ptr<ITextFieldBase> UIButtonBar::addSpinner(std::string spinnerName, Point at, std::string minimum,
                                            std::string maximum, Handler minus, Handler plus) {
    const auto spinner = make<UISpinner>(kSpinnerSize.x, kSpinnerSize.y);
    spinner->name = std::move(spinnerName);
    spinner->moveTo(at);
    spinner->minimum = std::move(minimum);
    spinner->maximum = std::move(maximum);
    spinner->minusFunction = [minus] { (UIController::getInstance().*minus)(); };
    spinner->plusFunction = [plus] { (UIController::getInstance().*plus)(); };
    return addChild(spinner);
}

Ptr<UITextField> UIButtonBar::addMoneyMeter(Point centre, int boxWidth) {
    auto meter = addAt<UITextField>(centre, boxWidth, kMoneyMeterSize, "", Fonts::kVerdana, kMoneyMeterSize,
                                    kWhite, Align::Left);
    meter->isCurrencyField = true;
    return meter;
}

// Fills the mute, help and volume slots, which stay empty on other devices. Code that uses them
// must allow for that; toggleMute does not check, and is connected only here.
void UIButtonBar::addDesktopControls() {
    UIController& ui = UIController::getInstance();
    add<Image>(picture("playforfun"));
    ui.helpButton = addButton("help", kHelpAt);
    onPress(*ui.helpButton, &UIController::showHelp, ui);

    // Under the sound buttons, so that the slider rises from behind them and leaves them pressable.
    const auto window = addAt(kSliderWindowAt);
    window->clipRect = kSliderWindow;
    ui.volumeSlider = window->addAt<UISlider>({0, UISlider::kParkedY});

    ui.muteButton = addButton("sound", kSoundAt);
    ui.muteButtonOff = addButton("sound_n_off", "sound_h_off", kSoundAt);
    ui.muteButtonOff->visible = false;
    for (const auto& button : {ui.muteButton, ui.muteButtonOff})
        button->triggered.connect(*this, toggleMute);
    SoundController::getInstance().muteOn = ui.muteButton;
    SoundController::getInstance().muteOff = ui.muteButtonOff;

    // No slot holds this button. The current mode is read at each click, so the toggle stays right
    // even if full screen was left by other means.
    addButton("full_screen", "full_screen_h", kFullScreenAt)->hoverButtonClick.connect(*this, [] {
        Runtime::current().setFullScreen(!Runtime::current().isFullScreen());
    });
}

// The buttons and the slider follow isMuted, so it has to be read after muteSound has run. A
// current volume of 0.5 puts the slider at 50; muted, it goes to 0, and the volume itself is not
// changed here.
void UIButtonBar::toggleMute() {
    UIController& ui = UIController::getInstance();
    SoundController& sound = SoundController::getInstance();
    sound.muteSound();
    ui.muteButton->visible = !sound.isMuted;
    ui.muteButtonOff->visible = sound.isMuted;
    ui.volumeSlider->updateValue(sound.isMuted ? 0 : SoundController::currentVolume * 100);
}

void UIButtonBar::addHomeButton() {
    UIController& ui = UIController::getInstance();
    ui.homeBtn = addChild(UIButton::fromShell("home"));
    // Turns a screen position into one on the bar. With the bar at (20, 635), the point (5, 5)
    // becomes (-15, -630), so the bar must have its final place before this runs.
    ui.homeBtn->moveTo(kHomeAt - position());
    // The height is read before any scaling: a picture 128 high gets the scale 0.5.
    ui.homeBtn->setScale(kHomeHeight / ui.homeBtn->height());
    // The controller disables this button together with spin, so it vanishes while the game is not
    // at rest.
    ui.homeBtn->alphaWhenDisabled = 0;
    onPress(*ui.homeBtn, &GameFSBase::goToFirstScreen, *ui.topLevelWrapper);
}

} // namespace gw
