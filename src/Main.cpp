#include "Main.h"

#include "Assets.h"
#include "AtlasShelf.h"
#include "Fonts.h"
#include "objects/vo/UIOptionsVO.h"
#include "platform/display/Atlas.h"
#include "platform/display/Clip.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/services/HouseAdvert.h"
#include "screens/mobile/ScreensHolder.h"
#include "sounds/SoundController.h"
#include "utils/Constants.h"
#include "utils/FlashVarsData.h"
#include "utils/Singleton.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

constexpr const char* kShareMessage = "Grottowhelm Slot! Savage love for risk.";
constexpr const char* kSplashAtlas = "splash";
/// What the shell needs before it can show anything. They are decoded while the splash plays.
constexpr std::array kLauncherAtlases{
    "explorer", "background", "main", "load", ScreensHolder::kWidgetAtlas, HouseAdvert::kAtlas};
constexpr std::array kLauncherFonts{Fonts::kIndicator, Fonts::kClarendon};

int deviceKind(const std::string& manufacturer) {
    if (manufacturer.find("iOS") != std::string::npos)
        return FlashVarsData::OS_IOS;
    return manufacturer.find("Android") != std::string::npos ? FlashVarsData::OS_ANDROID
                                                             : FlashVarsData::OS_WEB;
}

void describeDevice(const Settings& settings) {
    const int width = FlashVarsData::stagewidth = settings.screenWidth;
    const int height = FlashVarsData::stageheight = settings.screenHeight;
    FlashVarsData::dataObject = {{"debug", settings.debug ? "1" : "0"}};
    FlashVarsData::currentOS = deviceKind(settings.manufacturer);

    const bool large = width * 3 == height * 4 && height >= FlashVarsData::scale43Height;
    FlashVarsData::currentUIType = large ? FlashVarsData::UI_WEB : FlashVarsData::UI_MOBILE;
    FlashVarsData::scaleYState =
        static_cast<double>(height) / (large ? FlashVarsData::scale43Height : FlashVarsData::scaleWideHeight);
}

void fillConstants(const Settings& settings) {
    Constants::SHARE_MESSAGE = kShareMessage;
    Constants::FBID = settings.socialAppId;
    Constants::APP_ID = settings.appId;
    Constants::STORE_ID = 0;
    Constants::PURCHASES_ANDROID_KEY = settings.billingKey;
}

} // namespace

std::future<Bitmap> Main::decodeSplash() {
    return Atlas::decodeEarly(kSplashAtlas);
}

Main::Main(Runtime& runtime, std::future<Bitmap> splash) : runtime_(runtime), stage_(std::in_place, runtime) {
    // From the start, because a window can change its size while the splash plays.
    stage_->resized.connect(*this, [this](int width, int height) { fitViewport(width, height); });
    // The driver's one-off work, while the splash is still being decoded, rather than on the frame that
    // presses Play or opens a bonus.
    if (Renderer* renderer = runtime.renderer())
        renderer->getReady();
    showSplash(std::move(splash));
    // Not before the splash's first frame, which waits for all that comes first; nor does its decoding
    // take the cores from the splash's.
    after({}, [this] {
        for (const char* atlas : kLauncherAtlases)
            AtlasShelf::prepare(atlas);
        for (const char* font : kLauncherFonts)
            stage_->prepareFont(font);
        Assets::describeAhead();
    });
}

Main::~Main() {
    cancelAll();
    splash_ = nullptr;
    stage_->dialogs().releaseChildren();
    stage_->root().releaseChildren();
    endApp();
    // Released nodes are destroyed with the stage; whatever they call on as they go has to end as well.
    stage_.reset();
    endApp();

    FlashVarsData::reset();
    UIOptionsVO::reset();
    SoundController::currentVolume = SoundController::kStartVolume;
}

void Main::showSplash(std::future<Bitmap> texels) {
    const Settings& settings = runtime_.settings();
    const auto clip = stage_->root().addAt<Clip>(
        {settings.screenWidth / 2, settings.screenHeight / 2},
        Atlas(kSplashAtlas, std::move(texels)).getTextures("interactive_"), Play::Once);
    clip->name = "splash";
    clip->pivotX = clip->texture.width / 2;
    clip->pivotY = clip->texture.height / 2;
    clip->setScale(stage_->height() / FlashVarsData::scaleWideHeight);
    // The shell is built on the step that turns the splash to its last frame.
    clip->atFrame(clip->frameCount() - 1, *this, [this] { startGame(); });
    splash_ = clip;
}

void Main::startGame() {
    describeDevice(runtime_.settings());
    fillConstants(runtime_.settings());
    runtime_.handleLostContext = FlashVarsData::currentOS != FlashVarsData::OS_IOS;

    stage_->root().add<ScreensHolder>()->start();
    discard(splash_);

    stage_->activeChanged.connect(*this, [this](bool active) {
        if (!active)
            ScreenHolderForMobileBase::keepHeldMoney();
        active ? stage_->start() : stage_->stop();
    });
    stage_->keyPressed.connect(*this, btnHandler);
}

void Main::fitViewport(int width, int height) {
    const double scale = std::min(width / stage_->width(), height / stage_->height());
    if (!stage_->setViewport(
            {0, 0, std::round(stage_->width() * scale), std::round(stage_->height() * scale)}))
        trace("the viewport cannot be " + std::to_string(width) + "x" + std::to_string(height));
}

void Main::btnHandler(Key key) {
    if (key == Key::Back)
        ScreenHolderForMobileBase::exitAlertShow();
}

} // namespace gw
