#pragma once

#include "platform/display/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

struct Mesh;
struct XmlElement;

/// A baked font. Its size is its line box, not its letter height.
class BitmapFont {
public:
    /// Reads "fonts/<style>.xml" from the embedded files and uploads its page.
    explicit BitmapFont(std::string_view style, Upload when = Upload::Now);
    /// From a description in the same format, whose glyphs lie on the given page.
    BitmapFont(const XmlElement& description, std::shared_ptr<const TexturePage> page);

    /// Reads the description now, once for the process, so that making the font later does not.
    static void describe(std::string_view style);

    const std::string& face() const { return face_; }
    double size() const { return size_; }
    bool hasGlyph(char32_t code) const;
    /// The width of one line of UTF-8 text at the given size.
    double measure(std::string_view line, double atSize) const;
    /// The lines of the text, broken at "\n" and between words. A word wider than `width` stays whole.
    std::vector<std::string_view> wrap(std::string_view text, double atSize, double width) const;
    /// Adds the glyphs of one line, whose line box has its top left at `origin`.
    void typeset(std::string_view line, double atSize, Point origin, Mesh& into) const;
    /// Logs the characters of the text that the font lacks.
    void reportMissing(std::string_view text) const;
    /// As Atlas::uploadSome does.
    double uploadSome(std::size_t& budget, bool wait) const;

private:
    struct Metrics;
    void use(std::shared_ptr<const Metrics> metrics);
    /// Calls `visit(glyph, pen)` along the line and gives the pen's last position, at the native size.
    template <typename F>
    double walk(std::string_view line, F visit) const;

    std::shared_ptr<const Metrics> metrics_;
    std::shared_ptr<const TexturePage> page_;
    std::string face_;
    double size_ = 0;
};

} // namespace gw
