#pragma once

#include "objects/vo/InAppPurchaseVO.h"
#include "platform/display/Node.h"

namespace gw {

/// A tile of the coin store: a pack with its price, its coins and its button, which is named after the
/// product.
class InAppPurchaseItem : public Node {
public:
    explicit InAppPurchaseItem(InAppPurchaseVO pack) : pack_(std::move(pack)) {}

protected:
    void onAddetToStage() override;

private:
    void purchasePress();
    void purchaseComplite() const;

    InAppPurchaseVO pack_;
};

} // namespace gw
