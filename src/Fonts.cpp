/*
 * Hands out the current stage's bitmap fonts by style name, with the size taken from the font
 * itself; the message face is registered as another name for Indicator's font before it is looked
 * up.
 */
#include "Fonts.h"

#include "platform/display/Stage.h"

namespace gw {
namespace {
constexpr const char* kMessageFace = "Kozuka Gothic Pr6N M";
}

Font Fonts::getFont(std::string_view style) {
    return {std::string(style), static_cast<unsigned>(Stage::current().font(style)->size())};
}

void Fonts::prepare(std::string_view style) {
    Stage::current().prepareFont(style);
}

Font Fonts::getMessageFont() {
    Stage& stage = Stage::current();
    stage.registerFont(kMessageFace, stage.font(kIndicator));
    return getFont(kMessageFace);
}

} // namespace gw
