/*
 * Assembles the shield, its words, its icon and a delayed burst of particles, all in the
 * constructor. The order of adding is the stacking order: a rank's burst goes in before the
 * shield, a medal's after it, and the icon comes last. isLevelUp also picks the effect and how far
 * below the centre the icon sits.
 */
#include "achieve/ShieldRank.h"

#include "Assets.h"
#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "particicles/ParticicleController.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "utils/GamePortingHalper.h"

#include <cctype>

namespace gw {
namespace {

constexpr const char* rank_starsPCConfig = "rank_stars";
constexpr const char* robberPCConfig = "robber";

constexpr Rect kFirstLine{-127, -115, 255, 32};
constexpr double kTextSize = 32;
constexpr Point kRankIconAt{0, 30};
constexpr Point kMedalIconAt{0, 40};

constexpr Seconds kBurstDelay = 0.5s;
constexpr Seconds kBurstTime = 4s;

std::string upperCased(std::string text) {
    // toupper() is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

ShieldRank::ShieldRank(const Ptr<Node>& img, const std::array<std::string, 2>& txts, bool isLevelUp) {
    if (isLevelUp)
        addBurst(rank_starsPCConfig, {});
    centered(add<Image>(shellPicture("shield")));
    if (!isLevelUp)
        addBurst(robberPCConfig, kMedalIconAt);

    // The lines start at y -115 and, one line height of 32 lower, at -83.
    Point lineAt = kFirstLine.origin();
    for (const std::string& line : txts) {
        addAt<TextField>(lineAt, kFirstLine.width, kFirstLine.height, upperCased(line), Fonts::kClarendon,
                         kTextSize);
        lineAt.y += kFirstLine.height;
    }
    addChild(img)->moveTo(isLevelUp ? kRankIconAt : kMedalIconAt);
}

void ShieldRank::addBurst(std::string_view effect, Point at) {
    ParticleEmitter& emitter = *add<ParticleEmitter>(effect, Assets::getAtlasEffects());
    emitter.after(kBurstDelay, [&emitter, at] {
        ParticicleController::getInstance().playPC(emitter, at.x, at.y, kBurstTime);
    });
}

} // namespace gw
