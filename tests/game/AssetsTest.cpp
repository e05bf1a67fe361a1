/*
 * Checks that the pictures, clips and glyphs which the game asks for are really in its atlases and
 * fonts. The table of wanted names is written in a short pattern form, which expand unfolds both
 * for the atlas names and for the pictures in them. The last test comes from the other side: it
 * plays the whole app in several layouts and reads its log for anything reported missing, which
 * also catches names that the table does not list.
 */
#include "Fonts.h"
#include "harness/Play.h"
#include "platform/display/Atlas.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace gw {
namespace {

/// Names separated by blanks, with one group of alternatives after another: "spin_{n,h}".
std::vector<std::string> expand(const std::string& patterns) {
    std::vector<std::string> names;
    std::istringstream words(patterns);
    for (std::string word; words >> word;) {
        const auto open = word.find('{');
        if (open == std::string::npos) {
            names.push_back(word);
            // A word without a group stands for itself, which is also where the recursion below
            // ends.
            continue;
        }
        // Every opening brace needs a closing one after it. Groups may follow one another but not
        // nest, and may hold no blanks, since the words were split at those.
        const auto close = word.find('}');
        std::istringstream choices(word.substr(open + 1, close - open - 1));
        // Puts each choice in place of the first group and expands the result again for the groups
        // that follow: "{a,b}_{1,2}" becomes "a_{1,2}" and "b_{1,2}", then a_1, a_2, b_1, b_2. An
        // empty choice after the last comma yields no name.
        for (std::string choice; std::getline(choices, choice, ',');)
            for (std::string& name : expand(word.substr(0, open) + choice + word.substr(close + 1)))
                names.push_back(std::move(name));
    }
    return names;
}

// Shared by both mobile button atlases, which must offer the same names. Adjacent literals are
// joined as they stand, so a line needs its trailing blank to keep two names apart.
constexpr const char* kMobileButtons =
    "{spin,stop,takewin,risk,autoplay_play,autoplay_pause,lines_up,bet_up,black,red}_{n,a} "
    "share_result_{unactive,touch} sh_anim_ sh_anim_02";

/// What the game asks of which atlases. A name that ends in "_" is a clip; where the game waits for a frame
/// of a clip, or shows one by itself, that frame is listed too.
const std::vector<std::pair<std::string, std::string>> kWanted{
    {"main", "{base,free}_{j,q,k,a,skull,picture,plant,mamont,dino,volcano} base_{man,girl}_{1,2,3} "
             "pt_{J,Q,K,A,skull,stone,plant,mamont,dino} select_effect_bg help_double_image"},
    {"high", "{skull,picture,plant,mamont,dino}_"},
    {"low", "{j,q,k,a}_"},
    {"wild", "{wild_man,wild_girl,skin,title_wild,arrow}_ wild_man_14 wild_girl_17 skin_04 title_wild_06"},
    {"rama_logo_reelbg",
     "razdelitel rama_{left,right,top,bottom} {starline,frame,uframe}_ logo volcano_top "
     "hint_{love,volcano}_bonus {5,10,15,20}_{lines,lines_off} reel big_win lianaman bonus "
     "{j,q,k,a,skull,picture,plant,mamont,dino}_small"},
    {"background", "background_{horizontal,horizontal_fg} dragonfly_{simple_fly,transform}_ leaf_animation_"},
    {"load", "preloader grottowhelm_launch_icon"},
    {"buttons",
     "{spin,stop,takewin,risk,autoplay,autoplay2,betmax,help,sound}_{n,h} sound_{n,h}_off full_screen "
     "full_screen_h buttons_wrapper playforfun {plus,minus}_{n,h.png} sound_{bg,controller} dash"},
    {"buttons_mobile", kMobileButtons},
    {"buttons_mobile_small", kMobileButtons},
    {"bigwin", "winplate_stand {1,2,3,m_1,m_2,m_3}winplate_{transform,loop}_ winplate_revert_ "
               "big_win_plate_{rotation,animate}_ word_{big,win}_"},
    {"risk",
     "fon_double fon_double2 light button_{BLACK,RED}_{off,on} button_ring 00 01 {back,suit}_ "
     "{diamonds,hearts,spades,clubs} {diamonds,hearts,spades,clubs}2 "
     "{A,02,03,04,05,06,07,08,09,10,J,Q,K}_{RED,BLACK} {jack,queen,king}_{diamonds,hearts,spades,clubs}"},
    {"explorer",
     "bg_tiled tiled_menu_bg loader_round {arrow,hand}_swipe tap_close_unactive tip_pad board indicators "
     "win_indicator play_{stand,hover} more_games_touch bonus_timer coins_pad coin_{big,w_stroke,arrow} "
     "{home,settings,info,statistics,allsettings,back,exit,terms,getbonus,buy_coins,shareL,facebook,twitter,"
     "autoplay_enabled,autoplay_disabled}_{unactive,touch} buy_coins_{unactive,touch}_small buy_coins_plate "
     "{bets,autoplay,display,rules,pay,lines,features}_{unactive,touch,active} earnedcoins_pad rank_plate "
     "{terms,statistics,share,settings,info}_big_title u_{earned,achieved,were_promoted} "
     "{silver,gold}_{1,2,3} line_{cell,frame} "
     "settings_{screen_long,screen_square,screen_little,screen_pad,small_reel,autoplay_stop,on_off_pad} "
     "medal_ medal_21 shield {small_main,main}_rank_pad medalpad progress_bar"},
    {"volcano", "{vin,vout,volcano_arrow,volcano_select_effect}_ volkano_start volcano_end"},
    {"volcano_hold", "vfree_"},
    {"volcano_big", "volcano_big volcano_smoke_"},
    {"bonus_{0,1,2,3,4}", "fon {man,girl}_{stand,sad_,joy1_,joy2_} man_hit_ man_hit_10 girl_joy1_25 "
                          "{first,second}_box_{stand,hover,brake_} first_box_brake_05 second_box_brake_02 "
                          "kristall busi palka heart herat_smal heart_rotation_ END bonus_win"},
    {"debug", "demobtn listitem"},
    {"splash", "interactive_"},
};

// For each row, looks up every name in the row's atlases, then asks of the clips that their frames
// differ.
TEST(Assets, EveryPictureIsThereAndEveryClipMoves) {
    Harness app;
    for (const auto& [atlasNames, pictures] : kWanted) {
        const auto names = expand(atlasNames);
        // A patterned row such as "bonus_{0,1,2,3,4}" opens five atlases, and a picture counts as
        // present once one of them has it.
        const std::vector<Atlas> atlases(names.begin(), names.end());
        for (const std::string& name : expand(pictures)) {
            // The trailing underscore decides the kind of lookup: "skull_" asks for any frame with
            // that prefix, "skin_04" for that very picture.
            const bool clip = name.ends_with('_');
            const auto holder = std::find_if(atlases.begin(), atlases.end(), [&](const Atlas& atlas) {
                return clip ? atlas.hasAny(name) : atlas.has(name);
            });
            // Has to end the test rather than note the failure, because the holder is dereferenced
            // below.
            ASSERT_NE(holder, atlases.end()) << atlasNames << " lacks " << name;
            if (!clip)
                continue;
            // The baker stores frames that are alike only once.
            std::set<std::pair<double, double>> different;
            // Frames stored once share a place in the atlas, so the distinct corners count the
            // distinct pictures. A clip with frames at (0,0), (64,0) and (0,0) has three frames
            // but only two pictures, and would fail.
            for (const Texture& frame : holder->getTextures(name))
                different.emplace(frame.region.x, frame.region.y);
            EXPECT_GE(different.size(), 3U) << name;
        }
    }
}

TEST(Assets, TheTextFontsHoldEveryCharacterOfTheGamesTexts) {
    Harness app;
    for (const char* style : {Fonts::kIndicator, Fonts::kClarendon, Fonts::kGold, Fonts::kVerdana}) {
        const auto font = app.stage().font(style);
        // Runs through the 95 printable ASCII characters, from the blank to the tilde, both
        // included.
        for (char32_t code = U' '; code <= U'~'; ++code)
            EXPECT_TRUE(font->hasGlyph(code)) << style << " " << static_cast<char>(code);
        // The typographic apostrophe and the multiplication sign lie outside ASCII and so outside
        // the loop.
        EXPECT_TRUE(font->hasGlyph(U'’') && font->hasGlyph(U'×')) << style;
    }
    // Only digits are demanded of this font.
    for (char32_t code = U'0'; code <= U'9'; ++code)
        EXPECT_TRUE(app.stage().font(Fonts::kAvalanche)->hasGlyph(code));
}

TEST(Assets, TheWholeAppIsBuiltWithNothingMissing) {
    // Each layout gets an app of its own, so the log read at the end belongs to that layout alone.
    for (const HarnessOptions& options : {largeLayout(), largeLayout(Device::Ios), mobileLayout()}) {
        Harness app(options);
        ASSERT_TRUE(app.enterGame());
        // A win is played to its end before the log is read, so that pictures first needed during
        // play are covered too.
        ASSERT_TRUE(spinFor(app, "DINO X 5") && playToRest(app));
        EXPECT_EQ(app.logged("missing"), std::vector<std::string>{});
    }
}

} // namespace

} // namespace gw
