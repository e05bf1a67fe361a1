#pragma once

namespace gw {

class IMainController;
class IMathController;
class ModelBase;
class UIControllerBase;

/// The way into the running game. All four live as long as the app.
struct GameControlChainsVO {
    ModelBase* modelBase = nullptr;
    IMainController* mainController = nullptr;
    IMathController* mathController = nullptr;
    UIControllerBase* uiController = nullptr;
};

} // namespace gw
