/*
 * Finds an installed font through fontconfig, opens it with HarfBuzz and answers questions about
 * characters and pairs of them. The constructor goes from a name to a file, to a face, to the one
 * font object that the methods share. Each question turns its characters into glyphs through
 * glyphOf, which shapes them as text, and then asks the font about those glyphs. HarfBuzz answers
 * in font units, which are divided by the units per em on the way out.
 */
#include "bake/font/Typeface.h"

#include "bake/core/BakeError.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace gw::bake {
namespace {

// Ties a C library's object to its destroy function, so that a throw or an early return still
// releases it.
template <typename T>
std::shared_ptr<T> owned(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

std::string findFontFile(const std::string& pattern) {
    const auto wanted =
        owned(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    const auto fields = owned(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    // Listing, unlike matching, never falls back on another font.
    const auto found = owned(FcFontList(nullptr, wanted.get(), fields.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        throw BakeError("the font \"{}\" is not installed", pattern);
    // The text belongs to `found`, so it is copied into the result before `found` goes.
    return reinterpret_cast<const char*>(file);
}

// Collects an outline as SVG path data.
struct Pen {
    // The scales here are per font unit, not per em.
    Typeface::Placement place;
    std::string path;

    // Has the signature of each of HarfBuzz's drawing callbacks: the command's coordinates, in pairs.
    template <char Command, typename... Coordinates>
    static void draw(hb_draw_funcs_t*, void* self, hb_draw_state_t*, Coordinates... coordinates, void*) {
        Pen& pen = *static_cast<Pen*>(self);
        const std::array<float, sizeof...(coordinates)> numbers = {coordinates...};
        pen.path += Command;
        // Y is subtracted because fonts count up from the baseline and SVG counts down. With 1000
        // units to the em and an em of 20, a point at y = 700 lands 14 above place.y. A close
        // command has no coordinates and adds only its letter.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            pen.path += fmt::format("{:.3f} {:.3f} ", pen.place.x + numbers[i] * pen.place.scaleX,
                                    pen.place.y - numbers[i + 1] * pen.place.scaleY);
    }
};

} // namespace

Typeface::Typeface(const std::string& pattern) {
    const auto blob = owned(hb_blob_create_from_file(findFontFile(pattern).c_str()), hb_blob_destroy);
    const auto face = owned(hb_face_create(blob.get(), 0), hb_face_destroy);
    // The font holds a reference to the face, and the face to the blob, so both outlive these
    // locals. The font's scale starts as the units per em, which is why dividing by them gives
    // ems.
    font_ = owned(hb_font_create(face.get()), hb_font_destroy);
    unitsPerEm_ = hb_face_get_upem(face.get());
}

std::string Typeface::pathData(char32_t character, Placement place) const {
    const auto callbacks = owned(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_t* set = callbacks.get();
    hb_draw_funcs_set_move_to_func(set, Pen::draw<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(set, Pen::draw<'L', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(set, Pen::draw<'Q', float, float, float, float>, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(set, Pen::draw<'C', float, float, float, float, float, float>, nullptr,
                                    nullptr);
    hb_draw_funcs_set_close_path_func(set, Pen::draw<'Z'>, nullptr, nullptr);
    Pen pen{{place.x, place.y, place.scaleX / unitsPerEm_, place.scaleY / unitsPerEm_}};
    // A glyph without an outline calls nothing back, and the path stays empty.
    hb_font_get_glyph_shape(font_.get(), glyphOf(character), set, &pen);
    return pen.path;
}

double Typeface::advance(char32_t character) const {
    return hb_font_get_glyph_h_advance(font_.get(), glyphOf(character)) / unitsPerEm_;
}

Typeface::Extent Typeface::extent(char32_t character) const {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(font_.get(), glyphOf(character), &extents);
    // HarfBuzz measures the height downwards from the top, so it is negative: -710 in a font of
    // 1000 units becomes 0.71.
    return {extents.y_bearing / unitsPerEm_, -extents.height / unitsPerEm_};
}

double Typeface::kerning(char32_t first, char32_t second) const {
    const std::vector<Placed> pair = shape({first, second});
    if (pair.size() != 2 || pair[0].glyph != glyphOf(first) || pair[1].glyph != glyphOf(second))
        return 0; // a ligature or another substitution, which a bitmap font does not make
    // The second glyph's place less the plain advance is the kerning. If the first advances 600
    // units alone but 550 in the pair, of 1000 to the em, this gives -0.05.
    return pair[1].x - advance(first);
}

hb_codepoint_t Typeface::glyphOf(char32_t character) const {
    // Shaping even a single character applies the font's substitutions, so kerning compares like
    // with like. Glyph 0 stands for a character that the font lacks.
    const hb_codepoint_t glyph = shape({character}).at(0).glyph;
    if (glyph == 0)
        throw BakeError("the font has no U+{:04X}", static_cast<uint32_t>(character));
    return glyph;
}

std::vector<Typeface::Placed> Typeface::shape(const std::vector<uint32_t>& text) const {
    const auto buffer = owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(font_.get(), buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Placed> placed;
    hb_position_t pen = 0;
    // Each glyph is placed before its own advance is added, so the first starts at 0 plus its
    // offset.
    for (unsigned i = 0; i < count; pen += positions[i++].x_advance)
        placed.push_back({glyphs[i].codepoint, (pen + positions[i].x_offset) / unitsPerEm_});
    return placed;
}

} // namespace gw::bake
