/*
 * Fills the shared state once, on construction: the start message, a first update through the math
 * bridge, and the symbol table.
 */
#include "Model.h"

#include "Assets.h"
#include "math/MathController.h"

namespace gw {

Model::Model() {
    defaultStartMessage = Assets::GOO_LUCK;
    MathController::getInstance().updateGameObject();

    constexpr int low = SymbolDataVO::kLowAtlas;
    constexpr int high = SymbolDataVO::kHighAtlas;
    // The leading numbers are not list positions: they start at 2 and skip 11, so "12" stands at
    // index 9.
    symbolsData = {
        {"2", "j", 6, low},          {"3", "q", 6, low},         {"4", "k", 6, low},
        {"5", "a", 6, low},          {"6", "skull", 20, high},   {"7", "picture", 20, high},
        {"8", "plant", 20, high},    {"9", "mamont", 20, high},  {"10", "dino", 20, high},
        {"12", "volcano", 20, high}, {"13", "man_1", 20, high},  {"14", "man_2", 20, high},
        {"15", "man_3", 20, high},   {"16", "girl_1", 20, high}, {"17", "girl_2", 20, high},
        {"18", "girl_3", 20, high},
    };
}

} // namespace gw
