// Meters the sounds as the game holds them, after encoding.
#include "bake/core/Xml.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Vorbis.h"
#include "platform/runtime/EmbeddedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace gw::bake {
namespace {

// Every sound, in a group with the loudness that its role allows.
struct Role {
    // Both bounds are inclusive. The names are separated by single blanks and carry no folder,
    // which namesOf adds.
    double quietest, loudest;
    const char *base, *game;
};
constexpr Role kRoles[] = {
    // Music and fanfares.
    {-20.5, -16, "risk_congratulations risk_win get_achievement bonus_symbol_reel_5 collect_4",
     "freegamesLoop bonusloop win_music wild_2 volcanoIntro volcanohold volcanoBW bonusintro bonusend "
     "bonusmaxprize winnextlevel bonus_next_level"},
    // Calls, voices and effects.
    {-26.5, -17.5,
     "collect_1 collect_2 collect_3 collect_end risk_lose red_black_cards_loop additional_spin resto_cashout "
     "bonus_symbol_reel_1 bonus_symbol_reel_2 bonus_symbol_reel_3 bonus_symbol_reel_4",
     "arrow_bang arrow_stop arrow arrow_trrr energia_collect energia_collect_end vincita_collect "
     "vincita_collect_end resto_cashout wild_1 Dinosaur Mammoth Pitcherplant Rock Skull Allletters bonusboom "
     "boxdown1 boxdown2 bonusboy1 bonusboy2 bonusgirl1 bonusgirl2 boysad girlsad betmax selectv"},
    // Clicks, and what is heard all the time.
    {-32, -24, "reel_stop_mono spin_m red_black_button",
     "main_spin add_spin_empy_reel bet_50 bet_100 bet_150 bet_200 bonusgrayprize"}};

// Spelt as namesOf returns them. A sound in this set is judged at its seam, any other by its
// silent first and last frames.
const std::set<std::string> kLoops = {
    "base/collect_1",       "base/collect_2",       "base/collect_3",
    "base/collect_4",       "game/freegamesLoop",   "game/bonusloop",
    "game/energia_collect", "game/vincita_collect", "base/red_black_cards_loop"};

std::string bytesOf(const std::string& path) {
    const auto file = embeddedFile(path);
    return {file.begin(), file.end()};
}

Audio hear(const std::string& name) {
    return decodeVorbis(bytesOf("sounds/" + name + ".ogg"));
}

std::vector<std::string> namesOf(const Role& role) {
    std::vector<std::string> names;
    for (const std::string& name : split(role.base, " "))
        names.push_back("base/" + name);
    for (const std::string& name : split(role.game, " "))
        names.push_back("game/" + name);
    return names;
}

// A click is a sharp corner in the wave. The loop's start follows its end.
float cornerAt(const Audio& audio, size_t frame) {
    // Indices past the last sample wrap to the first, which lets a frame at the end read on into
    // the loop's start. The frame must be at least 1, as the subtraction below is unsigned.
    const auto at = [&](size_t i) { return audio.samples[i % audio.samples.size()]; };
    // Two channels are interleaved: frame 10 has its samples at 20 and 21, and its neighbours in
    // time lie two places away.
    const size_t i = frame * 2;
    // The second difference of three successive samples, the larger of both channels. A straight
    // run of 0.1, 0.2, 0.3 gives 0, while a peak of 0.1, 0.2, 0.1 gives 0.2.
    return std::max(std::abs(at(i - 2) - 2 * at(i) + at(i + 2)),
                    std::abs(at(i - 1) - 2 * at(i + 1) + at(i + 3)));
}

// The seam is no sharper than the music just before it, give or take the encoder's noise.
void expectSeamless(const Audio& audio) {
    constexpr float kEncoderNoise = 0.005F;
    const size_t end = audio.frames();
    float usual = 0;
    // Covers the last hundredth of a second but stops short of the seam, so no wrapped sample can
    // raise the usual level. The audio has to be longer than that.
    for (size_t frame = end - framesIn(0.01); frame < end - 2; ++frame)
        usual = std::max(usual, cornerAt(audio, frame));
    // Frame end - 1 has its next neighbour at the start, and frame end, which wraps to the first,
    // has its previous one at the end. Both corners therefore span the seam.
    EXPECT_LT(std::max(cornerAt(audio, end - 1), cornerAt(audio, end)), usual + kEncoderNoise);
}

void expectSilentEnds(const Audio& audio) {
    constexpr float kSilence = 0.003F; // -50 dB
    // The first and the last frame, in both channels.
    for (const size_t i : {size_t{0}, size_t{1}, audio.samples.size() - 2, audio.samples.size() - 1})
        EXPECT_LT(std::abs(audio.samples[i]), kSilence) << "sample " << i;
}

// The octave around which the melody's energy lies, the bass and drums aside.
double registerOf(const Audio& audio) {
    double sum = 0, weight = 0;
    // Seven bands half an octave apart, from 220 Hz up to 1760 Hz, each with a fresh filter that
    // remembers nothing of the band before.
    for (double octave = 0; octave <= 3; octave += 0.5) {
        Filter band;
        band.tune(220 * std::exp2(octave), 3);
        // Steps by two to hear the first channel alone.
        for (size_t i = 0; i < audio.samples.size(); i += 2) {
            const double sample = band.pass(audio.samples[i]).band;
            sum += sample * sample * octave;
            weight += sample * sample;
        }
    }
    // The mean octave weighted by energy: equal energy at octaves 1 and 2 gives 1.5. Pure silence
    // gives 0/0, a NaN, and a comparison with that fails the test.
    return sum / weight;
}

TEST(Sounds, EachIsItsOwnCleanAndAsLoudAsItsRole) {
    pugi::xml_document index;
    ASSERT_TRUE(index.load_string(bytesOf("sounds/index.xml").c_str()));
    std::map<std::string, double> lengths;
    for (const pugi::xml_node sound : index.child("sounds"))
        lengths[sound.attribute("file").value()] = sound.attribute("seconds").as_double();

    std::set<std::string> distinct;
    for (const Role& role : kRoles) {
        for (const std::string& name : namesOf(role)) {
            SCOPED_TRACE(name);
            const std::string path = "sounds/" + name + ".ogg";
            // Must come before the lengths[path] below, which would add an entry for an unknown
            // path and distort the final count.
            ASSERT_TRUE(lengths.contains(path));
            // The insertion fails when another name already brought the same bytes.
            EXPECT_TRUE(distinct.insert(bytesOf(path)).second);
            const Audio audio = hear(name);
            EXPECT_NEAR(static_cast<double>(audio.frames()) / kSampleRate, lengths[path], 0.001);
            const double loudness = audio.loudness();
            EXPECT_GE(loudness, role.quietest);
            EXPECT_LE(loudness, role.loudest);
            EXPECT_LE(audio.truePeak(), -1);
            (kLoops.contains(name) ? expectSeamless : expectSilentEnds)(audio);
        }
    }
    // Each name was found in the index and each added new bytes, so equal sizes mean that no
    // indexed sound was left out of the roles.
    EXPECT_EQ(distinct.size(), lengths.size()) << "a sound has no role";
}

TEST(Sounds, VolcanoStopsAndCountUpsClimb) {
    for (const auto& [series, count] : {std::pair{"base/bonus_symbol_reel_", 5}, {"base/collect_", 4}}) {
        for (int step = 2; step <= count; ++step) {
            const std::string name = series + std::to_string(step);
            const Audio lower = hear(series + std::to_string(step - 1)), higher = hear(name);
            EXPECT_GT(higher.loudness(), lower.loudness() + 0.5) << name;
            // A twelfth of an octave is one semitone, so each step has to climb by more than that
            // over the one before.
            EXPECT_GT(registerOf(higher), registerOf(lower) + 1.0 / 12) << name;
        }
    }
}

TEST(Sounds, ThoseThatTheGameWaitsForOrRepeatsAreBrief) {
    const std::pair<const char*, double> longest[] = {
        {"game/boxdown2", 1.2},      {"base/risk_congratulations", 3.5},
        {"base/additional_spin", 2}, {"game/main_spin", 0.6},
        {"base/spin_m", 0.6},        {"base/reel_stop_mono", 0.25}};
    for (const auto& [name, seconds] : longest)
        EXPECT_LE(hear(name).frames(), framesIn(seconds)) << name;
}

} // namespace
} // namespace gw::bake
