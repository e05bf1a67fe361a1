/*
 * Checks how amounts, coin values and a time of day become text, and how a paylines XML document
 * becomes a LineVO. The tests call static helpers and the parser directly, so they need no app or
 * stage.
 */
#include "utils/GamePortingHalper.h"
#include "utils/LinesConfigurator.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using Halper = GamePortingHalper;

TEST(Formats, MoneyNeverShowsFloatingPointNoise) {
    const std::vector<std::tuple<double, std::string, std::string>> cases{
        {0, "0", "$0"},
        {1500, "1500", "$1500"},
        {12.5, "12.5", "$12.50"},
        {0.1 + 0.2, "0.3", "$0.30"},
        {0.57 * 100, "57", "$57"},
        {1000.07 + 300, "1300.07", "$1300.07"},
        {1e12, "1000000000000", "$1000000000000"}};
    for (const auto& [amount, plain, money] : cases) {
        EXPECT_EQ(Halper::numberString(amount), plain);
        // This takes the plain text, not the number. Cents appear only when there is a fraction:
        // "12.5" gives "$12.50", while "1500" stays "$1500".
        EXPECT_EQ(Halper::formatNumberString(plain), money);
    }
    // Extra digits are cut off, not rounded, which would have given $13.00.
    EXPECT_EQ(Halper::formatNumberString("12.999"), "$12.99");
}

TEST(Formats, CoinValuesAndTheClockHaveFixedDigits) {
    EXPECT_EQ(Halper::denominateString(0.01), "0.01");
    EXPECT_EQ(Halper::denominateString(0.5), "0.50");
    EXPECT_EQ(Halper::denominateString(1), "1.00");
    EXPECT_EQ(Halper::dateToString(9h + 5min + 7s), "09:05:07");
}

TEST(Paylines, ToleratesAByteOrderMarkAndBlanks) {
    const auto document =
        XmlElement::parse("\xEF\xBB\xBF<lines_config><line id='7' color='0xff0000'><path><pt>32, 384  </pt>"
                          "<pt> 994,155</pt></path><geometry>0,1,2,1,0</geometry></line></lines_config>");
    // A failed parse must end the test here, because the next line dereferences the result.
    ASSERT_TRUE(document);
    const LineVO line(document->children.at(0));
    EXPECT_EQ(line.lineId(), 7);
    EXPECT_EQ(line.lineColor(), 0xFF0000U);
    EXPECT_EQ(line.path, (std::vector<Point>{{32, 384}, {994, 155}}));
    EXPECT_EQ(line.geometry, (std::vector{0, 1, 2, 1, 0}));
}

} // namespace

} // namespace gw
