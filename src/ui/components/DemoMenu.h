#pragma once

#include "platform/display/Node.h"

namespace gw {

/// The debug menu: a list of outcomes, one of which the next spin is told to produce.
class DemoMenu : public Node {
public:
    DemoMenu();

    void toggle();

private:
    void fadeOut();
};

} // namespace gw
