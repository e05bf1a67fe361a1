#pragma once

#include "platform/display/Node.h"

namespace gw {

class BottomNavigator;
class LockGame;

/// The base of the shell and of the side panel's screens. Its statics are the shell's layers and the two
/// things that any screen may ask of it: the bottom menu and the exit prompt.
class ScreenHolderForMobileBase : public Node {
public:
    /// The screens; it slides up to uncover the menu layer.
    static inline Ptr<Node> mainLayer;
    static inline Ptr<Node> menuLayer;
    static inline bool isMenuShowed = false;
    static inline Ptr<LockGame> gameLock;
    static inline Ptr<BottomNavigator> navigator;
    static inline bool isAlertShowed = false;

    /// Toggles the bottom menu.
    static void showMenu();
    static void exitAlertShow();
    /// On a phone, puts the running game's money into the save file with the win that is still on show: a
    /// phone may end the app at any time once it is put away, and it is ended when the player leaves.
    static void keepHeldMoney();
    /// Locks the screen behind the turning loader, or frees it.
    static void showSpinner(bool on);

    /// Adds the shell's background, two mirrored halves that meet at the screen's centre.
    static void addTiledBackground(Node& parent);

protected:
    static void resetShell();

private:
    static inline Job menuTouchWatch_;
};

} // namespace gw
