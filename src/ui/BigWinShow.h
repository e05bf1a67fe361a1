#pragma once

#include "platform/display/Clip.h"
#include "platform/display/ParticleEmitter.h"
#include "platform/display/TextField.h"

namespace gw {

/// The BIG WIN show: the two words, a plate that spins in from the win meter with a large pulsing number
/// on it, and a shower of coins.
class BigWinShow : public Node {
public:
    BigWinShow();

    /// The plate flies in from `from`; `arrived` runs once it stands, with its number.
    void open(Point from, Callback arrived);
    /// The plate flies back to `to`; `gone` runs when it is there.
    void close(Point to, Callback gone);
    /// Ends it where it stands, without any callback.
    void clear();

    void setNumber(std::string_view text);

private:
    Ptr<Clip> addWord(std::string_view prefix, double fromX, double toX);
    void flyPlate(bool backwards, Point from, Point to, Callback landed);
    void changePlate();

    Ptr<ParticleEmitter> boomPS;
    Ptr<Node> textsCont, ramkaCont;
    Ptr<Clip> bgwText1, bgwText2;
    Ptr<TextField> moneyTF;
};

} // namespace gw
