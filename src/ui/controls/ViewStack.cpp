/*
 * Fades the active page out and lets showNext bring in the next. The wanted number waits in
 * nextLayerNum, so a later request during the fade replaces the earlier one.
 */
#include "ui/controls/ViewStack.h"

namespace gw {
namespace {
constexpr Seconds kFade = 0.1s;
}

void ViewStack::addStack(const Ptr<TabBarLayerBase>& obj) {
    obj->alpha = 0;
    obj->touchable = false;
    layerList.push_back(addChild(obj));
}

void ViewStack::showLayer(int layerNum) {
    nextLayerNum = layerNum;
    if (!activeLayer)
        return showNext();
    activeLayer->cancelTweens();
    activeLayer->tween(kFade).alpha(0).then([this] { showNext(); });
}

void ViewStack::showNext() {
    if (activeLayer)
        activeLayer->touchable = false;
    const bool known = nextLayerNum >= 0 && nextLayerNum < std::ssize(layerList);
    // At least one page must have been added, as at() throws on an empty list.
    activeLayer = layerList.at(known ? nextLayerNum : 0);
    activeLayer->touchable = true;
    activeLayer->reinitWhenSelect();
    activeLayer->tween(kFade).alpha(1);
}

} // namespace gw
