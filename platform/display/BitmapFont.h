#pragma once

#include "platform/display/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace gw {

/// A baked font. Its size is its line box, not its letter height.
class BitmapFont {
public:
    /// Reads "fonts/<style>.xml" from the embedded files and uploads its page.
    explicit BitmapFont(std::string_view style);

    const std::string& face() const { return face_; }
    double size() const { return size_; }
    bool hasGlyph(char32_t code) const;
    /// The width of one line of UTF-8 text at the given size.
    double measure(std::string_view line, double atSize) const;

private:
    std::string face_;
    double size_ = 0;
};

} // namespace gw
