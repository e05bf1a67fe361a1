#pragma once

#include "Model.h"
#include "platform/display/Clip.h"
#include "platform/display/ParticleEmitter.h"
#include "sounds/SoundLoop.h"

namespace gw {

class Controller;
class MathController;
class SplashScreen;
class UIController;
class VolcanoSelector;

/// Stages the volcano games, whose every outcome the slot maths decides: the choice and the free spins
/// (VulcanController.cpp), then the results and the end plate (VulcanControllerEnd.cpp).
class VulcanController : public Singleton<VulcanController>, public Owner {
public:
    void startVulkanoGame();
    /// The next free spin, or the end.
    void nextVulkanGameStepGo();
    /// Holds the new volcanoes, then counts the free-spin join down and goes on if that ends it.
    void ShowCurrentVulkanos();

    /// Shows the prizes of the volcanoes that stand in no win line.
    void wildAddNotPlayed();
    /// A count of the results has ended.
    void finalCollectEnd();
    /// Clears the results away, and cancels whatever their ending still has pending.
    void clearVulkanGameHolds();

private:
    /// A visible cell; both count from 0.
    struct Cell {
        int reel, row;
        Point origin() const { return Model::cellOrigin(reel, row); }
        bool operator==(const Cell&) const = default;
    };
    /// How far the results have come.
    struct Ending {
        /// From the start of a count until its end is reported, which is a second late after a stop.
        bool counting = false;
        /// The mystery prize is waiting for the count of the lines.
        bool mysteryDue = false;
        bool allCounted = false;
        bool plateShown = false;
        bool released = false;
        bool stopIsActivate = false;
    };

    static Model& model();
    static MathController& math();
    static Controller& controller();
    static UIController& ui();
    /// Reel by reel, from the top down.
    static std::vector<Cell> visibleVolcanoes();
    /// Plays the frames once on each of the cells, and returns the last clip, if any.
    static Ptr<Clip> playOn(const std::vector<Cell>& cells, Node& layer, const Frames& frames);
    /// Fades a view out, if there is one, and releases it.
    static void dismiss(const Ptr<Node>& view);

    void showArrows();
    void selectorPressed(const VolcanoSelector& s);
    void flyTextGo();
    void startGameGo();
    void showPlate(int type, std::string text, Callback whenGrown);
    void showVulkanoLogo();
    void ifAllAnimatedGoNext();

    void endVulkanGame();
    void drawWilds();
    void showVulkanRezults();
    void showSplashAndMusicEnd();
    void startCount(Credits amount, std::function<void(Credits)> commit);
    void ShowBigWinVolcano();
    void dataUpdateVolcano(Credits win);
    void showEndPlate();
    void releasePlayerIfDone();
    void fadeMusic();

    std::vector<Ptr<VolcanoSelector>> volcanoSelectors;
    /// The arrows of the choice, in one layer.
    Ptr<Node> arrowList;
    /// The picked number.
    Ptr<Node> flyTexts;
    /// The burst on the picked volcano, and the trail of its number.
    Ptr<ParticleEmitter> ps, psFly;
    Ptr<SplashScreen> splashScreen;
    Ptr<Node> bigVolcano;
    LoopPtr vulkanLoop;
    std::vector<Cell> dravedHolds;
    Ending ending_;
};

} // namespace gw
