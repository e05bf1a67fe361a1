/*
 * Checks the asset bake from source to finished file. Each test writes small drawings, texts or
 * fonts below a temporary folder, bakes them, and reads back the XML descriptions or the decoded
 * texture. The list that a bake returns names the outputs it rewrote, which is how the tests see
 * what was left as it was. The cache lies in the same folder, so it carries over from one bake to
 * the next within a test and is gone before the next test starts.
 */
#include "bake/Build.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bytes.h"
#include "bake/core/Xml.h"

#include <astcenc.h>
#include <gmock/gmock.h>

#include <unistd.h>

// fontconfig and pango keep their font lists until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

namespace gw::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Colours are written as alpha, red, green, blue from the top byte down, the order that texel
// returns.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
constexpr const char* kFilled = "<rect width='40' height='20' fill='red'/>";

class Bake : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root_); }

    // Every drawing is 40 by 20 units; the density among the attributes sets how many texels a
    // unit gets.
    void writeSvg(const std::string& path, const std::string& content, const std::string& attributes = "") {
        writeFile(root_ / "assets" / path,
                  fmt::format("<svg viewBox='0 0 40 20' {}>{}</svg>", attributes, content));
    }

    // The cache object is new at each call but its folder is not, so a second call meets what the
    // first one stored.
    std::vector<std::string> bake() { return bakeAssets(root_ / "assets", out_, Cache(root_ / "cache")); }

    // The values of some attributes of the element at `xpath` in a baked description.
    std::string facts(const std::string& file, const std::string& xpath, std::string_view attributes) {
        const pugi::xml_document document = loadXml(out_ / file);
        // An element or attribute that is not there reads as an empty text instead of failing, so
        // comparing with "" checks that a picture does not exist.
        const pugi::xml_node element = document.select_node(xpath.c_str()).node();
        std::string values;
        for (const std::string& name : split(attributes, " "))
            values += fmt::format("{}{}", values.empty() ? "" : " ", element.attribute(name.c_str()).value());
        return values;
    }

    std::string picture(const std::string& atlas, const std::string& name, std::string_view attributes) {
        return facts(atlas + ".xml", "//picture[@name='" + name + "']", attributes);
    }

    // A texel of the decoded texture, counted from the corner of a picture.
    uint32_t texel(const std::string& atlas, const std::string& name, int x, int y) {
        const std::string file = decompress(readFile(out_ / (atlas + ".astc.zst"))).value();
        const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
        // An ASTC file opens with 16 bytes: four of signature, three block sizes, then three image
        // sizes of three bytes each, lowest first. Two of the three bytes are read here, enough
        // for sides up to 65535; bytes 0 and 4 give 1024.
        const auto side = [&](int at) { return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8); };
        std::vector<uint32_t> pixels(size_t{side(7)} * side(10));
        void* slice = pixels.data();
        astcenc_image image = {side(7), side(10), 1, ASTCENC_TYPE_U8, &slice};
        astcenc_config config;
        astcenc_context* context = nullptr;
        astcenc_config_init(ASTCENC_PRF_LDR, bytes[4], bytes[5], 1, 0, ASTCENC_FLG_DECOMPRESS_ONLY, &config);
        astcenc_context_alloc(&config, 1, &context);
        // Blue comes first in memory, so on a little-endian machine the four bytes read as one
        // number with alpha on top: opaque red is the bytes 0, 0, 255, 255, or 0xFFFF0000.
        const astcenc_swizzle toArgb = {ASTCENC_SWZ_B, ASTCENC_SWZ_G, ASTCENC_SWZ_R, ASTCENC_SWZ_A};
        EXPECT_EQ(astcenc_decompress_image(context, bytes + 16, file.size() - 16, &image, &toArgb, 0),
                  ASTCENC_SUCCESS);
        astcenc_context_free(context);
        // The description tells where the picture lies in the texture. Negative or too large x and
        // y reach the texels around it, which the extrusion checks use.
        const std::vector<double> corner = parseNumbers(picture(atlas, name, "x y"));
        return pixels.at(static_cast<size_t>((corner.at(1) + y) * image.dim_x + corner.at(0) + x));
    }

    // The process id keeps test programs that run at the same time out of each other's files.
    const fs::path root_ = fs::temp_directory_path() / fmt::format("grottowhelm-bake-{}", getpid());
    const fs::path out_ = root_ / "out";
};

TEST_F(Bake, TrimsPicturesAndExtrudesTheEdgesThatItDidNotTrim) {
    writeSvg("art/main/dot.svg", "<rect x='10' y='4' width='6' height='8' fill='blue'/>", "gw:density='2'");
    writeSvg("art/main/wall.svg", kFilled, "gw:density='1.26'");
    writeSvg("art/main/cross.svg",
             "<rect x='2' y='3' width='36' height='8'/><rect x='16' width='8' height='20'/>",
             "gw:density='1'");
    bake();

    constexpr auto kPlacing = "width height offsetX offsetY frameWidth frameHeight opaque";
    // At density 2 the 6 by 8 rectangle covers 12 by 16 texels, and the clear border makes it 14
    // by 18. That border is half a unit wide, hence offsets of 10 - 0.5 and 4 - 0.5.
    EXPECT_EQ(picture("main", "dot", kPlacing), "14 18 9.5 3.5 40 20 false"); // with a clear texel around
    EXPECT_EQ(texel("main", "dot", 0, 0), 0u);
    EXPECT_EQ(texel("main", "dot", 1, 1), kBlue);
    // The largest rectangle of the trimmed texels whose compressed blocks are all opaque: blocks start a
    // texel before the trimmed part, and here it is the cross's wider bar.
    constexpr auto kInside = "insideX insideY insideWidth insideHeight";
    // The blue texels run from 1 to 12 across and 1 to 16 down. Blocks of four that start at -1
    // fit whole from 3 to 10 and from 3 to 14, which is 8 by 12.
    EXPECT_EQ(picture("main", "dot", kInside), "3 3 8 12");
    // The wider bar fills texels 1 to 36 across and 3 to 10 down, so whole blocks reach from 3 to
    // 34 and from 3 to 10.
    EXPECT_EQ(picture("main", "cross", kInside), "3 3 32 8");
    // Sizes are rounded up: 40 and 20 units at 1.26 are 50.4 and 25.2 texels. Nothing was trimmed,
    // so there is no offset and no clear border.
    EXPECT_EQ(picture("main", "wall", kPlacing), "51 26 0 0 40 20 true");
    // Both points lie one texel outside the picture, at opposite corners. The edge colour is
    // repeated there, so smoothing at the border does not blend in something else.
    EXPECT_EQ(texel("main", "wall", -1, -1), kRed);
    EXPECT_EQ(texel("main", "wall", 51, 26), kRed);
}

TEST_F(Bake, MakesVariantsFromIncludes) {
    writeSvg("art/common/look.svg", "<style>.cold rect { fill: blue }</style>");
    writeSvg("art/common/bar.svg", "<gw:defaults x='0' size='1'/><xi:include href='look.svg'/>"
                                   "<rect x='${x}' width='${size}' height='20' fill='red'/>");
    writeSvg("art/main/bars.svg",
             "<gw:defaults size='10'/><gw:variant name='plain'/>"
             "<gw:variant name='wide' size='15' class='cold' atlas='other' scale='2'/>"
             "<gw:variant name='end' crop='22 0 4 20'/>"
             "<xi:include href='../common/bar.svg'/><xi:include href='../common/bar.svg' x='20'/>",
             "gw:density='1'");

    EXPECT_THAT(bake(), ElementsAre("main.astc.zst", "main.xml", "other.astc.zst", "other.xml"));
    // Once a drawing lists variants, no picture bears the name of the file itself.
    EXPECT_EQ(picture("main", "bars", "name"), "");
    // The including drawing's size of 10 wins over the default of 1 in the included one. The bars
    // cover 0 to 10 and 20 to 30, and a clear texel on the right gives 31.
    EXPECT_EQ(picture("main", "plain", "width"), "31");
    EXPECT_EQ(texel("main", "plain", 5, 5), kRed);
    // With size 15 the bars end at 35, doubled to 70, plus one clear texel; the frame doubles from
    // 40 to 80.
    EXPECT_EQ(picture("other", "wide", "width frameWidth"), "71 80");
    EXPECT_EQ(texel("other", "wide", 5, 5), kBlue);
    // The crop from 22 to 26 lies wholly inside the second bar, so no clear texel is left.
    EXPECT_EQ(picture("main", "end", "frameWidth opaque"), "4 true");
}

TEST_F(Bake, SamplesClipsAndStoresLikeFramesOnce) {
    writeSvg("art/main/blink.svg",
             "<gw:variant name='blink'/><gw:variant name='shut' at='.5'/><style>rect { fill: red }</style>"
             "<rect width='40' height='20'><set attributeName='fill' to='blue' begin='.5s' dur='.5s'/>"
             "<animateTransform attributeName='transform' type='scale' from='0' to='1' begin='1.5s' "
             "dur='1s'/></rect>",
             "gw:frames='4' gw:fps='2'");
    bake();

    // Four frames at two a second are taken at 0, 0.5, 1 and 1.5 seconds. The blue lasts from 0.5
    // up to 1, so the third frame is red again and shares the first one's place in the texture.
    // The fourth falls where the scale is still 0 and comes out clear.
    EXPECT_EQ(texel("main", "blink_01", 5, 5), kRed);
    EXPECT_EQ(texel("main", "blink_02", 5, 5), kBlue);
    EXPECT_EQ(picture("main", "blink_03", "x y"), picture("main", "blink_01", "x y"));
    EXPECT_EQ(texel("main", "blink_04", 0, 0), 0u);
    EXPECT_EQ(texel("main", "shut", 5, 5), kBlue);
}

TEST_F(Bake, NamesTheBrokenSource) {
    writeSvg("art/common/loop.svg", "<xi:include href='loop.svg'/>");
    writeSvg("art/main/taken.svg", kFilled);
    const std::pair<const char*, const char*> cases[] = {
        {"\n<g>", "line 2"},
        {"<rect fill='url(#nothing)'/>", "#nothing"},
        {"<rect x='${unknown}'/>", "${unknown}"},
        {"<xi:include href='../common/absent.svg'/>", "absent.svg"},
        {"<xi:include href='../common/loop.svg'/>", "includes itself"},
        {"<gw:variant name='taken'/>", "taken.svg"},
    };
    for (const auto& test : cases) {
        writeSvg("art/main/broken.svg", test.first);
        EXPECT_THAT([&] { bake(); },
                    ThrowsMessage<BakeError>(AllOf(HasSubstr("broken.svg"), HasSubstr(test.second))));
    }
}

TEST_F(Bake, RewritesOnlyWhatChanged) {
    const auto writePaint = [&](const char* colour) {
        writeSvg("art/common/paint.svg", fmt::format("<style>rect {{ fill: {} }}</style>", colour));
    };
    writePaint("red");
    writeSvg("art/main/painted.svg",
             "<xi:include href='../common/paint.svg'/><rect width='40' height='20'/>");
    writeSvg("art/other/plain.svg", kFilled);
    writeFile(root_ / "assets/data/table.txt", "1 2 3");
    bake();
    EXPECT_EQ(readFile(out_ / "data/table.txt"), "1 2 3");

    const auto manifestTime = fs::last_write_time(out_ / "manifest.inc");
    const std::string manifest = readFile(out_ / "manifest.inc");
    // Shortening each entry by a byte forces the work to be done again. The result equals what is
    // already there, so nothing is listed and the manifest keeps its time.
    for (const fs::path& entry : filesBelow(root_ / "cache"))
        fs::resize_file(entry, fs::file_size(entry) - 1); // a damaged cache costs time, nothing else
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(fs::last_write_time(out_ / "manifest.inc"), manifestTime);

    writePaint("blue");
    // A new colour alters the texels but no position or size, so the description stays, and the
    // other atlas does not use the paint at all. The manifest changes although the file names are
    // the same.
    EXPECT_THAT(bake(), ElementsAre("main.astc.zst"));
    EXPECT_NE(readFile(out_ / "manifest.inc"), manifest);

    // This was the atlas's only drawing, so its outputs have to go as well.
    fs::remove(root_ / "assets/art/other/plain.svg");
    bake();
    EXPECT_FALSE(fs::exists(out_ / "other.xml"));
}

// A bake deletes outputs that have lost their source, so it must refuse a folder holding a file
// that it did not make, and do so before touching it.
TEST_F(Bake, LeavesAFolderOfOtherFilesAlone) {
    writeFile(out_ / "letter.txt", "precious");
    EXPECT_THROW(bake(), BakeError);
    EXPECT_TRUE(fs::exists(out_ / "letter.txt"));
}

TEST_F(Bake, FontsHaveKerningTabularDigitsAndCentredCapitals) {
    const auto writeFont = [&](const char* typeface) {
        writeFile(root_ / "assets/fonts/Plain.svg",
                  fmt::format("<svg viewBox='-20 -20 140 140' gw:typeface='{}' gw:size='50' gw:em='75'"
                              " gw:characters='AHV18'><path d='${{glyph}}'/></svg>",
                              typeface));
    };
    const auto number = [&](const std::string& xpath, const char* attribute) {
        return parseNumber(facts("fonts/Plain.xml", xpath, attribute));
    };
    writeFont("Yanone Kaffeesatz:style=Bold");
    bake();
    // The codes are those of the characters: 65 and 86 are A and V, which move closer together; 49
    // and 56 are the digits 1 and 8, which must be equally wide.
    EXPECT_LT(number("//kerning[@first=65][@second=86]", "amount"), 0);
    EXPECT_EQ(number("//glyph[@code=49]", "advance"), number("//glyph[@code=56]", "advance"));
    // The middle of the capital H has to lie at half the size of 50, give or take 1.
    EXPECT_NEAR(number("//glyph[@code=72]", "offsetY") + number("//glyph[@code=72]", "height") / 2, 25, 1);

    writeFont("No Such Face");
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<BakeError>(HasSubstr("not installed")));
}

} // namespace
} // namespace gw::bake
