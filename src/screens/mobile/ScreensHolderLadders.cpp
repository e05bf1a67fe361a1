// The tables of the ranks and medals.
#include "screens/mobile/ScreensHolder.h"

#include "Assets.h"
#include "AssetsMobileBase.h"
#include "achieve/AchievementsController.h"
#include "filestorage/SaveController.h"

namespace gw {
namespace {

// A rank's position in the table is its level number and also the frame of its icon.
struct Rank {
    const char* name;
    const char* icon;
    /// The count at which the next rank is reached.
    int total;
    int prize;
};

// With a count of 150 the player leaves WILD PRIMATE for HOMO HABILIS. The champion's total is 0,
// as no rank follows it.
constexpr std::array<Rank, 9> kRanks{{
    {"WILD PRIMATE", "pt_J", 150, 0},
    {"HOMO HABILIS", "pt_Q", 200, 1000},
    {"HOMO ERECTUS", "pt_K", 300, 1500},
    {"HOMO SAPIENS", "pt_A", 400, 2000},
    {"PALEOLITHIC GATHERER", "pt_skull", 500, 3000},
    {"MESOLITHIC HUNTER", "pt_stone", 700, 3500},
    {"NEOLITHIC WARRIOR", "pt_plant", 1000, 4000},
    {"TRIBE CHIEF", "pt_mamont", 1300, 4500},
    {"GROTTOWHELM CHAMPION", "pt_dino", 0, 5000},
}};

// Each row of the table gives twenty totals for 21 levels; the language fills the last element
// with 0, the same end mark that the top rank has.
struct Medal {
    const char* key;
    const char* caption;
    /// The count at which each level is left; the 21st, the top, has none.
    std::array<int, 21> totals;
};

// clang-format off
/// In the order of the saved counts.
constexpr std::array<Medal, 6> kMedals{{
    {"md", "Max=Doubles",
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200, 250, 300, 400, 500}},
    {"vew", "Vertical=Wilds",
     {25, 50, 75, 100, 150, 200, 250, 300, 350, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1400, 1600}},
    {"wlb", "Wild Love=Bonuses",
     {2, 4, 6, 9, 12, 15, 18, 21, 24, 28, 32, 36, 40, 45, 50, 55, 60, 70, 90, 120}},
    {"vg", "Volcano=Games",
     {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 150, 200, 250, 300}},
    {"foak", "Five Of A=Kinds",
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 200, 250, 300, 400, 600}},
    {"bw", "Big=Wins",
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35, 40, 50}},
}};
// clang-format on

StatItemBaseVO rankLadder(int owned) {
    StatItemBaseVO ladder;
    ladder.owned = owned;
    Frames icons;
    for (const Rank& rank : kRanks) {
        // The size is read before the new level is added, so the levels are numbered 0 to 8.
        ladder.levelsList.emplace_back(ladder.levelsList.size(), rank.name, rank.total, rank.prize);
        icons.push_back(Assets::getAtlasMain().getTexture(rank.icon));
    }
    // The frames stand for levels rather than for moments of an animation, so the clip does not
    // play.
    ladder.icons = make<Clip>(std::move(icons), Play::Still);
    return ladder;
}

// Unlike the ranks, a medal's levels are given no names or prizes. The six medals use the same
// textures, but a separate clip is made for each.
StatItemBaseVO medalLadder(const Medal& medal, int owned) {
    StatItemBaseVO ladder;
    ladder.name = medal.key;
    ladder.comment = medal.caption;
    ladder.owned = owned;
    for (const int total : medal.totals)
        ladder.levelsList.emplace_back(ladder.levelsList.size(), "", total);
    ladder.icons = make<Clip>(AssetsMobileBase::getAtlasExplorer().getTextures("medal_"), Play::Still);
    return ladder;
}

} // namespace

void ScreensHolder::initAchieves() {
    const AchieveSave& saved = SaveController::getInstance()->getAchievesFromSave();
    auto& achievements = AchievementsController::getInstance();
    achievements.mainProgress = rankLadder(saved.ownedMain);
    // The table and the saved counts are matched by position alone: moving a row of `kMedals`
    // would hand its medal another medal's count.
    for (std::size_t i = 0; i < kMedals.size(); ++i)
        achievements.addAchieve(medalLadder(kMedals[i], saved.ownedMedals[i]));
    achievements.initNewDatas();
}

} // namespace gw
