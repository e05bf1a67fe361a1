#pragma once

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace gw {

class ProgressBar;

/// The head of the statistics page: the rank held, the way to the next one, and what that one pays.
class StatsMainProgress : public Node {
public:
    StatsMainProgress();

    void redrawProgress();

private:
    Ptr<Clip> icon;
    Ptr<TextField> rangName, rangsValues, moneyTXT;
    Ptr<ProgressBar> progress;
    Ptr<Image> coinIcon, arrow;
};

} // namespace gw
