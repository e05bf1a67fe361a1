#pragma once

#include "platform/display/Clip.h"

namespace gw {

/// A wild that grows over its whole reel: the figure plays up to a pose, gets its hide and title, and is
/// framed in the colour of whichever win line is on show.
class Wild3x : public Node {
public:
    /// Of two wilds only the main one is heard.
    Wild3x(bool isgirl, bool main) : isGirl(isgirl), mainObject(main) { touchable = false; }

protected:
    void onAddetToStage() override;

private:
    void addFrames();
    void holdPose();

    bool isGirl;
    bool mainObject;
    Ptr<Clip> wildMC;
};

} // namespace gw
