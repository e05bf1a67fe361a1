/*
 * Places four atlas pictures at fixed offsets from the node's origin, and flattens only after the
 * loop, so that the batch holds all of them.
 */
#include "ui/RamaComposite.h"

#include "Assets.h"
#include "platform/display/Image.h"

#include <array>

namespace gw {
namespace {

struct Stones {
    const char* picture;
    Point at;
};
constexpr std::array<Stones, 4> kPieces{
    {{"rama_left", {10, 124}}, {"rama_right", {984, 124}}, {"rama_top", {0, 0}}, {"rama_bottom", {0, 623}}}};

} // namespace

RamaComposite::RamaComposite() {
    for (const Stones& piece : kPieces)
        addAt<Image>(piece.at, Assets::getAtlasUI().getTexture(piece.picture));
    flatten();
}

} // namespace gw
