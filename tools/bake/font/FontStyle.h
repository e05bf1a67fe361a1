// A bitmap font's source: an SVG that paints the path ${glyph}, and whose root names the typeface and
// its measures. It is drawn once for each character, with the pen at x = 0 and the line box from
// y = 0 to 100.
#pragma once

#include "bake/Job.h"
#include "bake/atlas/Tile.h"
#include "bake/font/Typeface.h"

namespace gw::bake {

class FontStyle {
public:
    explicit FontStyle(const fs::path& file);

    const std::u32string& characters() const { return characters_; }

    // Changes whenever the baked font may.
    std::string fingerprint() const;

    Drawing draw(char32_t character) const;

    // The texture and the description, from one tile for each of characters().
    Outputs assemble(const std::vector<Tile>& tiles) const;

private:
    pugi::xml_node root() const { return document_.document_element(); }
    double advance(char32_t character) const; // in the source's units
    double density() const;
    void describeKerning(pugi::xml_node font) const;

    fs::path file_;
    pugi::xml_document document_;
    Typeface typeface_;
    std::u32string characters_;
    double size_;     // of the line box, in texels
    double em_;       // in the source's units
    double tracking_; // likewise
    double digitWidth_ = 0;
};

} // namespace gw::bake
