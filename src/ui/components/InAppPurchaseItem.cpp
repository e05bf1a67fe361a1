/*
 * Lays out the tile from the pack's data when it is added to the stage, and turns a press of its
 * button into a purchase under the pack's item id. When the purchase controller calls back, the
 * earned coins are announced and the coin bar is set to the saved balance. No coins are added
 * here; the balance is just read from the save.
 */
#include "ui/components/InAppPurchaseItem.h"

#include "AssetsMobileBase.h"
#include "Fonts.h"
#include "filestorage/SaveController.h"
#include "mobile/purchases/InAppPurchaseController.h"
#include "screens/BuyCredits.h"
#include "ui/controls/UIButton.h"
#include "ui/mobile/CreditUpdater.h"

namespace gw {
namespace {

constexpr Rect kPriceBox{16, 16, 172, 44};
constexpr double kPriceSize = 44;
constexpr Point kPackAt{30, 72};
constexpr Point kCoinAt{44, 324};
constexpr Rect kAmountBox{25, 304, 310, 80};
constexpr double kAmountSize = 80;
constexpr Point kButtonAt{40, 385};

} // namespace

void InAppPurchaseItem::onAddetToStage() {
    add<Image>(shellPicture("buy_coins_plate"));
    addAt<TextField>(kPriceBox.origin(), kPriceBox.width, kPriceBox.height, pack_.moneyPrice,
                     Fonts::kClarendon, kPriceSize);
    addAt<Image>(kPackAt, pack_.icon);
    addAt<Image>(kCoinAt, shellPicture("coin_w_stroke"));
    addAt<TextField>(kAmountBox.origin(), kAmountBox.width, kAmountBox.height,
                     std::to_string(pack_.coinsValue), Fonts::kIndicator, kAmountSize);

    const auto buy = addAt<UIButton>(kButtonAt, shellPicture("buy_coins_unactive_small"),
                                     shellPicture("buy_coins_touch_small"));
    buy->name = pack_.itemId;
    buy->triggered.connect(*this, [this] { purchasePress(); });
}

void InAppPurchaseItem::purchasePress() {
    // The callback captures this tile, so it is passed through guard instead of being handed over
    // bare.
    InAppPurchaseController::getInstance().makePurchase(pack_.itemId, guard([this] { purchaseComplite(); }));
}

void InAppPurchaseItem::purchaseComplite() const {
    BuyCredits::showEarnedMoney(pack_.coinsValue);
    const SaveController& save = *SaveController::getInstance();
    // The save holds the bar weakly, so with no bar alive lock() gives null and the refresh is
    // skipped.
    if (const auto coinBar = save.currentMoneyPicker.lock())
        coinBar->update(save.getMoneyFromSave());
}

} // namespace gw
