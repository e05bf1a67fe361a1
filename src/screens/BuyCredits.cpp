/*
 * Fills the coin store with one tile for each product. If the product list is empty,
 * updatePurchasesData asks the store and is called again by the answer; the tiles are then built
 * once. A static pointer to the page on the stage lets showEarnedMoney be called without an
 * instance.
 */
#include "screens/BuyCredits.h"

#include "AssetsMobileBase.h"
#include "mobile/purchases/InAppPurchaseController.h"
#include "ui/components/InAppPurchaseItem.h"
#include "ui/mobile/MoneyEarnedPlate.h"
#include "utils/FlashVarsData.h"

#include <array>

namespace gw {
namespace {

/// In the order of the product ids.
constexpr std::array prizesICONS{"silver_1", "silver_2", "silver_3", "gold_1", "gold_2", "gold_3"};

constexpr Point kRowAt{10, 100};
constexpr double kRowHeight = 500;
constexpr double kTileStep = 340;
constexpr double kPlateY = 250;

} // namespace

void BuyCredits::onAddetToStage() {
    currentInstance = this;
    row_ = addAt<ScrollContainer>(kRowAt, FlashVarsData::designWidth() - 2 * kRowAt.x, kRowHeight,
                                  Axis::Horizontal);
    row_->name = "packs";
}

void BuyCredits::dispose() {
    currentInstance = nullptr;
}

void BuyCredits::updatePurchasesData() {
    if (!InAppPurchaseController::isUnAppPurchasedEnabled())
        return;
    auto& store = InAppPurchaseController::getInstance();
    if (!store.productsList.empty())
        return CreatePurchasesObjects();
    // Set before loading starts, so that the responder is in place whenever the answer comes.
    store.infoResponder = guard([this] { updatePurchasesData(); });
    store.loadInventory();
}

void BuyCredits::CreatePurchasesObjects() {
    // updatePurchasesData may run many times; without this flag each run would add the same tiles
    // again.
    if (std::exchange(isItemsCreated, true))
        return;
    // Tiles start at x 0, 340, 680 and so on.
    Point next;
    for (const ProductDetails& product : InAppPurchaseController::getInstance().productsList) {
        row_->content().addAt<InAppPurchaseItem>(
            next, InAppPurchaseVO{product.price, getIconById(product.id),
                                  InAppPurchaseController::coinsIn(product.description), product.id});
        next.x += kTileStep;
    }
}

// The position of the id in itemsIDS picks the picture. An unknown id, or one beyond the six
// pictures, gets the first of them.
Texture BuyCredits::getIconById(const std::string& id) {
    const auto& ids = InAppPurchaseController::getInstance().itemsIDS;
    for (std::size_t i = 0; i < std::min(ids.size(), prizesICONS.size()); ++i)
        if (ids[i] == id)
            return shellPicture(prizesICONS[i]);
    return shellPicture(prizesICONS.front());
}

// Needs the page on the stage: currentInstance is null before onAddetToStage and after dispose.
void BuyCredits::showEarnedMoney(int mn) {
    currentInstance->addAt<MoneyEarnedPlate>({FlashVarsData::designWidth() / 2, kPlateY}, mn)->show();
}

} // namespace gw
