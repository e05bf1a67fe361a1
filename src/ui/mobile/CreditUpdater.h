#pragma once

#include "platform/display/TextField.h"
#include "ui/controls/UIButton.h"

namespace gw {

/// The launcher's coin bar: the bonus, which falls due every two hours by the content server's clock, the
/// way to the coin store, and the player's total.
class CreditUpdater : public Node {
public:
    static constexpr Point kSize{1024, 118};

    /// Opens the coin store.
    Callback buyCoinsHandler;

    /// Shows `mn` as the total.
    void update(double mn);
    void setBuyBtnEnabled();
    /// Only shows the plate; it credits nothing.
    void showEarnedMoney(int mn);

protected:
    void onAddetToStage() override;

private:
    Ptr<UIButton> addButton(const std::string& stem, Point at, Callback pressed);
    void loadSaveInit();
    void getCurrentDate();
    void urlLoader_complete(std::string_view body);
    static void errorHandler(const std::string& error);
    static void ErrorConnection();
    void runTimerTime();
    void onEnterFrame(double passed);
    void showBonusBtn();
    void buyCoinsButtonGo();
    void getBonusMoney();
    /// The server's time now: that of its last answer, and what a clock that cannot be set has counted since.
    UnixMillis serverTime() const;

    Ptr<TextField> moneyField, timeField;
    Ptr<Image> lbl;
    Ptr<UIButton> getMoneyBtn, buyCoinsBtn;
    /// Until the bonus.
    std::chrono::seconds intervalBNS{};
    /// Frame time since the countdown last ticked.
    double second = 0;
    /// The server's time in its last answer, and the real-time clock's reading when it came.
    UnixMillis currDate = 0;
    std::int64_t answeredAt_ = 0;
    Job countdown_;
};

} // namespace gw
