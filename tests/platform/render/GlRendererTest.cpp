/*
 * Draws small lists of quads into an offscreen window, reads the pixels back and compares them
 * with colours worked out by hand. Most pictures are red above and blue below, so a page that is
 * upside down, half uploaded or mixed up with another shows at once. The first tests cover
 * blending, tinting and clipping; the later ones feed packed pages to the renderer in budgets,
 * with a thread of its own doing the copying where it can. Those count calls, shares and leftover
 * budgets, then drop pages, contexts or the window midway and check that what is drawn afterwards
 * is still whole.
 */
#include "platform/render/GlRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/runtime/Window.h"

#include <astcenc.h>
#include <gmock/gmock.h>
#include <thread>
#include <zstd.h>

namespace gw {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr int kSide = 32;
constexpr Rect kWhole{0, 0, kSide, kSide};

// Rows are stored from the top, four bytes a pixel: in a picture 32 wide, (4, 28) is pixel 900 and
// starts at byte 3600. Alpha is left out, and the channels become ints so that the matcher can
// subtract from 0 without wrapping.
std::array<int, 3> rgbAt(const Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = &bitmap.rgba.at(static_cast<std::size_t>(y * bitmap.width + x) * 4);
    return {pixel[0], pixel[1], pixel[2]};
}

// Allows each channel to be off by two, as drivers round blends and compressed texels differently.
auto isRgb(int red, int green, int blue) {
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2));
    };
    return testing::ElementsAre(near(red), near(green), near(blue));
}

/// Red above, blue below.
Bitmap twoHalves(int width, int height) {
    Bitmap bitmap{width, height, {}};
    // Pixels are counted row by row, so the first half of them is the upper half of the rows: 300
    // of 600 for the tall page.
    for (int pixel = 0; pixel < width * height; ++pixel)
        for (const std::uint8_t channel : pixel < width * height / 2 ? kRed : kBlue)
            bitmap.rgba.push_back(channel);
    return bitmap;
}

// Builds a packed page as the renderer takes it: a header of 16 bytes, left zero, then the ASTC
// blocks, all compressed with zstd. The bitmap is taken by value because the encoder wants a
// pointer to data that is not const.
std::vector<unsigned char> packAstc(Bitmap bitmap) {
    constexpr std::size_t kHeader = 16;
    astcenc_config config{};
    astcenc_context* context = nullptr;
    astcenc_config_init(ASTCENC_PRF_LDR, 4, 4, 1, ASTCENC_PRE_FASTEST, 0, &config);
    astcenc_context_alloc(&config, 1, &context);
    void* slice = bitmap.rgba.data();
    astcenc_image image{static_cast<unsigned>(bitmap.width), static_cast<unsigned>(bitmap.height), 1,
                        ASTCENC_TYPE_U8, &slice};
    const astcenc_swizzle swizzle{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};
    // A block of 4 by 4 texels takes 16 bytes, so the blocks need one byte a texel, a quarter of
    // the RGBA size. This holds only while both sides are multiples of four: 8 by 600 gives 300
    // blocks, or 4800 bytes.
    std::vector<std::uint8_t> file(kHeader + bitmap.rgba.size() / 4);
    astcenc_compress_image(context, &image, &swizzle, &file[kHeader], file.size() - kHeader, 0);
    astcenc_context_free(context);

    // The buffer starts at the largest size the result could have and is then cut to what was
    // written. The tests for damage rely on this, since they drop the last byte of the real
    // stream.
    std::vector<unsigned char> packed(ZSTD_compressBound(file.size()));
    packed.resize(ZSTD_compress(packed.data(), packed.size(), file.data(), file.size(), 1));
    return packed;
}

class GlRendererTest : public testing::Test {
protected:
    GlRendererTest() { list.reset(kSide, kSide); }

    void add(const Rect& area, Rgba color, const DrawState& state = {}) {
        // The corners go in the order top left, top right, bottom left, bottom right, and u and v
        // run from 0 to 1, so a quad shows its whole page.
        const auto corner = [&](float u, float v) {
            return Vertex{static_cast<float>(area.x + u * area.width),
                          static_cast<float>(area.y + v * area.height), u, v, color};
        };
        list.addQuad(state, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
    }

    /// The window's picture. A driver may take another path to a capture, which has to agree.
    Bitmap drawn() {
        renderer.draw(list, kWhole);
        // The window is read before the capture is drawn, so the two pictures come from separate
        // passes over the same list. The comparison also fails if their sizes differ.
        Bitmap shot = renderer.readWindow();
        const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
        const Bitmap captured = renderer.capture(list);
        EXPECT_TRUE(std::equal(shot.rgba.begin(), shot.rgba.end(), captured.rgba.begin(), captured.rgba.end(),
                               close));
        return shot;
    }

    // The order of these members matters. The renderer is bound from the window above it, and
    // `halves` is destroyed before the window, while the renderer that holds its texture still
    // exists.
    Window window{Window::Kind::Offscreen, kSide, kSide};
    GlRenderer& renderer = window.renderer();
    const TexturePage halves{8, 8, [] { return twoHalves(8, 8); }};
    DrawList list;
};

TEST_F(GlRendererTest, BlendsPremultipliedAndAdditiveColourButNotOpaqueBatches) {
    add(kWhole, {0, 0, 200, 255});
    add({0, 0, 8, 8}, {128, 0, 0, 128});
    add({8, 0, 8, 8}, {100, 0, 30, 0});
    add({16, 0, 8, 8}, {0, 100, 0, 100}, {.opaque = true});
    const Bitmap shot = drawn();

    // Colours are premultiplied: what lies beneath keeps 1 - 128/255 of its 200, about 100, and
    // the red is added as it is. With alpha 0, as in the next quad, nothing beneath is dimmed and
    // 30 + 200 gives 230.
    EXPECT_THAT(rgbAt(shot, 4, 4), isRgb(128, 0, 100));
    EXPECT_THAT(rgbAt(shot, 12, 4), isRgb(100, 0, 230));
    // Drawn as opaque, the quad replaces the blue in spite of its alpha of 100. Blended, it would
    // have let about 122 of the blue through.
    EXPECT_THAT(rgbAt(shot, 20, 4), isRgb(0, 100, 0));
    EXPECT_THAT(rgbAt(shot, 4, 28), isRgb(0, 0, 200));
    // The first three quads share one state and go out as one call; the opaque one needs a second.
    EXPECT_EQ(renderer.drawCalls(), 2);
}

TEST_F(GlRendererTest, FadesAndAddsPicturesWithoutWrappingRound) {
    add(kWhole, {200, 100, 0, 255});
    add({0, 0, 16, kSide}, {128, 128, 128, 128}, {.page = &halves});
    add({16, 0, 16, kSide}, {255, 255, 255, 0}, {.page = &halves});
    const Bitmap shot = drawn();

    EXPECT_THAT(rgbAt(shot, 4, 28), isRgb(100, 50, 128));
    // 200 + 255 has to stop at 255 and not wrap round to a dark red.
    EXPECT_THAT(rgbAt(shot, 20, 4), isRgb(255, 100, 0));
    EXPECT_THAT(rgbAt(shot, 20, 28), isRgb(200, 100, 255));
}

TEST_F(GlRendererTest, TintsAndGreysPicturesAndPlainColour) {
    add({0, 0, 8, kSide}, {128, 255, 64, 255}, {.page = &halves});
    add({8, 0, 8, kSide}, kOpaqueWhite, {.page = &halves, .greyed = true});
    add({16, 0, 8, kSide}, {0, 255, 0, 255}, {.greyed = true});
    const Bitmap shot = drawn();

    EXPECT_THAT(rgbAt(shot, 4, 4), isRgb(128, 0, 0));
    EXPECT_THAT(rgbAt(shot, 4, 28), isRgb(0, 0, 64));
    // Grey is 0.299 red + 0.587 green + 0.114 blue, so full red gives 76, full blue 29 and full
    // green 150.
    EXPECT_THAT(rgbAt(shot, 12, 4), isRgb(76, 76, 76));
    EXPECT_THAT(rgbAt(shot, 12, 28), isRgb(29, 29, 29));
    EXPECT_THAT(rgbAt(shot, 20, 4), isRgb(150, 150, 150));
}

TEST_F(GlRendererTest, TintsAPictureFromWithinAPage) {
    // Only quads that keep clear of the page's edges take the fast path of llvmpipe.
    constexpr Rgba kTint{200, 255, 255, 255};
    // v runs only from 0.1 to 0.4, within the red half, so the middle is pure red and the tint
    // brings it to 200.
    list.addQuad({.page = &halves},
                 {Vertex{0, 0, 0.2F, 0.1F, kTint}, Vertex{kSide, 0, 0.8F, 0.1F, kTint},
                  Vertex{0, kSide, 0.2F, 0.4F, kTint}, Vertex{kSide, kSide, 0.8F, 0.4F, kTint}});
    EXPECT_THAT(rgbAt(drawn(), 16, 16), isRgb(200, 0, 0));
}

TEST_F(GlRendererTest, ClipsToThePixelInAViewportAtTheTopLeft) {
    add(kWhole, kBlue);
    add(kWhole, kRed, {.scissor = Rect{4, 8, 8, 100}});
    renderer.draw(list, {0, 0, kSide / 2, kSide / 2});
    const Bitmap shot = renderer.readWindow();

    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inViewport = x < kSide / 2 && y < kSide / 2;
            // The viewport halves the list, so the scissor's 4, 8 and width 8 become 2, 4 and
            // width 4. It reaches far below the list, and there the viewport is what ends it.
            const bool inClip = inViewport && x >= 2 && x < 6 && y >= 4;
            ASSERT_THAT(rgbAt(shot, x, y), isRgb(inClip ? 255 : 0, 0, inViewport && !inClip ? 255 : 0))
                << x << ", " << y;
        }
    }
}

TEST_F(GlRendererTest, DrawsBakedTexturesInEveryFormatAndNothingForADamagedTexture) {
    // Taller than the bands in which it is decoded.
    const auto packed = packAstc(twoHalves(8, 600));
    for (const auto format : {TextureFormat::Astc, TextureFormat::Rgba, TextureFormat::Bgra}) {
        renderer.textureFormat = format;
        const TexturePage page(8, 600, packed);
        const TexturePage damaged(8, 600, std::span(packed).first(packed.size() - 1));
        // The list only points at its pages, and those of the last round are gone, so it is
        // emptied before anything is drawn again.
        list.reset(kSide, kSide);
        add(kWhole, kOpaqueWhite, {.page = &page});
        // The damaged page lies on top of the whole one, so anything it drew would hide the red
        // and blue expected below.
        add(kWhole, kOpaqueWhite, {.page = &damaged});
        const Bitmap shot = drawn();

        for (int y = 0; y < kSide; ++y)
            EXPECT_THAT(rgbAt(shot, 16, y), y < kSide / 2 ? isRgb(255, 0, 0) : isRgb(0, 0, 255)) << y;

        for (const TexturePage* again : {&page, &damaged}) {
            // Forgetting the texture makes prepare() start from the packed bytes again. The same
            // list must then give exactly the same pixels, with no tolerance.
            again->uploaded = nullptr;
            renderer.prepare(*again);
        }
        EXPECT_EQ(drawn().rgba, shot.rgba) << "decoded ahead";
    }
}

TEST_F(GlRendererTest, UploadsABakedPageInStepsAndDrawsItAsAWholeOne) {
    // Ten bands of texels; the blocks of ASTC go up in one. A budget smaller than a band takes it in parts.
    const auto packed = packAstc(twoHalves(8, 600));
    constexpr std::size_t kBand = std::size_t{8} * PageDecoder::kBandRows * 4;
    const struct {
        // 38 steps and not 40 for a quarter of a band, because the tenth band is not a full one.
        std::size_t budget;
        std::size_t steps;
    } budgets[] = {{kBand, 10}, {kBand * 2, 5}, {kBand / 4, 38}};
    for (const auto& [stepBudget, steps] : budgets)
        for (const auto format : {TextureFormat::Astc, TextureFormat::Rgba, TextureFormat::Bgra}) {
            SCOPED_TRACE(stepBudget);
            renderer.textureFormat = format;
            const TexturePage page(8, 600, packed);
            const TexturePage drawnEarly(8, 600, packed);
            std::vector<double> shares;
            // The limit of 50 turns a page that never finishes into a failed count instead of an
            // endless loop.
            while ((shares.empty() || shares.back() < 1) && shares.size() < 50) {
                std::size_t budget = stepBudget;
                shares.push_back(renderer.uploadSome(page, budget, true));
                if (shares.back() < 1) {
                    // uploadSome() takes what it uses out of the budget. While the page is
                    // unfinished the whole budget has to be spent, or the step was wasted.
                    EXPECT_EQ(budget, 0U);
                }
            }
            EXPECT_EQ(shares.size(), format == TextureFormat::Astc ? 1U : steps);
            // Finds the first share that is not greater than the one before it; there must be
            // none, so each call made progress.
            EXPECT_TRUE(std::ranges::adjacent_find(shares, std::greater_equal<>()) == shares.end());
            std::size_t budget = stepBudget;
            // Given one budget and not waited for, this page may still be incomplete when it is
            // drawn. Drawing then has to finish it.
            renderer.uploadSome(drawnEarly, budget, false);

            list.reset(kSide, kSide);
            add({0, 0, kSide / 2, kSide}, kOpaqueWhite, {.page = &page});
            add({kSide / 2, 0, kSide / 2, kSide}, kOpaqueWhite, {.page = &drawnEarly});
            const Bitmap shot = drawn();
            for (const int x : {8, 24})
                for (int y = 0; y < kSide; ++y)
                    EXPECT_THAT(rgbAt(shot, x, y), y < kSide / 2 ? isRgb(255, 0, 0) : isRgb(0, 0, 255))
                        << x << ", " << y;
        }
}

TEST_F(GlRendererTest, ADamagedPageUploadedInStepsEndsAtOnceAndDrawsNothing) {
    const auto packed = packAstc(twoHalves(8, 600));
    for (const auto format : {TextureFormat::Astc, TextureFormat::Rgba}) {
        renderer.textureFormat = format;
        const TexturePage damaged(8, 600, std::span(packed).first(packed.size() - 1));
        std::size_t budget = 1;
        // A page that cannot be decoded counts as finished even for a budget of one byte, so a
        // caller that loops until the share is 1 does not loop for ever.
        EXPECT_EQ(renderer.uploadSome(damaged, budget, true), 1);
        list.reset(kSide, kSide);
        add(kWhole, kOpaqueWhite, {.page = &damaged});
        EXPECT_THAT(rgbAt(drawn(), 16, 16), isRgb(0, 0, 0));
    }
}

TEST_F(GlRendererTest, APageWhoseBlocksFillTheDecodersRoomStillComesUpInSteps) {
    // More blocks than the decoder may hold ahead, at a byte a texel.
    constexpr int kSideOfBig = 2560;
    // Keeps the test to its purpose: if the limit grew past this page, the build would fail
    // instead of the test passing without trying anything.
    static_assert(std::size_t{kSideOfBig} * kSideOfBig > PageDecoder::kMostAhead);
    const auto packed = packAstc(twoHalves(kSideOfBig, kSideOfBig));
    renderer.textureFormat = TextureFormat::Rgba;
    const TexturePage page(kSideOfBig, kSideOfBig, packed);
    double share = 0;
    for (int call = 0; call < 100 && share < 1; ++call) {
        // As RGBA the page is 26,214,400 bytes, exactly 25 budgets of 1 MiB, so a hundred calls
        // leave ample room.
        std::size_t budget = std::size_t{1} << 20;
        share = renderer.uploadSome(page, budget, true);
    }
    EXPECT_EQ(share, 1);
}

/// A context that no other thread can take.
class UnusableContext : public SharedContext {
public:
    // The refusal makes the renderer copy on the caller's thread, just as it does when it is given
    // no way to share contexts.
    bool makeCurrent() override { return false; }
    void release() override {}
};

TEST_F(GlRendererTest, CopiesStreamedPagesOnAThreadOfItsOwnAfterTheSameCallsAsTheCallerWould) {
    // Ten bands, and budgets that end a call within a band, at its end, across bands and at the page's end.
    const auto packed = packAstc(twoHalves(8, 600));
    constexpr std::size_t kBand = std::size_t{8} * PageDecoder::kBandRows * 4;
    constexpr std::array kBudgets{kBand / 3, kBand, kBand * 5 / 2, SIZE_MAX};
    // The share after each call, and what was left of its budget.
    using Steps = std::vector<std::pair<double, std::size_t>>;
    const auto upload = [&](std::size_t stepBudget) {
        renderer.textureFormat = TextureFormat::Bgra;
        const TexturePage page(8, 600, packed);
        Steps steps;
        while ((steps.empty() || steps.back().first < 1) && steps.size() < 50) {
            std::size_t budget = stepBudget;
            // The list is braced, so the call is evaluated before `budget` is read, and the pair
            // holds what was left over.
            steps.emplace_back(renderer.uploadSome(page, budget, true), budget);
        }
        list.reset(kSide, kSide);
        add(kWhole, kOpaqueWhite, {.page = &page});
        const Bitmap shot = drawn();
        for (int y = 0; y < kSide; ++y)
            EXPECT_THAT(rgbAt(shot, 16, y), y < kSide / 2 ? isRgb(255, 0, 0) : isRgb(0, 0, 255)) << y;
        return steps;
    };

    std::vector<Steps> onAThread;
    for (const std::size_t budget : kBudgets)
        onAThread.push_back(upload(budget));
    ASSERT_TRUE(renderer.uploadsOnAThread());
    EXPECT_EQ(onAThread[1].size(), 10U) << "a band a call";

    const std::function<std::unique_ptr<SharedContext>()> fallbacks[] = {
        nullptr, [] { return std::make_unique<UnusableContext>(); }};
    for (const auto& fallback : fallbacks) {
        renderer.shareContexts(fallback);
        // Shares and leftovers must match exactly, so a caller cannot tell from them which thread
        // did the copying.
        for (std::size_t budget = 0; budget < kBudgets.size(); ++budget)
            EXPECT_EQ(upload(kBudgets.at(budget)), onAThread[budget]) << budget;
        EXPECT_FALSE(renderer.uploadsOnAThread());
    }
}

TEST_F(GlRendererTest, APageHalfUploadedWhenTheContextIsLostComesUpWholeInTheNewOne) {
    const auto packed = packAstc(twoHalves(8, 600));
    constexpr std::size_t kBand = std::size_t{8} * PageDecoder::kBandRows * 4;
    const TexturePage page(8, 600, packed);
    // With budgets still to be copied, and one being copied, as the context goes.
    for (int call = 0; call < 4; ++call) {
        std::size_t budget = kBand;
        // The first two calls wait for their copies and the last two do not, so work is still
        // outstanding when the context goes. Four bands of ten leave the page unfinished.
        ASSERT_LT(renderer.uploadSome(page, budget, call < 2), 1);
    }
    window.renewContext();
    renderer.textureFormat = TextureFormat::Bgra;
    int calls = 0;
    for (double share = 0; share < 1 && calls < 50; ++calls) {
        std::size_t budget = kBand;
        share = renderer.uploadSome(page, budget, true);
    }
    // Ten bands again, and not six: nothing copied in the lost context counts.
    EXPECT_EQ(calls, 10) << "begun again";
    EXPECT_TRUE(renderer.uploadsOnAThread());

    add(kWhole, kOpaqueWhite, {.page = &page});
    const Bitmap shot = drawn();
    for (int y = 0; y < kSide; ++y)
        EXPECT_THAT(rgbAt(shot, 16, y), y < kSide / 2 ? isRgb(255, 0, 0) : isRgb(0, 0, 255)) << y;
}

TEST_F(GlRendererTest, StoppedMidStreamTheCopyingThreadEndsAfterTheGrantInHandAndLeavesNoPageHalfDrawn) {
    // Long to decode, so that the grants behind it are still waiting when the thread is stopped.
    constexpr int kSideOfBig = 2560;
    const auto big = packAstc(twoHalves(kSideOfBig, kSideOfBig));
    const auto packed = packAstc(twoHalves(8, 600));
    constexpr std::size_t kBand = std::size_t{8} * PageDecoder::kBandRows * 4;
    const struct {
        const char* stop;
        std::function<void()> how;
        bool renewed;
    } stops[] = {
        {"the context renewed", [&] { window.renewContext(); }, true},
        // Last: the game's thread copies from then on.
        {"the thread alone", [&] { renderer.shareContexts(nullptr); }, false},
    };
    for (const auto& [stop, how, renewed] : stops) {
        SCOPED_TRACE(stop);
        renderer.textureFormat = TextureFormat::Bgra;
        const TexturePage inHand(kSideOfBig, kSideOfBig, big);
        std::size_t everything = SIZE_MAX;
        // The page is granted in full but not waited for, which keeps the copying thread busy with
        // it while the small pages queue up behind.
        ASSERT_LT(renderer.uploadSome(inHand, everything, false), 1);
        ASSERT_TRUE(renderer.uploadsOnAThread());
        std::vector<std::unique_ptr<TexturePage>> behind;
        for (int page = 0; page < 5; ++page) {
            behind.push_back(std::make_unique<TexturePage>(8, 600, packed));
            std::size_t budget = kBand;
            renderer.uploadSome(*behind.back(), budget, false);
        }
        // Either way of stopping must return although grants are waiting, and must drop them.
        how();

        // Copied whole if the thread had taken it by then, else not begun; begun again in a new context.
        std::size_t nothing = 0;
        // A budget of zero grants nothing and only asks how far the page has come. A share between
        // 0 and 1 would mean that the thread was stopped inside a grant.
        const double share = renderer.uploadSome(inHand, nothing, true);
        EXPECT_TRUE(share == 0 || (share == 1 && !renewed)) << share;
        for (const auto& page : behind) {
            int calls = 0;
            for (double share = 0; share < 1 && calls < 50; ++calls) {
                std::size_t budget = kBand;
                share = renderer.uploadSome(*page, budget, true);
            }
            // Each page had been granted a band before the stop. Nine calls here would mean that
            // the band was copied after all.
            EXPECT_EQ(calls, 10) << "none of it was copied";
        }

        list.reset(kSide, kSide);
        add({0, 0, kSide / 2, kSide}, kOpaqueWhite, {.page = &inHand});
        add({kSide / 2, 0, kSide / 2, kSide}, kOpaqueWhite, {.page = behind.back().get()});
        const Bitmap shot = drawn();
        for (const int x : {8, 24})
            for (int y = 0; y < kSide; ++y)
                EXPECT_THAT(rgbAt(shot, x, y), y < kSide / 2 ? isRgb(255, 0, 0) : isRgb(0, 0, 255))
                    << x << ", " << y;
    }
}

TEST(StreamingTest, AsInARealWindowAPageIsDrawnOnlyWholeAndOnlyOnAFrameAfterItsLastCopy) {
    // Each frame grants the front page a band and never waits; every page that is whole by then is drawn.
    const auto packed = packAstc(twoHalves(8, 600));
    constexpr std::size_t kBand = std::size_t{8} * PageDecoder::kBandRows * 4;
    constexpr int kBandsAPage = 10;
    constexpr int kPages = 4;
    enum class Midway { Nothing, PageDropped, ContextRenewed, AppEnded };
    const struct {
        const char* name;
        Midway midway;
    } cases[] = {{"straight through", Midway::Nothing},
                 {"a page dropped", Midway::PageDropped},
                 {"the context renewed", Midway::ContextRenewed},
                 {"the app ended", Midway::AppEnded}};
    for (const auto& [name, midway] : cases) {
        SCOPED_TRACE(name);
        // Declared before the window, so that the pages are still there when the window is
        // destroyed, whichever way the loop ends.
        std::vector<std::unique_ptr<TexturePage>> pages;
        for (int page = 0; page < kPages; ++page)
            pages.push_back(std::make_unique<TexturePage>(8, 600, packed));
        auto window = std::make_unique<Window>(Window::Kind::Offscreen, kSide, kSide);
        window->renderer().textureFormat = TextureFormat::Bgra;
        std::vector<const TexturePage*> whole;
        std::size_t front = 0;
        int grants = 0;
        bool midwayPassed = false;
        for (int frame = 0; frame < 5000 && front < pages.size(); ++frame) {
            // Fetched anew on each frame from the window that owns it, and not used again once
            // that window has been reset.
            GlRenderer& renderer = window->renderer();
            const TexturePage& page = *pages[front];
            std::size_t budget = kBand;
            const double share = renderer.uploadSome(page, budget, false);
            ++grants;
            // The thread takes the whole grant on the caller's behalf, leaving 0. For a page that
            // is already whole the budget comes back untouched.
            EXPECT_EQ(budget, share == 1 ? kBand : 0) << "the game's thread copies nothing";
            if (share == 1) {
                // Ten grants cover the page, so the earliest call that may report it whole is the
                // eleventh, on a later frame than the last grant.
                EXPECT_GT(grants, kBandsAPage) << "reported whole on the frame of its last copy";
                whole.push_back(&page);
                ++front;
                grants = 0;
            }

            // Midway through the second page, with grants still waiting.
            if (front == 1 && grants == kBandsAPage / 2 && !std::exchange(midwayPassed, true)) {
                if (midway == Midway::PageDropped) {
                    // The old page is destroyed with grants outstanding, and `page` must not be
                    // used after this. Its replacement needs all ten grants, so the count starts
                    // again; `midwayPassed` keeps the fifth of those from dropping it too.
                    pages[front] = std::make_unique<TexturePage>(8, 600, packed);
                    grants = 0;
                } else if (midway == Midway::ContextRenewed) {
                    // The first page is already in `whole` and goes on being drawn, so the
                    // renderer has to bring it back in the new context by itself.
                    window->renewContext();
                    grants = 0;
                } else if (midway == Midway::AppEnded) {
                    window.reset();
                    break;
                }
            }

            DrawList list;
            list.reset(kSide, kSide);
            for (std::size_t drawn = 0; drawn < whole.size(); ++drawn) {
                EXPECT_EQ(whole[drawn]->streaming, nullptr) << "drawn before it was whole";
                // Each page gets a strip 8 pixels wide, side by side, and is read two pixels in
                // from its left edge.
                const auto left = static_cast<float>(kSide * drawn / kPages);
                const auto right = static_cast<float>(kSide * (drawn + 1) / kPages);
                const auto corner = [&](float u, float v) {
                    return Vertex{u == 0 ? left : right, v * kSide, u, v, kOpaqueWhite};
                };
                list.addQuad({.page = whole[drawn]},
                             {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
            }
            renderer.draw(list, kWhole);
            const Bitmap shot = renderer.readWindow();
            window->present();
            for (std::size_t drawn = 0; drawn < whole.size(); ++drawn)
                for (const int y : {0, kSide / 2 - 1, kSide / 2, kSide - 1})
                    ASSERT_THAT(rgbAt(shot, static_cast<int>(kSide * drawn / kPages) + 2, y),
                                y < kSide / 2 ? isRgb(255, 0, 0) : isRgb(0, 0, 255))
                        << "page " << drawn << ", row " << y << ", frame " << frame;
            // Gives the copying thread time between frames, as nothing in this loop waits for it.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(whole.size(), midway == Midway::AppEnded ? 1U : std::size_t{kPages});
        // The pages outlive their window when it ends.
        pages.clear();
    }
}

TEST(StreamingTest, AsInARealWindowAPagesTextureIsMadeByTheGamesThreadAfterAFrameIsShownOneAFrame) {
    // While another context makes a texture, the driver holds the window's draws for all of its length.
    const auto packed = packAstc(twoHalves(8, 600));
    constexpr std::size_t kBand = std::size_t{8} * PageDecoder::kBandRows * 4;
    constexpr int kPages = 3;
    Window window(Window::Kind::Offscreen, kSide, kSide);
    GlRenderer& renderer = window.renderer();
    renderer.textureFormat = TextureFormat::Bgra;
    // The copying thread has to be running before the first frame, or textures would be made on
    // another path from the one measured here.
    renderer.getReady();
    ASSERT_TRUE(renderer.uploadsOnAThread());

    std::vector<std::unique_ptr<TexturePage>> pages;
    for (int page = 0; page < kPages; ++page)
        pages.push_back(std::make_unique<TexturePage>(8, 600, packed));
    DrawList nothing;
    nothing.reset(kSide, kSide);
    std::size_t whole = 0;
    for (int frame = 0; frame < 200 && whole < pages.size(); ++frame) {
        // Taken before the grants, so a texture made by uploadSome() would be noticed as well as
        // one made by draw().
        const std::size_t before = GlTexture::madeCount();
        // Every page is granted a budget on the first frame, as a queue starts them; then only the front one.
        for (std::size_t page = whole; page < (frame == 0 ? pages.size() : whole + 1); ++page) {
            std::size_t budget = kBand;
            renderer.uploadSome(*pages[page], budget, false);
        }
        // Until the copying thread is through with what it was granted.
        std::size_t none = 0;
        // With no budget but with waiting, the call grants nothing more and returns once earlier
        // grants are dealt with. The counts below then do not depend on how fast the thread is.
        if (renderer.uploadSome(*pages[whole], none, true) == 1)
            ++whole;
        renderer.draw(nothing, kWhole);
        EXPECT_EQ(GlTexture::madeCount(), before) << "made while frame " << frame << " was drawn";
        window.present();
        // All three pages ask for a texture on the first frame, yet each present() may make only
        // one of them.
        EXPECT_LE(GlTexture::madeCount(), before + 1) << "after frame " << frame;
    }
    EXPECT_EQ(whole, pages.size());
}

TEST(PageDecoderTest, PagesAndRenderersLetGoOfWhileDecodingLeaveTheOthersWhole) {
    // Large enough to be mid-way when they go.
    const auto packed = packAstc(twoHalves(512, 2048));
    // Declared outside the loop, so these pages are destroyed after both windows.
    std::vector<std::unique_ptr<TexturePage>> outliving;
    for (int round = 0; round < 2; ++round) {
        Window window{Window::Kind::Offscreen, kSide, kSide};
        GlRenderer& renderer = window.renderer();
        renderer.textureFormat = TextureFormat::Bgra;
        for (int page = 0; page < 4; ++page) {
            auto early = std::make_unique<TexturePage>(512, 2048, packed);
            // From no budget to three bands, waiting on every other page, so that each `early` is
            // dropped at a different point of its work as the loop's turn ends.
            std::size_t budget = page * std::size_t{512} * PageDecoder::kBandRows * 4;
            renderer.uploadSome(*early, budget, page % 2 == 0);
        }

        const TexturePage whole(512, 2048, packed);
        std::size_t everything = SIZE_MAX;
        // The pages dropped just before must not have taken this one's work with them: it still
        // has to be finished in a single call that waits.
        EXPECT_EQ(renderer.uploadSome(whole, everything, true), 1);
        DrawList list;
        list.reset(kSide, kSide);
        const Rect area = kWhole;
        const auto corner = [&](float u, float v) {
            return Vertex{static_cast<float>(area.x + u * area.width),
                          static_cast<float>(area.y + v * area.height), u, v, kOpaqueWhite};
        };
        list.addQuad({.page = &whole}, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
        const Bitmap shot = renderer.capture(list);
        EXPECT_THAT(rgbAt(shot, 4, 4), isRgb(255, 0, 0));
        EXPECT_THAT(rgbAt(shot, 4, kSide - 4), isRgb(0, 0, 255));

        // These see their renderer and its decoding threads go first.
        outliving.push_back(std::make_unique<TexturePage>(512, 2048, packed));
        // No budget is granted, so the page has been made known to the renderer but is not
        // complete when the window goes at the end of the round.
        std::size_t nothing = 0;
        renderer.uploadSome(*outliving.back(), nothing, false);
    }
}

TEST_F(GlRendererTest, DrawsTheSameAfterALostContext) {
    auto stale = std::make_unique<TexturePage>(8, 8, [] { return twoHalves(8, 8); });
    renderer.upload(*stale);
    add(kWhole, kOpaqueWhite, {.page = &halves});
    const Bitmap before = renderer.capture(list);
    ASSERT_THAT(rgbAt(before, 4, 4), isRgb(255, 0, 0));

    window.renewContext();
    // `halves` has to be uploaded before `stale` is destroyed, so that it is the one to receive
    // the name that `stale` still remembers.
    renderer.upload(halves);
    // Its texture's name now belongs to another page, which must survive it.
    stale.reset();
    EXPECT_EQ(renderer.capture(list).rgba, before.rgba);
}

} // namespace
} // namespace gw
