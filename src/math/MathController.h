#pragma once

#include "Model.h"
#include "math/IMathController.h"
#include "math/MathBase.h"
#include "math/wrappers/CBetManager.h"
#include "math/wrappers/CBonus.h"
#include "math/wrappers/CCreditManager.h"
#include "math/wrappers/CExtended.h"
#include "math/wrappers/CFeeder.h"
#include "math/wrappers/CGameMath.h"
#include "math/wrappers/CReels.h"
#include "math/wrappers/CRevolver.h"
#include "math/wrappers/CRisk.h"
#include "math/wrappers/CVolcano.h"

namespace gw {

/// The math bridge: the one door between the game and the slot maths.
class MathController : public MathBase, public IMathController, public Singleton<MathController> {
    CGameMath m_math;

public:
    MathController();

    CVolcano m_volcano{m_math};

    void setMoney(double mn, bool checkBetAvailable = true) override;
    void addMoney(double mn, bool checkBetAvailable = true) override;
    void onMoneyAddetHandler() override;
    void updateGameObject() override;

    ExtendedMatrix getExtendedMatrix(bool pre = false) const override {
        return m_feeder.getExtendedMatrix(pre);
    }
    void nextReelInit() override;
    int getSymbolRemain(int reelId) const override { return m_feeder.getSymbolRemain(reelId); }
    int getNextSymbol(int reelId) override;
    std::vector<Ptr<WinLineBaseVO>> getWinlinesList() override;

    Credits credit_GetWin() const override { return m_credit.getWin(); }
    double credit_GetMoney() const override;
    void credit_NextDenom() override { m_credit.setNextDenomination(); }
    void credit_PrewDenom() override { m_credit.setPrevDenomination(); }
    void credit_TakeWin() override;
    void saveHeldMoney() override;

    void bet_SetLines(int val) override { m_betManager.setLines(val); }
    void bet_SetBets(int val) override { m_betManager.setBets(val); }
    void bet_SetDenominate(int val) override { m_credit.setDenomination(val); }
    void bet_NextLines() override { m_betManager.setNextLines(); }
    void bet_PrevLines() override { m_betManager.setPrevLines(); }
    void bet_NextBets() override { m_betManager.setNextBets(); }
    void bet_PrevBets() override { m_betManager.setPrevBets(); }
    Credits bet_GetTotalBet() const override { return m_betManager.getTotalBet(); }
    bool isBetAvailaible() const override { return m_betManager.isBetAvailaible(); }

    bool risk_isActive() const override { return m_risk.isActive(); }
    GameCardVO getRiskCard(int su) override;
    int getRiskResult(int black = 0) override;

    std::vector<int> getLinesList() const override { return m_betManager.getLineValues(); }
    std::vector<int> getBetsList() const override { return m_betManager.getBetValues(); }
    std::vector<double> getDenominationsList() const override;

    /// The next spin has the outcome of this prize id.
    void setDemoDirect(int dmo) { m_extendet.requestDemoDirect(dmo); }
    /// The prize of the last event: a spin, a free spin, the love bonus.
    Credits getWinMoney() const { return m_extendet.getLastPrize(); }
    /// Adds the love bonus's prize to the pending win.
    void registerWin() { m_reels.registerWin(); }
    bool checkLoveBonus() const { return m_bonus.isActive(); }
    bool isFreeGames() const { return checkLoveBonus(); }
    std::vector<SBonusPrize> love_getPrizes(int level) const { return m_bonus.getPrizes(level); }

    bool isVulkanoGameClosing() const { return m_volcano.isClosing(); }
    /// Whether the spin begun last has won volcano games, before anything is announced.
    bool isVulkanoBonusWon() const { return m_volcano.isStarted(); }
    /// If volcano games are due, also announces them in the model.
    bool checkVulkanoBonus();
    /// The picked volcano's free spins, then what the others show.
    std::vector<int> getVolcanoNumbers() const { return m_volcano.getInitSpins(); }
    /// If the spin ends with a nudge, arms it and returns each reel's signed count.
    std::optional<std::array<int, 5>> checkRevolvers();

private:
    void saveMoneyOnPhones() const { saveOnPhones(m_credit.getMoney()); }
    static void saveOnPhones(Hundredths money);

    CReels m_reels{m_math};
    CFeeder m_feeder{m_math};
    CExtended m_extendet{m_math};
    CBonus m_bonus{m_math};
    CRevolver m_revolver{m_math};
    CRisk m_risk{m_math};
    CCreditManager m_credit{m_math};
    CBetManager m_betManager{m_math};
    Model& model = Model::getInstance();
    bool valid = false;
};

} // namespace gw
