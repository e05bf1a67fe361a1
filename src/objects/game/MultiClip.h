#pragma once

#include "platform/display/Clip.h"

namespace gw {

/// Shows one of several looping clips, and now and then another.
class MultiClip : public Node {
public:
    explicit MultiClip(std::vector<Ptr<Clip>> listMC);

private:
    void show(const Ptr<Clip>& clip);

    std::vector<Ptr<Clip>> movieList;
};

} // namespace gw
