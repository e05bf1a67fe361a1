#pragma once

#include "objects/vo/LineVO.h"
#include "platform/display/Node.h"

namespace gw {

/// The payline overlay: after a change of the line count it shows the paid lines for a moment.
class LinesBase : public Node {
public:
    /// Reads the paylines for everyone.
    LinesBase();

    /// Draws and shows the first `num` lines.
    void setLines(int num, bool mute = false);
    void showLines(bool forceHide = true);
    void hideLines();
    void fastHideLines();

protected:
    static constexpr double LINE_WIDTH = 5;

    /// A line's colour, and its path in the game area.
    struct Stroke {
        Color color;
        std::vector<Point> path;
    };

    void onAddetToStage() override;
    /// Adds the picture of these lines, the earlier ones below.
    virtual void drawLines(std::vector<Stroke> strokes) = 0;

private:
    void redraw(int count);

    Job hideInt;
};

} // namespace gw
