/*
 * Puts the pivots of the page and its box on one point, so both scale about the page's middle.
 */
#include "ui/components/tabs/TabBarLayerBase.h"

#include "utils/FlashVarsData.h"

namespace gw {

TabBarLayerBase::TabBarLayerBase() {
    pivotX = FlashVarsData::designWidth() / 2;
    pivotY = layerHeight / 2.0;

    baseCont->pivotX = layerWith / 2.0;
    baseCont->pivotY = pivotY;
    baseCont->moveTo({pivotX, pivotY});
}

} // namespace gw
