/*
 * Draws the characters of a typeface through an SVG template and describes the resulting font.
 * Measures are kept in the source's units, where the line box is 100 high, and are multiplied by
 * the density when written out as texels. Drawing and describing use the same advance, so a
 * glyph's place in its picture agrees with the width given for it.
 */
#include "bake/font/FontStyle.h"

#include "bake/atlas/TexturePage.h"
#include "bake/core/BakeError.h"

#include <algorithm>
#include <cmath>

namespace gw::bake {
namespace {

constexpr int kVersion = 3; // part of the cache keys: raise it when the metrics change
constexpr double kLineBox = 100;
constexpr double kLeastKerning = 0.5; // in the source's units; less cannot be seen
constexpr std::u32string_view kDigits = U"0123456789";

bool isDigit(char32_t character) {
    return kDigits.find(character) != std::u32string_view::npos;
}

std::string required(pugi::xml_node root, const char* name) {
    if (!root.attribute(name))
        throw BakeError("{} is missing", name);
    return root.attribute(name).value();
}

std::u32string charactersOf(pugi::xml_node root) {
    if (const auto listed = root.attribute("gw:characters")) {
        // Relies on a wchar_t of 32 bits, as on Linux, so that each element is a whole character.
        const std::wstring wide = pugi::as_wide(listed.value());
        return {wide.begin(), wide.end()};
    }
    std::u32string characters;
    for (char32_t character = ' '; character <= '~'; ++character)
        characters += character;
    return characters + U"×’";
}

// Keeps the description short: 1.2345 becomes 1.23.
double hundredths(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

// Members are initialised in the order of their declaration, so the document is loaded before
// root() is used for the others. A missing measure throws, except tracking, which defaults to 0.
FontStyle::FontStyle(const fs::path& file)
    : file_(file), document_(loadXml(file)), typeface_(required(root(), "gw:typeface")),
      characters_(charactersOf(root())), size_(parseNumber(required(root(), "gw:size"))),
      em_(parseNumber(required(root(), "gw:em"))),
      tracking_(parseNumber(root().attribute("gw:tracking").as_string("0"))) {
    // The widest digit sets the width for the ten of them.
    for (const char32_t digit : kDigits)
        digitWidth_ = std::max(digitWidth_, typeface_.advance(digit) * em_);
}

std::string FontStyle::fingerprint() const {
    return fmt::format("{} {}", kVersion, draw('0').fingerprint());
}

Drawing FontStyle::draw(char32_t character) const {
    // The glyph stands in the middle of its advance, and capitals in the middle of the line box.
    const double penX = (advance(character) - typeface_.advance(character) * em_) / 2;
    // If the top of H is 0.7 and the em 80, the baseline lies at (100 + 56) / 2 = 78, and capitals
    // reach from 22 to 78.
    Typeface::Placement place = {penX, (kLineBox + typeface_.extent('H').top * em_) / 2, em_, em_};
    if (isDigit(character) && root().attribute("gw:liningDigits").as_bool()) {
        const Typeface::Extent own = typeface_.extent(character), capital = typeface_.extent('H');
        // Stretches the digit to the height of a capital, leaving its width alone. The shift then
        // needs the new scale to bring the tops level: with an em of 80, a digit of height 0.7
        // whose top is at 0.5, beside a capital with 0.7 for both, keeps its scale and moves by 40
        // - 56 = -16, which is up.
        place.scaleY *= capital.height / own.height;
        place.y += own.top * place.scaleY - capital.top * em_;
    }
    const Values values = {{"name", file_.stem().string()},
                           {"density", fmt::format("{}", density())},
                           {"glyph", typeface_.pathData(character, place)}};
    return {file_, root(), Expander::withDefaults(values, root())};
}

Outputs FontStyle::assemble(const std::vector<Tile>& tiles) const {
    const TexturePage page(tiles);
    const std::string path = "fonts/" + file_.stem().string();
    const std::vector<double> viewBox = parseNumbers(required(root(), "viewBox"));
    pugi::xml_document description;
    pugi::xml_node font = description.append_child("font");
    setAttribute(font, "face", file_.stem().string());
    setAttribute(font, "size", size_);
    page.describe(font, path + ".astc.zst");
    // The index pairs a tile with its character, so the tiles must come in the order of
    // characters().
    for (size_t i = 0; i < tiles.size(); ++i) {
        const pugi::xml_node glyph = font.append_child("glyph");
        setAttribute(glyph, "code", characters_[i]);
        page.describeTile(glyph, i);
        // The rectangle counts from the picture's corner; adding the view box's origin makes it
        // count from the pen. With a view box starting at -10 and a density of 0.5, a tile at 3
        // gets the offset -2.
        setAttribute(glyph, "offsetX", hundredths(tiles[i].rect.x + viewBox[0] * density()));
        setAttribute(glyph, "offsetY", hundredths(tiles[i].rect.y + viewBox[1] * density()));
        setAttribute(glyph, "advance", hundredths(advance(characters_[i]) * density()));
    }
    describeKerning(font);
    return {{path + ".astc.zst", page.file()}, {path + ".xml", toText(description, pugi::format_indent)}};
}

void FontStyle::describeKerning(pugi::xml_node font) const {
    // Goes through ordered pairs, since "AV" and "VA" may be kerned differently.
    for (const char32_t first : characters_) {
        for (const char32_t second : characters_) {
            const double amount =
                isDigit(first) || isDigit(second) ? 0 : typeface_.kerning(first, second) * em_;
            // Tested before scaling, so a style lists the same pairs at every size.
            if (std::abs(amount) < kLeastKerning)
                continue;
            const pugi::xml_node kerning = font.append_child("kerning");
            setAttribute(kerning, "first", first);
            setAttribute(kerning, "second", second);
            setAttribute(kerning, "amount", hundredths(amount * density()));
        }
    }
}

double FontStyle::advance(char32_t character) const {
    // Digits are all as wide, and never kerned, so that a counting meter does not jitter.
    return (isDigit(character) ? digitWidth_ : typeface_.advance(character) * em_) + tracking_;
}

double FontStyle::density() const {
    // Texels for each unit of the source: a size of 48 gives 0.48.
    return size_ / kLineBox;
}

} // namespace gw::bake
