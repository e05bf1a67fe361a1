#pragma once

#include "platform/display/Node.h"

namespace gw {

/// Tells the player for a few seconds how many coins were earned outside the game, and credits them.
class MoneyEarnedPlate : public Node {
public:
    /// With `noSave` it only shows and sounds: the caller does the crediting.
    explicit MoneyEarnedPlate(int mn, bool noSave = false);

    /// Add, place and scale the plate first. It releases itself when it has faded out.
    void show();

    /// Hands coins that are already in the save file to the game, if one is running.
    static void addToRunningGame(int mn);

protected:
    void onAddetToStage() override;

private:
    int money;
    bool noSave;
};

} // namespace gw
