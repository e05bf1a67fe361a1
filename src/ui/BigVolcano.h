#pragma once

#include "platform/display/Node.h"

namespace gw {

/// The volcano of the mystery prize, which rises, quaking, from behind the bottom of the reel frame.
class BigVolcano : public Node {
public:
    BigVolcano();

protected:
    void onAddetToStage() override;

private:
    void shake();

    Ptr<Node> holder;
    double cameraShake;
};

} // namespace gw
