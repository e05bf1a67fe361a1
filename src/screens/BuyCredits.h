#pragma once

#include "platform/display/Texture.h"
#include "platform/widgets/ScrollContainer.h"

namespace gw {

/// The coin store: a row of packs that scrolls sideways. It stays empty where there is no store.
class BuyCredits : public Node {
public:
    /// Fills the row, asking the store for its products first if need be.
    void updatePurchasesData();
    /// Shows the plate that credits the coins.
    static void showEarnedMoney(int mn);

protected:
    void onAddetToStage() override;
    void dispose() override;

private:
    void CreatePurchasesObjects();
    static Texture getIconById(const std::string& id);

    static inline BuyCredits* currentInstance = nullptr;
    Ptr<ScrollContainer> row_;
    bool isItemsCreated = false;
};

} // namespace gw
