// An installed outline font: the shapes of its characters and the spacing between them.
// Lengths are in ems, with y pointing up from the baseline.
#pragma once

#include <hb.h>

#include <memory>
#include <string>
#include <vector>

namespace gw::bake {

class Typeface {
public:
    // Where a character's origin goes in a drawing, and the size of an em there.
    struct Placement {
        double x, y, scaleX, scaleY;
    };
    struct Extent {
        double top, height;
    };

    // `pattern` is a fontconfig name, such as "Roboto Slab:bold". Throws if the family is not installed.
    explicit Typeface(const std::string& pattern);

    // These throw if the font lacks a character.
    std::string pathData(char32_t character, Placement place) const;
    double advance(char32_t character) const;
    Extent extent(char32_t character) const;

    double kerning(char32_t first, char32_t second) const;

private:
    struct Placed {
        hb_codepoint_t glyph;
        double x;
    };

    hb_codepoint_t glyphOf(char32_t character) const;
    std::vector<Placed> shape(const std::vector<uint32_t>& text) const;

    std::shared_ptr<hb_font_t> font_;
    double unitsPerEm_ = 1;
};

} // namespace gw::bake
