/*
 * Round-trips small bitmaps through PNG bytes and feeds the decoder input that it must refuse. An
 * empty bitmap encodes to an empty string, and a refused decode gives a result that tests false.
 */
#include "platform/runtime/Bitmap.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

std::string blankPng(int width, int height) {
    return Bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)}
        .toPng();
}

TEST(Bitmap, SurvivesPngWithItsTransparency) {
    // One opaque, one half transparent and one fully transparent pixel, in RGBA order.
    const Bitmap original{3, 1, {255, 10, 20, 255, 64, 0, 128, 128, 0, 0, 0, 0}};
    const auto decoded = Bitmap::decode(original.toPng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->rgba, original.rgba);
    EXPECT_EQ(Bitmap().toPng(), "");
}

TEST(Bitmap, RefusesWhatIsNoPictureOrAHugeOne) {
    EXPECT_TRUE(Bitmap::decode(blankPng(4096, 1)));
    // The limits cover both side and area. A side of 4096 passes and 4097 fails, while 2049 x 2048
    // fails although each side is below 4096. The 50-byte cut keeps the PNG signature and header
    // chunk (8 + 25 bytes) but loses the end of the picture.
    for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"),
                                     blankPng(64, 64).substr(0, 50), blankPng(4097, 1), blankPng(2049, 2048)})
        EXPECT_FALSE(Bitmap::decode(bytes)) << bytes.size() << " bytes";
}

} // namespace
} // namespace gw
