#include "objects/vo/WinLineFrameVO.h"

#include "Assets.h"
#include "Model.h"
#include "platform/display/Clip.h"
#include "platform/display/Painter.h"
#include "utils/LinesConfigurator.h"

#include <cmath>

namespace gw {
namespace {
// Both frames share a centre, so the larger tinted one shows its colour round the plain one's
// edge.
constexpr double kTintedScale = 1.03;
constexpr double kPlainAlpha = 0.9;

/// A cell frame drawn as the four bands round its opening.
class CellFrame : public Clip {
public:
    using Clip::Clip;

protected:
    void paint(Painter& painter) const override {
        const Rect& hole = WinLineFrameVO::kOpening;
        const double right = hole.right(), bottom = hole.bottom();
        // The bands meet without overlapping. For a picture of 256 by 256 they are 256 by 56 above
        // and below, and 56 by 144 at each side.
        for (const Rect& band : {Rect{0, 0, texture.width, hole.y}, Rect{0, hole.y, hole.x, hole.height},
                                 Rect{right, hole.y, texture.width - right, hole.height},
                                 Rect{0, bottom, texture.width, texture.height - bottom}})
            painter.draw(texture, band, band, tint);
    }
};

// Half the excess goes to each side: a frame 40 units wider than the cell starts 20 to its left.
void centreOnCell(Node& frame, Point cell) {
    frame.x = cell.x - std::round((frame.width() - MainGameObject::S_WIDTH) / 2);
    frame.y = cell.y - std::round((frame.height() - MainGameObject::S_HEIGHT) / 2);
}
} // namespace

WinLineFrameVO::WinLineFrameVO(const WinLineBaseVO& wl) {
    touchable = false;
    visible = false;

    // In the volcano results the stand-ins are volcanoes, which have no frame of their own.
    const bool frameWilds = Model::getInstance().globalGameMode == Model::VULKAN_MODE_END;
    const Frames frames = Assets::getAtlasUI().getTextures("frame_");
    const LineVO& line = LinesConfigurator::line(wl.lineNumber());
    for (int reel = 0; reel < wl.symbolsCount(); ++reel) {
        if (wl.isWild(reel) && !frameWilds)
            continue;
        const Point cell = Model::cellOrigin(reel, line.geometry[reel]);

        const auto tinted = add<CellFrame>(frames);
        tinted->setScale(kTintedScale);
        tinted->tint = line.lineColor();
        centreOnCell(*tinted, cell);

        const auto plain = add<CellFrame>(frames);
        plain->alpha = kPlainAlpha;
        centreOnCell(*plain, cell);
    }
}

} // namespace gw
