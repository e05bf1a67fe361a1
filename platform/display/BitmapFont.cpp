/*
 * Reads glyph and kerning tables from a description and lays out UTF-8 text with them. Measuring,
 * wrapping and typesetting share one walk along the line, so a measured width matches where the
 * glyphs are put. The tables are in the font's native size, and results are scaled to the size
 * asked for. Fonts made from the same embedded style share one parsed description, while the page
 * is loaded for each.
 */
#include "platform/display/BitmapFont.h"

#include "platform/display/Baked.h"
#include "platform/display/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace gw {
namespace {

/// Takes the first character off UTF-8 text. A broken one becomes the replacement character.
char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto takeByte = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    // The number of leading one bits gives the length: none for ASCII, two to four for a longer
    // sequence, and one for a stray continuation byte. For the bytes C3 A9 the length is 2, the
    // mask 1F leaves 3, and 3 shifted by six bits with 29 added gives U+00E9.
    const int length = std::countl_one(lead);
    if (length == 1 || length > 4)
        return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit is left in the text, so the next call starts with it and no
        // good character is lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (takeByte() & 0x3F);
    }
    return code;
}

// The first character fills the upper half, so the two orders of a pair have different keys.
std::uint64_t pairOf(char32_t first, char32_t second) {
    return std::uint64_t{first} << 32 | second;
}

} // namespace

struct BitmapFont::Metrics {
    struct Glyph {
        Rect region;
        Point offset;
        double advance = 0;
    };

    explicit Metrics(const XmlElement& root)
        : page(root), face(root.attribute("face")), size(root.number("size", 1)) {
        for (const XmlElement& element : root.children) {
            const auto code = [&element](std::string_view key) {
                return static_cast<char32_t>(element.number(key));
            };
            if (element.name == "glyph")
                glyphs[code("code")] = {bakedRegion(element),
                                        {element.number("offsetX"), element.number("offsetY")},
                                        element.number("advance")};
            else if (element.name == "kerning")
                kernings[pairOf(code("first"), code("second"))] = element.number("amount");
        }
    }

    BakedPage page;
    std::string face;
    // `measure` and `typeset` divide by this, so it must not be zero.
    double size;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, double> kernings;
};

BitmapFont::BitmapFont(std::string_view style, Upload when) {
    // The description has to be in place first, because the page is loaded from it.
    use(bakedDescription<Metrics>(fmt::format("fonts/{}.xml", style)));
    page_ = metrics_->page.load(when);
}

void BitmapFont::describe(std::string_view style) {
    bakedDescription<Metrics>(fmt::format("fonts/{}.xml", style));
}

double BitmapFont::uploadSome(std::size_t& budget, bool wait) const {
    Renderer* renderer = Runtime::current().renderer();
    // With no renderer or no page the answer is 1 and the budget is untouched.
    return renderer && page_ ? renderer->uploadSome(*page_, budget, wait) : 1;
}

BitmapFont::BitmapFont(const XmlElement& description, std::shared_ptr<const TexturePage> page)
    : page_(std::move(page)) {
    use(std::make_shared<const Metrics>(description));
}

void BitmapFont::use(std::shared_ptr<const Metrics> metrics) {
    metrics_ = std::move(metrics);
    face_ = metrics_->face;
    size_ = metrics_->size;
}

bool BitmapFont::hasGlyph(char32_t code) const {
    return metrics_->glyphs.contains(code);
}

template <typename F>
double BitmapFont::walk(std::string_view line, F visit) const {
    double pen = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t code = takeCharacter(line);
        const auto glyph = metrics_->glyphs.find(code);
        // A character without a glyph takes no room and is not remembered, so its neighbours are
        // kerned as if they stood side by side.
        if (glyph == metrics_->glyphs.end())
            continue;
        // Kerning moves the pen before the glyph is visited, so it shifts this glyph and all after
        // it.
        if (const auto kerning = metrics_->kernings.find(pairOf(previous, code));
            kerning != metrics_->kernings.end())
            pen += kerning->second;
        visit(glyph->second, pen);
        pen += glyph->second.advance;
        previous = code;
    }
    return pen;
}

double BitmapFont::measure(std::string_view line, double atSize) const {
    return walk(line, [](const Metrics::Glyph&, double) {}) * atSize / size_;
}

// The lines are views into `text`, whose characters must outlive them. Each line starts as the
// whole paragraph and loses words from its end until it fits: "one two three" is tried at 13, 7
// and then 3 characters. Empty text gives one empty line, and so does a trailing line break.
std::vector<std::string_view> BitmapFont::wrap(std::string_view text, double atSize, double width) const {
    std::vector<std::string_view> lines;
    while (true) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        std::size_t length = paragraph.size();
        while (measure(paragraph.substr(0, length), atSize) > width && length > 0) {
            const std::size_t space = paragraph.rfind(' ', length - 1);
            // Breaking at a space in first place would give an empty line, so what is left stays
            // whole.
            if (space == std::string_view::npos || space == 0)
                break;
            length = space;
        }
        lines.push_back(paragraph.substr(0, length));
        if (length == text.size())
            return lines;
        // Also drops the space or line break at which the line ended. One is there, since the line
        // stopped short of the text's end.
        text.remove_prefix(length + 1);
    }
}

void BitmapFont::typeset(std::string_view line, double atSize, Point origin, Mesh& into) const {
    if (!page_)
        return;
    // The pieces refer to the page, so the mesh has to hold on to it.
    into.keep(page_);
    const double scale = atSize / size_;
    walk(line, [&](const Metrics::Glyph& glyph, double pen) {
        // A glyph without a picture, as a space may be, adds no piece, but the walk still advances
        // the pen by its width.
        if (glyph.region.empty())
            return;
        const Point corner = origin + (glyph.offset + Point{pen, 0}) * scale;
        const Rect area{corner.x, corner.y, glyph.region.width * scale, glyph.region.height * scale};
        into.pieces.push_back(Piece::textured(area, *page_, glyph.region, premultiplied(kWhite)));
    });
}

void BitmapFont::reportMissing(std::string_view text) const {
    // A font with no glyphs at all is a missing file, which has been logged.
    if (metrics_->glyphs.empty())
        return;
    // Every occurrence is logged, so a character that is missing twice gives two lines.
    while (!text.empty())
        if (const char32_t code = takeCharacter(text); code != '\n' && !hasGlyph(code))
            trace(fmt::format("missing glyph U+{:04X} in {}", std::uint32_t{code}, face_));
}

} // namespace gw
