/*
 * Helpers for showing amounts and times as text, centring a node's pivot and picking a point
 * outside the screen. The amount texts build on one another: numberString() shortens what
 * denominateString() writes.
 */
#include "utils/GamePortingHalper.h"

#include "ModelBase.h"
#include "platform/runtime/Runtime.h"
#include "utils/FlashVarsData.h"

#include <cmath>

namespace gw {
namespace {

constexpr int kOffStage = 200;

std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string GamePortingHalper::numberString(double val) {
    std::string text = denominateString(val);
    // The point stops the erasing, so whole tens survive: 300 goes from "300.00" to "300." and
    // then "300", while 2.5 stays "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string GamePortingHalper::denominateString(double val) {
    // Rounded before it is split, so that a carry reaches the whole part: 1.999 becomes 200
    // hundredths, "2.00".
    const std::int64_t hundredths = std::llround(val * 100);
    return std::to_string(hundredths / 100) + "." + twoDigits(hundredths % 100);
}

std::string GamePortingHalper::formatNumberString(std::string_view str) {
    std::string text(str);
    // Pads or cuts to two decimals without rounding: "2.5" becomes "2.50" and "2.125" becomes
    // "2.12". Text without a point stays as it is.
    if (const auto point = text.find('.'); point != std::string::npos)
        text.resize(point + 3, '0');
    return ModelBase::CURRENCY_SIGN + text;
}

std::string GamePortingHalper::dateToString(std::chrono::seconds sinceMidnight) {
    const auto total = sinceMidnight.count();
    // Hours wrap at a full day, so 86,400 seconds read "00:00:00".
    return twoDigits(total / 3600 % 24) + ":" + twoDigits(total / 60 % 60) + ":" + twoDigits(total % 60);
}

void GamePortingHalper::centeredPivot(Node& obj) {
    const Rect box = obj.bounds();
    obj.pivotX = std::trunc(box.width / 2);
    obj.pivotY = std::trunc(box.height / 2);
}

Point GamePortingHalper::getRandomPoint() {
    Random& random = Runtime::current().cosmetic();
    const int right = FlashVarsData::stagewidth + kOffStage;
    const int bottom = FlashVarsData::stageheight + kOffStage;
    const auto upTo = [&random](int limit) { return std::lround(random.unit() * limit); };
    // The cases are the left, bottom, right and top sides, each 200 pixels outside the screen.
    switch (upTo(3)) {
    case 0:
        return {-kOffStage, upTo(bottom)};
    case 1:
        return {upTo(right), bottom};
    case 2:
        return {right, upTo(bottom)};
    default:
        return {upTo(right), -kOffStage};
    }
}

} // namespace gw
