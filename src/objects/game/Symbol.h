#pragma once

#include "platform/display/Image.h"

namespace gw {

/// One cell of a reel. Its picture is chosen as it enters, by its id and the game mode of that moment.
class Symbol : public Image {
public:
    /// An id that the symbol table lacks gives a blank cell.
    explicit Symbol(int symbolId);

    const int sid;
};

} // namespace gw
