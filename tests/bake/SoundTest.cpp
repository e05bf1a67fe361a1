/*
 * Checks scores from their text to the sound that is heard. The Score test reads the notes
 * straight from the parser, while the SoundBake tests bake a score into a temporary folder, decode
 * the result and measure the level of single frequencies. Those measurements therefore include
 * mixing, limiting and lossy coding, which is why they allow a margin.
 */
#include "bake/Build.h"
#include "bake/core/BakeError.h"
#include "bake/core/Xml.h"
#include "bake/sound/Score.h"
#include "bake/sound/Vorbis.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>
#include <unistd.h>

namespace gw::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The plain sine gives measurements one clear frequency. With a gate of 1 a note fills its step,
// so the expected lengths are whole steps.
constexpr const char* kBand = "instrument tone wave=sine gate=1\n"
                              "instrument flute program=75\n"
                              "phrase pair: C4 D4\n";

// Each note of a one-line score as "start length key velocity".
std::vector<std::string> notesOf(const std::string& line) {
    Score score;
    score.read(kBand);
    // At tempo 60 a beat lasts one second, so with steps=1 the starts and lengths are simply step
    // numbers.
    score.read("sound length=20 tempo=60\n" + line);
    std::vector<std::string> notes;
    for (const Note& note : score.tracks().at(0).notes)
        notes.push_back(fmt::format("{:g} {:g} {} {:g}", note.start, note.length, note.key, note.velocity));
    return notes;
}

// The level of one frequency in one channel, in decibels, over a tenth of a second.
double levelOf(const Audio& audio, double hertz, double from, size_t channel = 0) {
    // Correlates the samples with a turning unit vector at the wanted frequency. The sum is not
    // scaled to the number of frames, so only differences between two levels mean anything.
    std::complex<double> sum;
    const size_t frames = framesIn(0.1);
    for (size_t i = 0; i < frames; ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i);
        // The window fades the stretch in and out, so a strong tone nearby, such as 440 beside
        // 523.25, hardly leaks into the result.
        const double window = 1 - std::cos(angle / static_cast<double>(frames));
        sum += std::polar(window, angle * hertz / kSampleRate) *
               double{audio.samples.at((framesIn(from) + i) * 2 + channel)};
    }
    // The small addend keeps the logarithm finite: complete silence gives -180.
    return 20 * std::log10(std::abs(sum) + 1e-9);
}

class SoundBake : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root_); }

    // The score and the band are rewritten at each call, but the cache stays, so repeated bakes
    // within a test build on each other.
    std::vector<std::string> bake(const std::string& score, const std::string& band = kBand) {
        writeFile(root_ / "assets/sounds/band.txt", band);
        writeFile(root_ / "assets/sounds/game/probe.score", score);
        return bakeAssets(root_ / "assets", root_ / "out", Cache(root_ / "cache"));
    }

    Audio hear(const std::string& score) {
        bake(score);
        return decodeVorbis(readFile(root_ / "out/sounds/game/probe.ogg"));
    }

    const fs::path root_ = fs::temp_directory_path() / fmt::format("gw-sound-test-{}", getpid());
};

TEST(Score, PatternsSpellNotes) {
    // The accent raises 100 to 125 and the dash holds the note for a second step. The question
    // mark softens both notes of the chord to 68.
    EXPECT_THAT(notesOf("tone steps=1 velocity=100: A4! - . C4+G4? # a comment"),
                ElementsAre("0 2 69 125", "3 1 60 68", "3 1 67 68"));
    // The velocity climbs evenly over all six steps, and the rest uses up its share: 10, 20, a
    // silent 30, then 40, 50 and 60.
    EXPECT_THAT(notesOf("tone steps=1 velocity=10,60: $pair . |\n    ((E4)*3 |)*1"),
                ElementsAre("0 1 60 10", "1 1 62 20", "3 1 64 40", "4 1 64 50", "5 1 64 60"));
    // A shift moves along the notes of the scale, not by semitones: C, D, E is two up from C, and
    // G, A, C two up from G. Swing divides the second that two steps share into 0.75 and 0.25.
    EXPECT_THAT(notesOf("tone steps=2 swing=0.5 at=1 shift=2: G4 C4"),
                ElementsAre("1 0.75 72 96", "1.75 0.25 64 96"));
    // A track without a pattern is one note.
    EXPECT_THAT(notesOf("flute key=82 for=3"), ElementsAre("0 3 82 96"));
}

TEST_F(SoundBake, ABrokenSourceIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"harp: C4", "line 2: there is no instrument \"harp\""},
        {"tone: F4", "not a note of the scale"},
        {"tone: - C4", "not a note of the scale"},
        {"tone: C4 . | C4 . . | C4 .", "bar 2 has 3 steps, not 2"},
        {"tone: (C4 D4", "not closed"},
        {"tone: $lost", "no phrase $lost"},
        {"tone: . .", "no notes"},
        {"tone colour=3", "no setting \"colour\""},
        {"tone pan=2", "pan must be from -1 to 1"},
        {"tone decay=1,2", "takes one number"},
        {"tone at=1", "after the sound's end"},
        {"tone program=3", "either a program or a wave"},
        {"tone wave=square", "track 1: there is no wave"},
        {"tone vowels=ax", "no vowel \"x\""},
        {"tone amp=0", "silent"},
        {"flute bank=99", "no program 75 in bank 99"},
        {"sound length=1 loop=4\ntone", "either a length or a loop"},
        {"", "no tracks"}};
    for (const auto& broken : cases)
        EXPECT_THAT([&] { bake("sound length=1\n" + broken.first); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("probe.score"), HasSubstr(broken.second))));
    EXPECT_THAT([&] { bake("sound length=1\ntone", "instrument tone wave"); },
                ThrowsMessage<BakeError>(HasSubstr("band.txt: line 1")));
}

TEST_F(SoundBake, BothKindsOfInstrumentPlayInTuneAndBend) {
    for (const std::string instrument : {"tone", "flute"}) {
        const Audio audio = hear("sound length=2\n" + instrument + " for=1.8 bend=0,0,3,3 pan=-0.6: A4");
        // The bend's four points spread over 1.8 seconds: level until 0.6, rising until 1.2, then
        // steady. Three semitones above 440 are 523.25, so each moment has one clear winner.
        EXPECT_GT(levelOf(audio, 440, 0.3), levelOf(audio, 523.25, 0.3) + 20) << instrument;
        EXPECT_GT(levelOf(audio, 523.25, 1.3), levelOf(audio, 440, 1.3) + 20) << instrument;
        // Powers in the ratio of 1.6 to 0.4 are four to one, which is 6 decibels.
        EXPECT_NEAR(levelOf(audio, 440, 0.3, 0) - levelOf(audio, 440, 0.3, 1), 6, 1.5) << instrument;
    }
}

TEST_F(SoundBake, TracksAreBalancedByMeterWhateverTheirVelocity) {
    const Audio audio = hear("sound length=1\ntone for=1 velocity=20: E4\ntone for=1 level=-10: A4");
    // The first track is played far more softly, yet only the level setting of the second may show
    // in the difference.
    EXPECT_NEAR(levelOf(audio, 329.63, 0.3) - levelOf(audio, 440, 0.3), 10, 0.5);
}

TEST_F(SoundBake, ASpikySoundIsLimitedAndStillReachesItsLoudness) {
    const Audio audio =
        hear("sound length=1 loudness=-14\ntone for=1\ntone wave=crackle hz=30 for=1 level=-6");
    // Both checks are needed: turning the whole sound down would tame the peaks but lose the
    // loudness.
    EXPECT_NEAR(audio.loudness(), -14, 0.5);
    EXPECT_LE(audio.truePeak(), -1);
}

TEST_F(SoundBake, ALoopsTailIsHeardAtItsStart) {
    const Audio audio = hear("sound loop=2 tempo=120\ntone at=0.8 for=0.5: A4");
    // Two beats at tempo 120 last one second. The note sounds from 0.8 to 1.3, so its last 0.3
    // seconds are laid over the beginning, and the middle stays silent.
    EXPECT_EQ(audio.frames(), framesIn(1));
    EXPECT_NEAR(levelOf(audio, 440, 0.1), levelOf(audio, 440, 0.85), 0.5);
    EXPECT_LT(levelOf(audio, 440, 0.5), levelOf(audio, 440, 0.85) - 40);
    const pugi::xml_document index = loadXml(root_ / "out/sounds/index.xml");
    EXPECT_EQ(index.select_node("//sound[@file='sounds/game/probe.ogg']/@seconds").attribute().as_double(),
              1);
}

TEST_F(SoundBake, TheSameSourcesGiveTheSameBytesAndTheBandIsOneOfThem) {
    const std::string score = "sound length=0.5 room=0.3\nflute: $pair\ntone wave=noise";
    bake(score);
    // Without the cache everything is computed anew, so an empty list proves that even noise and
    // room come out the same, byte for byte.
    fs::remove_all(root_ / "cache");
    EXPECT_THAT(bake(score), IsEmpty());
    // The score itself is unchanged, but it plays the phrase that the longer band defines again.
    EXPECT_THAT(bake(score, std::string(kBand) + "phrase pair: E4 G4"), ElementsAre("sounds/game/probe.ogg"));
}

} // namespace
} // namespace gw::bake
