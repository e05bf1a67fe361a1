/*
 * Checks the AMF3 reader and writer against bytes put together by hand. The samples serve twice:
 * each must come back from a read and a write byte for byte, and each of their shorter prefixes
 * must be refused. The other tests pin the integer widths, shared traits, malformed input and the
 * nesting limit.
 */
#include "Bytes.h"
#include "filestorage/amf3/Reader.h"
#include "filestorage/amf3/Writer.h"

#include <gtest/gtest.h>

namespace gw::amf3 {
namespace {

using namespace test;

const std::string kOneAndAHalf = bytes({0x3F, 0xF8, 0, 0, 0, 0, 0, 0});

/// One value of every type and form, each as the writer would encode it.
const std::string kSamples[]{
    // In a length or count the low bit 1 means that the content follows, and the remaining bits
    // hold the number: 0x05 is two items. With the low bit 0 they are an index into what was read
    // before, so 0x06 0x00 in the array stands for "key". In the last sample 0x04 is index 2,
    // because the outer object and the date take 0 and 1.
    bytes({0x00}),
    bytes({0x01}),
    bytes({0x02}),
    bytes({0x05}) + kOneAndAHalf,
    bytes({0x06}) + name("text"),
    bytes({0x07}) + name("<a/>"),
    bytes({0x08, 0x01}) + kOneAndAHalf,
    bytes({0x09, 0x05}) + name("key") + bytes({0x03, 0x01, 0x06, 0x00, 0x04, 0x07}),
    bytes({0x0A, 0x1B}) + name("Class") + name("sealed") + bytes({0x02}) + name("more") + bytes({0x03, 0x01}),
    bytes({0x0B}) + name("<b/>"),
    bytes({0x0C, 0x05, 0x00, 0xFF}),
    bytes({0x0D, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFE}),
    bytes({0x0E, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFE}),
    bytes({0x0F, 0x03, 0x00}) + kOneAndAHalf,
    bytes({0x10, 0x03, 0x00}) + name("*") + bytes({0x01}),
    bytes({0x11, 0x03, 0x01, 0x04, 0x01, 0x03}),
    // An object that holds itself, and one whose second member refers to the first, behind a date.
    dynamicObject(name("self") + bytes({0x0A, 0x00})),
    dynamicObject(name("d") + bytes({0x08, 0x01}) + kOneAndAHalf + name("a") + bytes({0x0C, 0x01}) +
                  name("b") + bytes({0x0C, 0x04})),
};

std::string nestedArrays(int depth) {
    std::string text;
    // Each level is an array of one item with no named members; the innermost item is null.
    for (int i = 0; i < depth; ++i)
        text += bytes({0x09, 0x03, 0x01});
    return text + bytes({0x01});
}

TEST(Amf3, EveryTypeIsWrittenBackAsItWasRead) {
    for (const std::string& sample : kSamples) {
        const auto document = read(sample);
        ASSERT_TRUE(document) << testing::PrintToString(sample);
        EXPECT_EQ(write(*document), sample);
    }
}

TEST(Amf3, IntegersTakeOneToFourBytesAndBeyondThatBecomeDoubles) {
    // The first three bytes carry 7 bits each and a fourth carries 8, 29 in all with the sign. So
    // 128 is 0x81 0x00, -0x10000000 is the lowest integer, and 0x10000000 needs a double.
    const std::pair<std::int32_t, std::string> cases[]{
        {127, bytes({0x04, 0x7F})},
        {128, bytes({0x04, 0x81, 0x00})},
        {0x4000, bytes({0x04, 0x81, 0x80, 0x00})},
        {0x1FFFFF, bytes({0x04, 0xFF, 0xFF, 0x7F})},
        {0x200000, bytes({0x04, 0x80, 0xC0, 0x80, 0x00})},
        {0xFFFFFFF, bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
        {-1, bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
        {-0x10000000, bytes({0x04, 0xC0, 0x80, 0x80, 0x00})},
        {0x10000000, bytes({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0})},
    };
    for (const auto& [number, encoded] : cases) {
        EXPECT_EQ(write({number}), encoded);
        EXPECT_EQ(asNumber(read(encoded).value().root), number);
    }
}

TEST(Amf3, ObjectsShareTraitsByReference) {
    // 0x13 brings the traits along, with the one sealed member x. The second object's 0x01 refers
    // to them as traits 0, so only its value 2 follows.
    const auto document = read(bytes({0x09, 0x05, 0x01, 0x0A, 0x13, 0x01}) + name("x") +
                               bytes({0x04, 0x01, 0x0A, 0x01, 0x04, 0x02}));
    ASSERT_TRUE(document);
    EXPECT_EQ(asNumber(document->node(document->node(document->root)->items.at(1))->get("x")), 2);
}

TEST(Amf3, RefusesWhatIsCutShortOrMalformed) {
    for (const std::string& sample : kSamples)
        for (std::size_t length = 0; length < sample.size(); ++length)
            EXPECT_FALSE(read(sample.substr(0, length)));

    const std::pair<const char*, std::string> cases[]{
        {"unknown marker", bytes({0x12, 0x01, 0x00})},
        {"bytes after the value", bytes({0x01, 0x01})},
        {"reference to no text", bytes({0x06, 0x00})},
        {"reference to no object", bytes({0x0A, 0x00})},
        {"reference to no traits", bytes({0x0A, 0x01})},
        {"externalizable", bytes({0x0A, 0x07}) + name("Class")},
        {"array of 2^28 items", bytes({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"2^25 sealed members", bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01})},
        {"bottomless nesting", nestedArrays(100'000)},
    };
    for (const auto& [what, encoded] : cases)
        EXPECT_FALSE(read(encoded)) << what;
    // The limit itself is still accepted, and written back unchanged.
    EXPECT_EQ(write(read(nestedArrays(kMaxDepth)).value()), nestedArrays(kMaxDepth));
}

} // namespace
} // namespace gw::amf3
