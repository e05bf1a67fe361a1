#pragma once

#include "platform/display/Node.h"

namespace gw {

/// The plate above or below a pop-up's shield. The origin is its centre.
class TopDownPlate : public Node {
public:
    enum class Type {
        Achieved, ///< above a medal
        Level,    ///< below a medal: the text
        Promoted, ///< above a rank
        Prize,    ///< below a rank: the text, beside a coin
    };

    TopDownPlate(bool isTop, Type type, std::string_view txt = {});

private:
    void addCaption(std::string_view picture, double atY);
    void addText(std::string_view txt, double atY);
};

} // namespace gw
