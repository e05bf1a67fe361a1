#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace gw {

void Quad::paint(Painter& painter) const {
    Piece piece = Piece::plain(contentRect(), {});
    for (std::size_t i = 0; i < corners.size(); ++i)
        piece.corners[i].color = premultiplied(corners[i]);
    piece.state.opaque = true;
    painter.draw(piece);
}

} // namespace gw
