/*
 * Sets a digit input on a picture, passes on its edits and reads its text as a number.
 */
#include "ui/controls/mobile/TextInputMobile.h"

#include "AssetsMobileBase.h"
#include "platform/display/Image.h"

#include <charconv>
#include <limits>

namespace gw {
namespace {
constexpr Rect kInput{14, 13, 200, 46};
}

TextInputMobile::TextInputMobile(std::string_view firstText) {
    add<Image>(shellPicture("settings_screen_little"));
    input = addAt<DigitInput>(kInput.origin(), kInput.width, kInput.height);
    input->setText(firstText);
    // The lambda looks onChange up at each edit, so the owner can assign it after construction.
    input->changed.connect(*this, [this] { onChange(); });
}

void TextInputMobile::setText(std::string_view digits) {
    if (digits != "0")
        input->setText(digits);
}

Credits TextInputMobile::number() const {
    Credits value = 0;
    // from_chars leaves `value` alone when it fails, so empty text gives 0. Overflow would read as
    // 0 too, hence the check below.
    const auto result = std::from_chars(text().data(), text().data() + text().size(), value);
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<Credits>::max() : value;
}

} // namespace gw
